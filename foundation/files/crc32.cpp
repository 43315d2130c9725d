#include "foundation/files/crc32.h"

#include <array>
#include <system_error>
#include <optional>
#include <string>

#include "platform/atomic_file.h"

namespace {

constexpr std::size_t kLineBuffer = 555;

const std::array<std::uint32_t, 256>& CrcTable() {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int bit = 0; bit < 8; ++bit)
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            entries[n] = c;
        }
        return entries;
    }();
    return table;
}

class Crc32Accumulator {
public:
    void Add(char byte)
    {
        m_crc = CrcTable()[(m_crc ^ static_cast<unsigned char>(byte)) & 0xFFu] ^ (m_crc >> 8);
    }
    std::uint32_t Value() const { return ~m_crc; }

private:
    std::uint32_t m_crc = 0xFFFFFFFFu;
};

// The text after the first lines, CR LF read as LF; nullopt when the text
// ends before them. A line ends at its LF or after 554 characters.
std::optional<std::string_view> AfterLines(std::string_view text, int lines)
{
    std::size_t at = 0;
    for (int line = 0; line < lines; ++line) {
        if (at >= text.size())
            return std::nullopt;
        std::size_t taken = 0;
        while (at < text.size() && taken < kLineBuffer - 1) {
            ++taken;
            if (text[at++] == '\n')
                break;
        }
    }
    return text.substr(at);
}

std::string WithoutCarriageReturnsBeforeLineFeeds(std::string_view text)
{
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            continue;
        result += text[i];
    }
    return result;
}

} // namespace

std::uint32_t Crc32(std::string_view bytes)
{
    Crc32Accumulator crc;
    for (char byte : bytes)
        crc.Add(byte);
    return crc.Value();
}

std::optional<std::uint32_t> Crc32OfTextFile(const std::filesystem::path& path, int lines_to_skip)
{
    // Only regular files, opened without waiting: a folder cannot be read,
    // and a named pipe would wait for a writer.
    const teskra::platform::FileRead read = teskra::platform::ReadWholeFile(path);
    if (read.status != teskra::platform::FileRead::Status::Ok)
        return std::nullopt;
    const std::string text = WithoutCarriageReturnsBeforeLineFeeds(read.content);
    const auto rest = AfterLines(text, lines_to_skip);
    return rest ? Crc32(*rest) : 0u;
}
