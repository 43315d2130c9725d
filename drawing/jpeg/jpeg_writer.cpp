#include "drawing/jpeg/jpeg_writer.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>

#include "platform/dib_layout.h"
#include "platform/atomic_file.h"

namespace {

const char kInvalidInput[] = "Invalid input data";

// The library's error exit would end the process; ours returns control to
// CompressToStream with the library's message.
struct CJpegErrorManager {
  jpeg_error_mgr standard;
  std::jmp_buf resume;
  char message[JMSG_LENGTH_MAX];
};

void ExitToCaller(j_common_ptr info) {
  auto* manager = reinterpret_cast<CJpegErrorManager*>(info->err);
  (*info->err->format_message)(info, manager->message);
  std::longjmp(manager->resume, 1);
}

// Warnings (a corrupt-data notice and the like) are not worth a message here.
void IgnoreMessage(j_common_ptr) {}

// All library calls live here, with only trivially destructible locals, so
// that the jump back from the error exit skips no destructor.
bool CompressToStream(std::uint8_t* const* rows, int width, int height, int quality,
                      std::FILE* out, char* message) {
  jpeg_compress_struct info;
  std::memset(&info, 0, sizeof info);
  CJpegErrorManager errors;
  info.err = jpeg_std_error(&errors.standard);
  errors.standard.error_exit = ExitToCaller;
  errors.standard.output_message = IgnoreMessage;
  errors.message[0] = '\0';
  if (setjmp(errors.resume)) {
    jpeg_destroy_compress(&info);
    std::strncpy(message, errors.message, JMSG_LENGTH_MAX);
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  jpeg_write_scanlines(&info, const_cast<JSAMPARRAY>(rows), static_cast<JDIMENSION>(height));
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  return true;
}

// The compressed image in memory, or false with the library's message.
bool CompressRows(std::uint8_t* const* rows, int width, int height, int quality,
                  std::string& jpeg, std::string& error) {
  char* buffer = nullptr;
  std::size_t size = 0;
  std::FILE* stream = open_memstream(&buffer, &size);
  if (!stream) {
    error = "Not enough memory for the JPEG image";
    return false;
  }
  char message[JMSG_LENGTH_MAX] = "";
  const bool written = CompressToStream(rows, width, height, quality, stream, message);
  const bool closed = std::fclose(stream) == 0;
  if (written && closed) jpeg.assign(buffer, size);
  std::free(buffer);
  if (!written) error = message;
  else if (!closed) error = "Not enough memory for the JPEG image";
  return written && closed;
}

}  // namespace

bool WriteDibToJpeg(const std::vector<std::uint8_t>* bitmap, int quality, const std::string& path,
                    std::string* error) {
  if (quality < 0 || quality > 100 || !bitmap || path.empty()) {
    if (error) *error = kInvalidInput;
    return false;
  }
  if (!error) return false;
  error->clear();
  const auto layout = ReadDibLayout(*bitmap);
  if (!layout) {
    *error = kInvalidInput;
    return false;
  }
  const std::size_t row_length = 3 * static_cast<std::size_t>(layout->width);
  std::vector<std::uint8_t> samples(row_length * static_cast<std::size_t>(layout->height));
  std::vector<std::uint8_t*> rows(static_cast<std::size_t>(layout->height));
  for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = samples.data() + i * row_length;
  if (!ConvertDibRows(bitmap, static_cast<int>(row_length), rows.data(), error)) return false;

  std::string jpeg;
  if (!CompressRows(rows.data(), layout->width, layout->height, quality, jpeg, *error)) {
    return false;
  }
  // Written whole beside the target and renamed over it, so a failure never
  // leaves a partial image behind.
  if (!teskra::platform::WriteFileAtomically(path, jpeg)) {
    *error = "Cannot open " + path;
    return false;
  }
  return true;
}
