/*
 * Splits a model file's text into line positions once, then moves one cursor, m_next, through
 * them. The cursor is both the index of the next line and the 1-based number of the line read
 * last, so stepping it back by one returns a line. FindSection and FindNumberedItem each hand Scan
 * a matcher; Scan reads on until a match, the terminator, a section header or the end of the text,
 * and records which in m_last_stop. Value lines passed on the way go to the log, if one is set,
 * and m_blocks remembers the keys seen in the blocks still being read.
 */
#include "document/model_text_reader.h"

#include <algorithm>

#include "document/model_field_reader.h"
#include "document/model_repair_log.h"
#include "document/model_text_rules.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"
#include "model/text_match.h"
#include "platform/number_text.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// The one answer of a matcher that lets Scan read on; the plain -1 in the matchers below equals
// it. Any other value, kPastCount included, stops the scan.
constexpr int kNoMatch = -1;
// What a numbered item's matcher gives for a header numbered past the count.
constexpr int kPastCount = -2;

// Trims blanks, then every trailing colon.
std::string_view TrimLine(std::string_view text)
{
    text = TrimModelText(text);
    while (!text.empty() && text.back() == ':')
        text.remove_suffix(1);
    return text;
}

std::string_view KeyOf(std::string_view trimmed)
{
    // Without a colon, find gives npos and the whole text is the key; with several, the first one
    // counts, so "name: a:b" has the key "name".
    return trimmed.substr(0, trimmed.find(':'));
}

// A key, a colon and a value. A line that only names a block has lost its
// trailing colons to TrimLine and holds none.
bool IsValueLine(std::string_view trimmed)
{
    const std::size_t colon = trimmed.find(':');
    return colon != std::string_view::npos && !TrimModelText(trimmed.substr(0, colon)).empty() &&
           !TrimModelText(trimmed.substr(colon + 1)).empty();
}

// An item block ends in "end" and its header without a leading "start":
// "end material 3" for "material 3", "end layer 2" for "start layer 2".
std::string ItemEndLine(std::string_view header)
{
    constexpr std::string_view kStart = "start ";
    if (header.size() > kStart.size() && EqualsIgnoringCase(header.substr(0, kStart.size()), kStart))
        header.remove_prefix(kStart.size());
    return "end " + std::string(header);
}

}  // namespace

CModelTextReader::CModelTextReader(std::string_view content) : m_content(content)
{
    const std::string_view text = m_content;
    // A byte order mark left in place would become part of the first line's key and keep it from
    // matching.
    std::size_t start = text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
    while (start < text.size()) {
        // The last line may lack a line end; find then gives npos, and min brings it back to the
        // end of the text. "a\r\nb" is stored as {0, 1} and {3, 1}.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::size_t length = end - start;
        if (length > 0 && text[end - 1] == '\r')
            --length;
        m_lines.push_back({start, length});
        start = end + 1;
    }
}

std::optional<std::string> CModelTextReader::NextLine()
{
    if (m_next >= m_lines.size())
        return std::nullopt;
    return LineText(++m_next);
}

std::string CModelTextReader::LineText(std::size_t number) const
{
    const SLine& line = m_lines[number - 1];
    return DecodeTextLine(std::string_view(m_content).substr(line.start, line.length));
}

bool CModelTextReader::IsSectionHeader(std::string_view rawLine, std::string_view trimmed) const
{
    // Takes the line untrimmed, because an indented line is never a section header, even when its
    // key equals a section's name.
    if (rawLine.empty() || IsModelBlank(rawLine.front()))
        return false;
    const std::string_view key = KeyOf(trimmed);
    for (const std::string& name : m_section_names) {
        if (EqualsIgnoringCase(key, name))
            return true;
    }
    return false;
}

// The order of the tests matters. The terminator comes before the skipping of empty lines, since
// an empty terminator is met by just such a line. The section header comes before the matcher, so
// a keyword at column 0 that is also a section's name ends the scan instead of matching.
template <typename Matcher>
int CModelTextReader::Scan(const Matcher& match, std::string& line, std::string_view terminator,
                           bool insideSection, std::string quietUntil)
{
    while (auto next = NextLine()) {
        const std::string_view trimmed = TrimLine(*next);
        if (terminator.empty() ? trimmed.empty() : EqualsIgnoringCase(trimmed, terminator)) {
            line = std::string(trimmed);
            m_last_stop = EStop::Terminator;
            return -1;
        }
        if (trimmed.empty())
            continue;
        if (insideSection && IsSectionHeader(*next, trimmed)) {
            --m_next;
            m_last_stop = EStop::NextSection;
            return -1;
        }
        const int found = match(KeyOf(trimmed));
        if (found != kNoMatch) {
            line = std::string(trimmed);
            m_last_stop = EStop::Keyword;
            return found;
        }
        if (!quietUntil.empty()) {
            // The end line itself goes without a note too; notes resume with the line after it.
            if (EqualsIgnoringCase(trimmed, quietUntil))
                quietUntil.clear();
        } else if (IsValueLine(trimmed)) {
            NotePassedOver(m_next, trimmed, UnknownKeyReason());
        }
    }
    m_last_stop = EStop::EndOfText;
    return -1;
}

