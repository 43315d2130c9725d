#pragma once

#include "platform/packed_dib.h"

class QImage;

// The picture as the clipboard and the bitmap writers take it; empty for a
// null image.
CPackedDib ToPackedDib(const QImage& image);
