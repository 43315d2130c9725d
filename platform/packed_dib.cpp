#include "platform/packed_dib.h"

namespace {

void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value,
                     int size) {
  for (int i = 0; i < size; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

CPackedDib::CPackedDib(int width, int height) {
  if (width < 1 || height < 1) return;
  m_width = width;
  m_height = height;
  const std::size_t image_size = RowStride() * static_cast<std::size_t>(height);
  m_bytes.assign(kHeaderSize + image_size, 0xFF);
  PutLittleEndian(m_bytes, 0, kHeaderSize, 4);
  PutLittleEndian(m_bytes, 4, static_cast<std::uint32_t>(width), 4);
  PutLittleEndian(m_bytes, 8, static_cast<std::uint32_t>(height), 4);  // positive: bottom-up
  PutLittleEndian(m_bytes, 12, 1, 2);                                  // planes
  PutLittleEndian(m_bytes, 14, 24, 2);                                 // bits per pixel
  PutLittleEndian(m_bytes, 16, 0, 4);                                  // uncompressed
  PutLittleEndian(m_bytes, 20, static_cast<std::uint32_t>(image_size), 4);
  PutLittleEndian(m_bytes, 24, 3780, 4);  // 96 pixels per inch, in pixels per metre
  PutLittleEndian(m_bytes, 28, 3780, 4);
  PutLittleEndian(m_bytes, 32, 0, 4);
  PutLittleEndian(m_bytes, 36, 0, 4);
}

std::size_t CPackedDib::Offset(int x, int y) const {
  return kHeaderSize + RowStride() * static_cast<std::size_t>(m_height - 1 - y) +
         static_cast<std::size_t>(x) * 3;
}

void CPackedDib::SetPixel(int x, int y, COLORREF colour) {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
  const std::size_t at = Offset(x, y);
  m_bytes[at] = static_cast<std::uint8_t>(BlueOf(colour));
  m_bytes[at + 1] = static_cast<std::uint8_t>(GreenOf(colour));
  m_bytes[at + 2] = static_cast<std::uint8_t>(RedOf(colour));
}

COLORREF CPackedDib::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
  const std::size_t at = Offset(x, y);
  return MakeColour(m_bytes[at + 2], m_bytes[at + 1], m_bytes[at]);
}
