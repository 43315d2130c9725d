#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QImage;
namespace teskra::platform {
class Prompts;
}

// The one image export of every view ("Export Image..."): asks for a file,
// then writes the view's picture as a JPEG (quality 100) or a Windows
// bitmap, chosen by the file's extension. The picture travels as a packed
// bottom-up 24-bit bitmap, as the writers take it.
class CViewImageExporter {
 public:
  static constexpr const char* kMessageFormats =
      "Images can be exported as JPEG (*.jpg) or Windows Bitmap (*.bmp) only.";
  static constexpr int kJpegQuality = 100;

  enum class Format { None, Jpeg, Bmp };

  explicit CViewImageExporter(teskra::platform::Prompts& prompts) : m_prompts(prompts) {}

  // The command: the save prompt (JPEG or Windows Bitmap, the file need not
  // exist), then `grab` renders the finished picture and the chosen writer
  // writes it. A name without an extension gets ".jpg"; any other extension
  // is refused with kMessageFormats. False when nothing was written
  // (cancelled, refused, or a failed write, which names the file and the
  // reason).
  bool OnExportImage(const std::function<QImage()>& grab);

  // The format the path's extension asks for (any letter case); a path
  // without an extension gets ".jpg" and is a JPEG.
  static Format ChooseFormat(std::string& path);
  // The image as a packed bottom-up 24-bit bitmap with a 40-byte header.
  static std::vector<std::uint8_t> MakeDib(const QImage& image);
  // A Windows bitmap file: the 14-byte file header, then the bitmap. Empty
  // when the bitmap has no 40-byte header.
  static std::string MakeBmpFile(const std::vector<std::uint8_t>& dib);

  // False, with the message shown, when the file could not be written.
  bool WriteJpeg(const std::vector<std::uint8_t>& dib, const std::string& path);
  bool WriteBmp(const std::vector<std::uint8_t>& dib, const std::string& path);

 private:
  void ShowMessage(const std::string& text);
  bool ReportFailure(const std::string& path, const std::string& reason);

  teskra::platform::Prompts& m_prompts;
};
