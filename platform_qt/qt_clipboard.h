#pragma once

#include "platform/clipboard.h"

// The system clipboard through Qt. A text under a registered format name
// travels under the MIME type Qt gives such formats, with its terminating
// zero as the programs that registered the name expect. Needs a
// QGuiApplication; without one every Set is refused.
class CQtClipboard : public CClipboard {
 public:
  bool SetBitmap(const CPackedDib& bitmap) override;
  bool SetText(const std::string& text, const std::string& format_name) override;
  bool SetPicture(const CPackedDib& bitmap, const std::string& svg) override;
  std::optional<std::string> GetText() const override;

  // The MIME type under which the vector form of a picture travels.
  static constexpr const char* kSvgMimeType = "image/svg+xml";

  // The MIME type under which text of a registered format name travels.
  static std::string MimeTypeOf(const std::string& format_name);
};
