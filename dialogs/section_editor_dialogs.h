#pragma once

#include <optional>
#include <vector>

#include "foundation/geometry/point2d.h"

class CTeskraDoc;
class QWidget;

// The dialogs that the opening-section editor's commands open, each filled
// from the document's drawing database and, after OK, written back through
// the database's own setters. Each returns whether the user chose OK.

// "Grid Options": colour, style, shown or hidden (saved to the user's
// settings) and spacing; all views are updated after OK.
bool RunGridOptions(CTeskraDoc& document, QWidget* parent);

// "Snap Options": snap, object snap and ortho, saved to the user's settings.
bool RunSnapOptions(CTeskraDoc& document, QWidget* parent);

// "Enter Coordinates" for the points drawn so far: the table's points after
// OK, nothing after Cancel.
std::optional<std::vector<CPoint2D>> RunEnterCoordinates(const std::vector<CPoint2D>& points,
                                                         QWidget* parent);
