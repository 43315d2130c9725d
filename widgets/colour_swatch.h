#pragma once

#include <QIcon>
#include <QList>
#include <QPixmap>

#include "platform/colour_ref.h"

// A colour sample as the lists of colours show it: a black 10 x 10 frame
// around an 8 x 8 fill, centred on a transparent image, so the list's own
// background shows around it.
QPixmap MakeColourSwatch(COLORREF colour, int width, int height);

// Appends a swatch to an image list (image i belongs to item i of a combo);
// `create` empties the list first. A null list does nothing.
void AddColourSwatch(QList<QIcon>* images, COLORREF colour, bool create, int width, int height);
// AddColourSwatch with 16 x 16 images.
void AddSmallColourSwatch(QList<QIcon>* images, COLORREF colour, bool create);
