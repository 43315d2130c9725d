/*
 * Loads a whole keyword file into memory as decoded lines and hands them one at a time to a Parse
 * step, which pulls values through the Read... and Parse... helpers. Read drives it: it opens the
 * lines, runs Parse, and turns a thrown CKeywordFileError into a message naming the line reached.
 * The helpers share the current line and its number, so ReadLine must come before a parse.
 * Keywords are noticed in comment lines as ReadLine passes them, which makes them known only as
 * far as reading has got.
 */
#include "document/keyword_file_reader.h"

#include <filesystem>
#include <system_error>

#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"
#include "platform/atomic_file.h"
#include "platform/number_text.h"
#include "platform/prompts.h"

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f';
}

// The blank-separated words of a line, at most `count` of them.
std::vector<std::string_view> SplitWords(std::string_view line, std::size_t count)
{
    // The words are views into `line`, so they last only as long as its text does. Stopping at
    // `count` lets a line carry trailing remarks: "12 3.5 note" with a count of 2 gives "12" and
    // "3.5".
    std::vector<std::string_view> words;
    std::size_t pos = 0;
    while (words.size() < count) {
        while (pos < line.size() && IsBlank(line[pos]))
            ++pos;
        if (pos == line.size())
            break;
        const std::size_t start = pos;
        while (pos < line.size() && !IsBlank(line[pos]))
            ++pos;
        words.push_back(line.substr(start, pos - start));
    }
    return words;
}

// The lines of a text without their line ends (LF or CR LF); a last line
// without a line end counts, an empty tail after the last line end does not.
std::vector<std::string> SplitLines(std::string_view text)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        lines.push_back(DecodeDosTextLine(line));
        start = end + 1;
    }
    return lines;
}

// Each text starts with a blank and ends with a line end because FormatErrorMessage puts it
// between the code number and "File: ".
const char* CodeName(long code)
{
    switch (code) {
    case CKeywordFileReader::ERROR_READ:
        return " ( ERROR_READ )\n";
    case CKeywordFileReader::ERROR_SCAN:
        return " ( ERROR_SCAN )\n";
    case CKeywordFileReader::ERROR_DATA:
        return " ( ERROR_DATA )\n";
    case CKeywordFileReader::ERROR_MEM_ALLOCATION:
        return " ( ERROR_MEM_ALLOCATION )\n";
    default:
        return " - Unknown\n";
    }
}

void ShowWarning(teskra::platform::Prompts* prompts, const std::string& text)
{
    // Without prompts nothing is shown; Read has already stored the text in m_error_message.
    if (!prompts)
        return;
    teskra::platform::MessageRequest request;
    request.text = text;
    request.icon = teskra::platform::MessageIcon::Warning;
    prompts->ShowMessage(request);
}

}  // namespace

std::string_view CKeywordFileReader::TextBeforeEndOfFileMark(std::string_view text)
{
    // Without the mark find gives npos, and substr then takes the whole text. The result is a view
    // into the caller's buffer.
    return text.substr(0, text.find('\x1A'));
}

std::string CKeywordFileReader::FormatErrorMessage(int line_number, const std::string& line,
                                                   long code, const std::string& path)
{
    // The line and the name come from outside: escaped, they cannot act on
    // a terminal or a log that shows the message.
    return FormatText("\nFile could not be read.\nLine with problem was: %d\n", line_number) +
           EscapeControlCharacters(line) + FormatText("\nError Code: %ld", code) + CodeName(code) + "File: " +
           EscapeControlCharacters(path);
}

bool CKeywordFileReader::OpenLines(const std::string& path, std::string& failure)
{
    const std::string name = EscapeControlCharacters(path);
    const std::string too_large = name + " is too large to be an input file.";
    std::error_code error;
    const auto size = std::filesystem::file_size(path, error);
    // Refuses a large file before reading it. If the size cannot be taken, the read below goes
    // ahead and reports what is wrong.
    if (!error && size > static_cast<std::uintmax_t>(kMaxFileSize)) {
        failure = too_large;
        return false;
    }
    // One byte past the cap tells a file that grew since its size was taken.
    teskra::platform::FileRead read = teskra::platform::ReadFileStart(path, kMaxFileSize + 1);
    if (read.status == teskra::platform::FileRead::Status::Missing) {
        failure = name + " was not found.";
        return false;
    }
    if (read.status != teskra::platform::FileRead::Status::Ok) {
        failure = "An error occurred while reading " + name + ".\n" + read.error;
        return false;
    }
    if (read.content.size() > static_cast<std::size_t>(kMaxFileSize)) {
        failure = too_large;
        return false;
    }
    // SplitLines makes its own strings, so the lines outlive the buffer, which goes when this
    // method returns.
    m_lines = SplitLines(TextBeforeEndOfFileMark(read.content));
    m_next_line = 0;
    m_open = true;
    return true;
}

// True only if the file opened, no error message arose and Parse returned true. A Parse that
// returns false with no message set makes this false without a warning or OnReadError. OnReadError
// is not called when the file could not be opened either, since parsing had not begun.
bool CKeywordFileReader::Read(const std::string& path, bool report_errors)
{
    m_error_message.clear();
    m_current_line.clear();
    m_line_number = 0;
    std::string failure;
    if (!OpenLines(path, failure)) {
        m_error_message = failure;
        if (report_errors)
            ShowWarning(m_prompts, failure);
        return false;
    }
    bool parsed = false;
    try {
        parsed = Parse();
    } catch (const CKeywordFileError& error) {
        m_error_message = FormatErrorMessage(m_line_number, m_current_line, error.code, path);
    }
    // The lines are dropped before OnReadError runs, so that hook cannot read on; the message
    // already holds its own copy of the failing line.
    m_lines.clear();
    m_open = false;
    if (!m_error_message.empty()) {
        OnReadError();
        if (report_errors)
            ShowWarning(m_prompts, m_error_message);
        return false;
    }
    return parsed;
}

