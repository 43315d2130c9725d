#pragma once

#include <QIcon>

class CMenuTable;

// The first toolbar: New, Open, Save, Print, Copy, Undo, Redo and
// Grayscale in this order, with separators between the groups. Most are
// named by the libraries registered later; the toolbar is made once all are.
void AddStandardToolbar(CMenuTable& menus);

// The pictures of the first toolbar's commands, drawn for the program
// rather than loaded: New (a blank page with its corner folded), Open (an
// open folder), Save (a diskette), Print (a printer), Copy (two pages),
// Undo and Redo (an arrow bending back or forward) and Grayscale (colour
// bands beside their grey). A null icon for any other command.
QIcon StandardToolbarPicture(int command_id);
