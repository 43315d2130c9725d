#include "document/input_file_kind.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "document/keyword_file_reader.h"
#include "document/model_file.h"
#include "foundation/text/text_encoding.h"
#include "model/text_match.h"
#include "platform/atomic_file.h"
#include "platform/number_text.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// The title and count of a DOS input file come within its first lines, after
// at most a few comment lines; this much of a file tells its kind.
constexpr std::size_t kInspectedBytes = 64 * 1024;

// Text files hold no control characters besides the blanks and line ends;
// a binary file (or random bytes) nearly always does in its first bytes.
bool LooksLikeText(std::string_view text)
{
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool blank = c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
        if ((byte < 0x20 && !blank) || byte == 0x7F)
            return false;
    }
    return true;
}

struct SLines
{
    std::string_view text;
    std::size_t next = 0;

    std::optional<std::string_view> Next()
    {
        if (next >= text.size())
            return std::nullopt;
        std::size_t end = text.find('\n', next);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(next, end - next);
        next = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        return line;
    }

    // The next line that is neither empty nor a '*' comment, as the DOS
    // reader skips them.
    std::optional<std::string_view> NextData()
    {
        while (const auto line = Next()) {
            if (!line->empty() && line->front() != '*')
                return line;
        }
        return std::nullopt;
    }
};

// The DOS end-of-file byte ends the text, as the DOS reader reads it.
bool IsPlausibleDosInput(std::string_view file)
{
    const std::string_view text = CKeywordFileReader::TextBeforeEndOfFileMark(file);
    if (!LooksLikeText(text))
        return false;
    SLines lines{text};
    if (!lines.NextData())
        return false;
    const auto count = lines.NextData();
    return count && teskra::platform::ParseLeadingInt64(*count).has_value();
}

}  // namespace

EInputFileKind ClassifyInputText(std::string_view text)
{
    if (text.starts_with(kUtf8ByteOrderMark))
        text.remove_prefix(kUtf8ByteOrderMark.size());
    SLines lines{text};
    const auto first = lines.Next();
    if (first && EqualsIgnoringCase(*first, CModelFile::kHeaderLine))
        return EInputFileKind::Model;
    return IsPlausibleDosInput(text) ? EInputFileKind::DosInput : EInputFileKind::Unknown;
}

EInputFileKind ClassifyInputFile(const std::filesystem::path& path)
{
    const teskra::platform::FileRead start = teskra::platform::ReadFileStart(path, kInspectedBytes);
    // The DOS reader names what kept it from the file (a named pipe or a
    // folder among them), without waiting on it either.
    if (start.status != teskra::platform::FileRead::Status::Ok)
        return EInputFileKind::DosInput;
    return ClassifyInputText(start.content);
}

std::string FormatNotAnInputFileMessage(const std::filesystem::path& path)
{
    return EscapeControlCharacters(path.filename().string()) + " is not a Teskra model or DOS input file.";
}

std::uintmax_t LargestInputFileSize()
{
    return std::max<std::uintmax_t>(CModelFile::GetMaxFileSize(), CKeywordFileReader::kMaxFileSize);
}

std::optional<std::string> DescribeOversizedInputFile(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size <= LargestInputFileSize())
        return std::nullopt;
    return "The file " + EscapeControlCharacters(path.string()) +
           " is too large to be a Teskra model or DOS input file: it is " + CModelFile::DescribeFileSize(size) +
           ", and such a file holds at most " + CModelFile::DescribeFileSize(LargestInputFileSize()) + ".";
}
