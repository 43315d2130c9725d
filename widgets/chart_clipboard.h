#pragma once

#include <functional>
#include <string>

class CClipboard;
class QImage;

// A chart window's copy in a kit format: 1 (kKitFormatBitmap) puts the
// picture on the clipboard as a bitmap, 3 and 4 (the metafiles) put the
// SVG beside it, the vector form other programs paste as a drawing; the SVG
// is drawn only then. False for any other format or a refused clipboard.
bool CopyChartToClipboard(CClipboard& clipboard, int format, const QImage& picture,
                          const std::function<std::string()>& svg);
