/*
 * Turns a view's picture into an image file. The prompted path's extension picks the format, the
 * image becomes a packed DIB, and that goes either to the JPEG writer or, behind a file header, to
 * an atomic write. Failed writes from both branches meet in ReportFailure, which shows the reason
 * and returns false.
 */
#include "widgets/view_image_exporter.h"

#include <filesystem>

#include <QImage>

#include "drawing/jpeg/jpeg_writer.h"
#include "foundation/expression/ascii_chars.h"
#include "platform/atomic_file.h"
#include "platform/dib_layout.h"
#include "platform/little_endian.h"
#include "platform/prompts.h"
#include "widgets/wait_cursor.h"

namespace {

constexpr std::size_t kFileHeaderSize = 14;

}  // namespace

// The path may be changed in place: "plan" and "plan." both become "plan.jpg", while "Plan.BMP"
// keeps its spelling and gives Bmp. Only the part from the last dot counts, so "section1.2" has
// the extension ".2" and gives None, as does ".jpeg".
CViewImageExporter::Format CViewImageExporter::ChooseFormat(std::string& path) {
  const std::filesystem::path chosen(path);
  const std::string extension = ToAsciiLower(chosen.extension().string());
  if (extension.empty() || extension == ".") {
    if (extension.empty()) path += ".jpg";
    else path += "jpg";
    return Format::Jpeg;
  }
  if (extension == ".jpg") return Format::Jpeg;
  if (extension == ".bmp") return Format::Bmp;
  return Format::None;
}

std::vector<std::uint8_t> CViewImageExporter::MakeDib(const QImage& image) {
  if (image.isNull()) return {};
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  const int width = rgb.width();
  const int height = rgb.height();
  // DIB rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes 16. The
  // buffer starts zeroed, so the padding stays zero.
  const std::size_t stride = DibRowStride(width, 24);
  std::vector<std::uint8_t> rows(stride * static_cast<std::size_t>(height), 0);
  for (int y = 0; y < height; ++y) {
    const uchar* source = rgb.constScanLine(y);
    // Rows are stored bottom-up: with a height of 3, source row 0 lands in row 2.
    std::uint8_t* target = rows.data() + stride * static_cast<std::size_t>(height - 1 - y);
    for (int x = 0; x < width; ++x) {
      // RGB888 holds red first, a 24-bit DIB blue first, so the outer two bytes swap.
      target[3 * x] = source[3 * x + 2];
      target[3 * x + 1] = source[3 * x + 1];
      target[3 * x + 2] = source[3 * x];
    }
  }
  return MakePackedDib(width, height, 24, {}, rows);
}

std::string CViewImageExporter::MakeBmpFile(const std::vector<std::uint8_t>& dib) {
  const auto layout = ReadDibLayout(dib);
  if (!layout || layout->header_size != kDibInfoHeaderSize) return {};
  std::vector<std::uint8_t> header;
  header.push_back('B');
  header.push_back('M');
  AppendUint32LE(header, static_cast<std::uint32_t>(dib.size() + kFileHeaderSize));
  AppendUint16LE(header, 0);
  AppendUint16LE(header, 0);
  // The pixel offset counts from the start of the file, hence the added 14: a 40-byte header with
  // no colour table gives 54.
  AppendUint32LE(header, static_cast<std::uint32_t>(kFileHeaderSize + layout->pixel_offset));
  std::string file(header.begin(), header.end());
  file.append(dib.begin(), dib.end());
  return file;
}

bool CViewImageExporter::OnExportImage(const std::function<QImage()>& grab) {
  teskra::platform::FilePromptRequest request;
  request.title = "Export Image";
  request.filters = {{"JPEG (*.jpg)", {"*.jpg"}}, {"Windows Bitmap (*.bmp)", {"*.bmp"}}};
  request.default_extension = "jpg";
  request.confirm_overwrite = true;
  const std::optional<teskra::platform::SaveFileChoice> chosen = m_prompts.PromptSaveFile(request);
  if (!chosen) return false;
  // The extension decides the format, whichever filter was chosen.
  std::string path = chosen->path;
  // This must run before the path is used further, as it may append the extension.
  const Format format = ChooseFormat(path);
  if (format == Format::None) {
    ShowMessage(kMessageFormats);
    return false;
  }
  // The picture is rendered only here, so a cancelled prompt or a refused extension costs no
  // rendering.
  const std::vector<std::uint8_t> dib = MakeDib(grab());
  return format == Format::Jpeg ? WriteJpeg(dib, path) : WriteBmp(dib, path);
}

bool CViewImageExporter::WriteJpeg(const std::vector<std::uint8_t>& dib, const std::string& path) {
  CWaitCursor wait;
  std::string error;
  if (WriteDibToJpeg(&dib, kJpegQuality, path, &error)) return true;
  return ReportFailure(path, error);
}

bool CViewImageExporter::WriteBmp(const std::vector<std::uint8_t>& dib, const std::string& path) {
  CWaitCursor wait;
  const std::string file = MakeBmpFile(dib);
  // An empty result means MakeBmpFile refused the bitmap; stopping here keeps an empty file from
  // being written to the path.
  if (file.empty()) return ReportFailure(path, "the picture could not be made");
  std::string error;
  if (teskra::platform::WriteFileAtomically(path, file, &error)) return true;
  return ReportFailure(path, error);
}

void CViewImageExporter::ShowMessage(const std::string& text) {
  teskra::platform::MessageRequest request;
  request.text = text;
  request.icon = teskra::platform::MessageIcon::Warning;
  m_prompts.ShowMessage(request);
}

bool CViewImageExporter::ReportFailure(const std::string& path, const std::string& reason) {
  ShowMessage("The image could not be written to " + path + ": " + reason);
  return false;
}
