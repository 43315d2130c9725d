#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Walks the lines of a model file. CR LF and LF end lines alike; each line is
// taken as UTF-8, or as Windows-1252 when it is not valid UTF-8.
class CModelTextReader
{
public:
    // Why the last FindSection call ended.
    enum class EStop
    {
        Keyword,      // a keyword's line
        Terminator,   // the terminator (or, without one, an empty line)
        EndOfText,    // no lines left
        NextSection,  // a section header of the file at column 0, left for the caller's caller
    };

    CModelTextReader() = default;
    explicit CModelTextReader(std::string_view content);

    // The next line without its line end; nullopt at the end of the text.
    std::optional<std::string> NextLine();
    // Gives the line read last back to the next NextLine.
    void UnreadLine()
    {
        if (m_next > 0)
            --m_next;
    }
    std::size_t GetRemainingLines() const { return m_lines.size() - m_next; }
    std::size_t GetLineCount() const { return m_lines.size(); }
    // 1-based number of the line read last.
    std::size_t GetLineNumber() const { return m_next; }

    // The names of the file's sections. A scan inside a section stops before
    // a line at column 0 that names one of them, so a section whose end line
    // is missing cannot swallow the sections after it.
    void SetSectionNames(std::vector<std::string> names) { m_section_names = std::move(names); }

    // Reads lines until one whose key (the text before its first colon, after
    // trimming blanks and trailing colons) equals a keyword ignoring case, and
    // returns that keyword's index with the trimmed line in `line`. Returns -1
    // at the terminator (compared ignoring case; an empty terminator means an
    // empty line), at the end of the text, or before another section's header
    // when insideSection is set. Empty lines and unknown lines are passed over.
    int FindSection(const std::vector<std::string>& keywords, std::string& line, std::string_view terminator,
                    bool insideSection = true);
    // As FindSection over the item headers "<prefix> 1" to "<prefix> <count>"
    // (the number written as %d writes it); returns the item's number.
    int FindNumberedItem(std::string_view prefix, int count, std::string& line, std::string_view terminator);
    EStop GetLastStop() const { return m_last_stop; }

private:
    template <typename Matcher>
    int Scan(const Matcher& match, std::string& line, std::string_view terminator, bool insideSection);
    bool IsSectionHeader(std::string_view rawLine, std::string_view trimmed) const;

    struct SLine
    {
        std::size_t start;
        std::size_t length;
    };
    // Positions rather than views, so the reader can be moved with its text.
    std::string m_content;
    std::vector<SLine> m_lines;
    std::size_t m_next = 0;
    std::vector<std::string> m_section_names;
    EStop m_last_stop = EStop::EndOfText;
};
