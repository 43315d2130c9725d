#pragma once

#include <QIcon>
#include <QPixmap>

// The pictures of the view kinds, drawn for the program rather than loaded:
// a child window carries the picture of the kind it shows in its title bar
// and on its tab, so the windows of a model can be told apart at a glance.

// The picture of the kind, square, of the given size in pixels, transparent
// where nothing is drawn. Null for a kind without a picture of its own: the
// four-pane 3D view and a view before its kind is set carry the program's
// own icon.
QPixmap DrawViewKindPicture(int kind, int size);

// The kind's picture at 16 and 32 pixels; null where the picture is.
QIcon MakeViewKindIcon(int kind);
