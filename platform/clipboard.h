#pragma once

#include <optional>
#include <string>

#include "platform/packed_dib.h"

// The name under which drawings travel as DXF text between programs.
inline constexpr const char* kDxfClipboardFormat = "Stravik DXF Exchange";

// The system clipboard as the program uses it: a bitmap, plain text, or
// text under a registered format name. Each Set replaces what the
// clipboard held. The Qt backend implements it for the application; tests
// use CRecordingClipboard.
class CClipboard {
 public:
  virtual ~CClipboard() = default;
  // False, with the clipboard unchanged, when it cannot be taken.
  virtual bool SetBitmap(const CPackedDib& bitmap) = 0;
  // An empty format name means plain text. False, with the clipboard
  // unchanged, when the format cannot be registered or the clipboard cannot
  // be taken.
  virtual bool SetText(const std::string& text, const std::string& format_name) = 0;
  // One picture in two forms at once, so a program that takes drawings
  // pastes the SVG text and any other the bitmap. False, with the
  // clipboard unchanged, as SetBitmap.
  virtual bool SetPicture(const CPackedDib& bitmap, const std::string& svg) = 0;
  // The plain text the clipboard holds (UTF-8); nullopt when it holds none
  // or cannot be read. Grids paste from it.
  virtual std::optional<std::string> GetText() const = 0;
};
