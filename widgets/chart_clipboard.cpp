/*
 * Turns the picture into a packed bitmap and hands it to the clipboard, returning the clipboard's
 * own answer.
 */
#include "widgets/chart_clipboard.h"

#include <QImage>

#include "platform/clipboard.h"
#include "platform_qt/packed_dib_image.h"
#include "widgets/chart_window_constants.h"

bool CopyChartToClipboard(CClipboard& clipboard, int format, const QImage& picture,
                          const std::function<std::string()>& svg) {
  // Tested first, so an unknown format converts nothing.
  if (!IsKitCopyFormat(format)) return false;
  const CPackedDib bitmap = ToPackedDib(picture);
  if (format == kKitFormatBitmap) return clipboard.SetBitmap(bitmap);
  return clipboard.SetPicture(bitmap, svg());
}