// Moves to the next data line, skipping empty lines and those with '*' as their first character.
// The number counts skipped lines too: if a file starts with a comment, an empty line and "5", the
// first call stops at "5" with number 3. A line of blanks alone is not empty and is returned as
// data. At the end of the lines it fails with an empty current line and a number one past the last
// line.
void CKeywordFileReader::ReadLine()
{
    ++m_line_number;
    for (;;) {
        if (!m_open || m_next_line >= m_lines.size()) {
            m_current_line.clear();
            // Fail must not return: the indexing below relies on it, as do the dereferences after
            // failed conversions in the parse methods.
            Fail(ERROR_READ);
        }
        m_current_line = m_lines[m_next_line++];
        if (!m_current_line.empty() && m_current_line.front() == '*')
            MarkKeywords(m_current_line);
        else if (!m_current_line.empty())
            return;
        ++m_line_number;
    }
}

void CKeywordFileReader::MarkKeywords(const std::string& line)
{
    // A case-sensitive search anywhere in the line, so one comment can mark several keywords.
    // Flags are only ever set here, never taken back.
    for (std::size_t i = 0; i < m_keywords.size(); ++i) {
        if (line.find(m_keywords[i]) != std::string::npos)
            m_found[i] = true;
    }
}

// Reads an optional whole number, then the doubles, from the current line without moving on, so
// the same line can be parsed again in another layout. The list of targets ends at its first null.
// With `value` and two doubles, "3 1.5 2.5 note" fills all three and returns 3; "3 1.5" fails with
// ERROR_SCAN. Targets filled before a bad word keep their new values.
int CKeywordFileReader::ParseNumbers(long* value, std::initializer_list<double*> doubles)
{
    std::size_t wanted_doubles = 0;
    for (double* target : doubles) {
        if (!target)
            break;
        ++wanted_doubles;
    }
    if ((!value && wanted_doubles == 0) || wanted_doubles > kMaxDoublesPerLine)
        Fail(ERROR_SCAN);
    const std::size_t expected = wanted_doubles + (value ? 1 : 0);
    const std::vector<std::string_view> words = SplitWords(m_current_line, expected);
    if (words.size() != expected)
        Fail(ERROR_SCAN);
    std::size_t word = 0;
    if (value) {
        const auto number = teskra::platform::ParseInt64(words[word++]);
        if (!number)
            Fail(ERROR_SCAN);
        *value = static_cast<long>(*number);
    }
    for (double* target : doubles) {
        // All wanted words are used up exactly where the first null target stands, so a null is
        // never written through.
        if (word == expected)
            break;
        const auto number = teskra::platform::ParseDouble(words[word++]);
        if (!number)
            Fail(ERROR_SCAN);
        *target = *number;
    }
    return static_cast<int>(expected);
}

// The whole-number counterpart of ParseNumbers, with the same rule that a null ends the targets;
// it takes one to four.
int CKeywordFileReader::ParseLongs(std::initializer_list<long*> values)
{
    std::size_t wanted = 0;
    for (long* target : values) {
        if (!target)
            break;
        ++wanted;
    }
    if (wanted == 0 || wanted > 4)
        Fail(ERROR_SCAN);
    const std::vector<std::string_view> words = SplitWords(m_current_line, wanted);
    if (words.size() != wanted)
        Fail(ERROR_SCAN);
    std::size_t word = 0;
    for (long* target : values) {
        if (word == wanted)
            break;
        const auto number = teskra::platform::ParseInt64(words[word++]);
        if (!number)
            Fail(ERROR_SCAN);
        *target = static_cast<long>(*number);
    }
    return static_cast<int>(wanted);
}

int CKeywordFileReader::ReadNumbers(long* value, std::initializer_list<double*> doubles)
{
    ReadLine();
    return ParseNumbers(value, doubles);
}

int CKeywordFileReader::ReadDoubles(std::initializer_list<double*> doubles)
{
    ReadLine();
    return ParseDoubles(doubles);
}

int CKeywordFileReader::ReadLongs(std::initializer_list<long*> values)
{
    ReadLine();
    return ParseLongs(values);
}

void CKeywordFileReader::AddKeyword(const std::string& keyword)
{
    // The two vectors run in parallel, with the flag of a keyword at the same index, so they must
    // grow and be cleared together. Read does not reset the flags; ClearKeywords drops them along
    // with the keywords.
    m_keywords.push_back(keyword);
    m_found.push_back(false);
}

void CKeywordFileReader::ClearKeywords()
{
    m_keywords.clear();
    m_found.clear();
}

bool CKeywordFileReader::IsKeywordFound(const std::string& keyword) const
{
    for (std::size_t i = 0; i < m_keywords.size(); ++i) {
        // Here the whole keyword must match, unlike the search within comment lines. One that was
        // never added gives false, the same as one not found.
        if (m_keywords[i] == keyword)
            return m_found[i];
    }
    return false;
}
