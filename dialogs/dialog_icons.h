#pragma once

#include <functional>

#include <QIcon>
#include <QPixmap>

class QPainter;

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
// A transparent picture of the size with what `draw` paints on it.
QPixmap PaintedPixmap(QSize size, const std::function<void(QPainter&)>& draw);
