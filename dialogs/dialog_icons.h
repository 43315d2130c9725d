#pragma once

#include <QIcon>

// The small pictures on the buttons of the drawing dialogs, drawn here so
// that they follow the program's own look at any size.

// The grid as it is drawn in the given style (8 lines, 9 dots, 10 small
// crosses); a null icon for any other style.
QIcon GridStyleIcon(int style);
// An open folder: import from a file.
QIcon OpenFolderIcon();
// A diskette: export to a file.
QIcon DisketteIcon();
// Two sheets, one copied from the other: copy a chart to the clipboard.
QIcon CopyChartIcon();
