#pragma once

#include <QColor>

#include "platform/colour_ref.h"

// The program's colour words as Qt colours and back (the palette flag of a
// COLORREF is dropped either way).
inline QColor ToQColor(COLORREF colour) {
  return QColor(static_cast<int>(RedOf(colour)), static_cast<int>(GreenOf(colour)),
                static_cast<int>(BlueOf(colour)));
}

inline COLORREF FromQColor(const QColor& colour) {
  return MakeColour(static_cast<unsigned>(colour.red()), static_cast<unsigned>(colour.green()),
                    static_cast<unsigned>(colour.blue()));
}
