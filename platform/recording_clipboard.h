#pragma once

#include <optional>
#include <string>

#include "platform/clipboard.h"

// A clipboard in memory for tests: it keeps what was last set and can be
// told to refuse, as a clipboard held by another program does.
class CRecordingClipboard : public CClipboard {
 public:
  bool SetBitmap(const CPackedDib& bitmap) override;
  bool SetText(const std::string& text, const std::string& format_name) override;
  bool SetPicture(const CPackedDib& bitmap, const std::string& svg) override;
  // The text set without a format name, as another program's copy leaves it.
  std::optional<std::string> GetText() const override;

  void SetRefuse(bool refuse) { m_refuse = refuse; }

  // What the clipboard holds: a bitmap or a text under a format.
  const std::optional<CPackedDib>& Bitmap() const { return m_bitmap; }
  const std::optional<std::string>& Text() const { return m_text; }
  const std::string& TextFormat() const { return m_format; }
  // The vector form set beside the last bitmap; nullopt for a bitmap alone.
  const std::optional<std::string>& Svg() const { return m_svg; }
  int SetCount() const { return m_set_count; }

 private:
  bool m_refuse = false;
  std::optional<CPackedDib> m_bitmap;
  std::optional<std::string> m_text;
  std::optional<std::string> m_svg;
  std::string m_format;
  int m_set_count = 0;
};
