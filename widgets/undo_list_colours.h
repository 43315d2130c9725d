#pragma once

#include <QColor>

class QPalette;

// The colours of the undo and redo drop-down list, taken from the system's
// palette when the list is made, with the two pale blends of the flat look.
struct CUndoListColours {
    QColor window;
    QColor window_text;
    QColor highlight;
    QColor button_text;
    QColor button_face;
    QColor button_highlight;
    QColor button_shadow;
    QColor dark_shadow;
    QColor light;
    QColor face_blend;       // button face 70 % towards window: the flat popup's inside
    QColor highlight_blend;  // highlight 90 % towards window: the flat look's chosen rows

    static CUndoListColours FromPalette(const QPalette& palette);
};