int CModelTextReader::FindSection(const std::vector<std::string>& keywords, std::string& line,
                                  std::string_view terminator, bool insideSection)
{
    const auto match = [&keywords](std::string_view key) {
        for (std::size_t i = 0; i < keywords.size(); ++i) {
            if (EqualsIgnoringCase(key, keywords[i]))
                return static_cast<int>(i);
        }
        return -1;
    };
    // Repeated keys are tracked only for a block inside a section, and only when there is a log to
    // take the notes.
    if (!m_passed_over || !insideSection)
        return Scan(match, line, terminator, insideSection);
    SKeyBlock& block = EnterBlock(keywords, terminator);
    const int found = Scan(match, line, terminator, insideSection);
    if (found < 0) {
        m_blocks.pop_back();
        return found;
    }
    // A line that only names a nested block may come again without any value being lost, so it is
    // not recorded.
    if (IsValueLine(line))
        NoteRepeatedKey(block, found);
    return found;
}

// A block's calls come one after another, with the calls of the blocks
// nested in it between them; a block ends when its scan gives -1.
CModelTextReader::SKeyBlock& CModelTextReader::EnterBlock(const std::vector<std::string>& keywords,
                                                          std::string_view terminator)
{
    // The keyword list is compared by its address, not its contents, so a loop must pass the same
    // vector object in each call. An equal copy would open a new block and forget the lines seen
    // so far.
    if (m_blocks.empty() || m_blocks.back().keywords != &keywords || m_blocks.back().terminator != terminator)
        m_blocks.push_back({&keywords, std::string(terminator), std::vector<std::size_t>(keywords.size(), 0)});
    return m_blocks.back();
}

// The later value of a key wins, so the earlier line is the one lost.
void CModelTextReader::NoteRepeatedKey(SKeyBlock& block, int keyword)
{
    std::size_t& earlier = block.lines[static_cast<std::size_t>(keyword)];
    if (earlier != 0)
        NotePassedOver(earlier, TrimLine(LineText(earlier)), FormatText("the key is given again at line %zu", m_next));
    earlier = m_next;
}

int CModelTextReader::FindNumberedItem(std::string_view prefix, int count, std::string& line,
                                       std::string_view terminator)
{
    const auto match = [prefix, count](std::string_view key) {
        // The size test asks for a blank and at least one more character after the prefix, and so
        // also keeps key[prefix.size()] in range.
        if (key.size() <= prefix.size() + 1 || !EqualsIgnoringCase(key.substr(0, prefix.size()), prefix) ||
            key[prefix.size()] != ' ')
            return -1;
        const std::string_view digits = key.substr(prefix.size() + 1);
        const auto number = teskra::platform::ParseInt(digits);
        // Writing the number back must give the same digits, so "material 03" is not taken for
        // item 3.
        if (!number || *number < 1 || teskra::platform::FormatInt(*number) != digits)
            return kNoMatch;
        return *number > count ? kPastCount : *number;
    };
    // A block past the count is named once, by its header; its lines up to
    // its end line go without a note. An item header in it ends that.
    std::string quietUntil;
    for (;;) {
        const int found = Scan(match, line, terminator, true, quietUntil);
        if (found != kPastCount)
            return found;
        NotePassedOver(m_next, KeyOf(line),
                       FormatText("it lies past the count of the section \"%s\" (%d)", m_section_title.c_str(),
                                  count));
        // A further header past the count replaces this end line with its own. The terminator and
        // section headers still stop the scan while notes are held back.
        quietUntil = ItemEndLine(KeyOf(line));
    }
}

void CModelTextReader::PassOverSection(std::string_view fileEnd)
{
    while (auto next = NextLine()) {
        const std::string_view trimmed = TrimLine(*next);
        if (EqualsIgnoringCase(trimmed, fileEnd) || IsSectionHeader(*next, trimmed)) {
            // The stopping line is given back, the file's end line included, so that the caller's
            // next read meets it.
            --m_next;
            return;
        }
    }
}

void CModelTextReader::NoteUnknownKey()
{
    // Relies on the cursor, so it must be called before another line is read.
    NotePassedOver(m_next, TrimLine(LineText(m_next)), UnknownKeyReason());
}

std::string CModelTextReader::UnknownKeyReason() const
{
    if (m_section_title.empty())
        return "it stands outside every section";
    return "the section \"" + m_section_title + "\" has no such key there";
}

void CModelTextReader::NotePassedOver(std::size_t lineNumber, std::string_view text, std::string_view why)
{
    if (m_passed_over)
        m_passed_over->Add(FormatText("line %zu: ", lineNumber) + QuoteModelText(text) + " was not read: " +
                           std::string(why));
}
