#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CModelRepairLog;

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
    // The calls that read one block (the same keywords and terminator) run
    // until it returns -1; a key given twice in it is noted (see
    // SetPassedOverLog).
    int FindSection(const std::vector<std::string>& keywords, std::string& line, std::string_view terminator,
                    bool insideSection = true);
    // As FindSection over the item headers "<prefix> 1" to "<prefix> <count>"
    // (the number written as %d writes it); returns the item's number. A
    // block numbered past the count is noted once, by its header.
    int FindNumberedItem(std::string_view prefix, int count, std::string& line, std::string_view terminator);
    EStop GetLastStop() const { return m_last_stop; }

    // -- Lines the scans pass over. A value line (a key, a colon and a value)
    // that no read takes is lost at the next save, so each is noted in the
    // log with its line: a key its block does not know, the earlier of a key
    // given twice in one block, a line between sections. Lines that only
    // name a block and empty lines are layout. Without a log (the default)
    // nothing is noted.
    void SetPassedOverLog(CModelRepairLog* log) { m_passed_over = log; }
    // The section being read, as the notes name it ("materials"); empty
    // between sections.
    void SetSectionTitle(std::string title) { m_section_title = std::move(title); }
    // A section the read does not take: every line up to the next section
    // header, or to a line equal to `fileEnd`, is passed over without a note.
    void PassOverSection(std::string_view fileEnd);
    // Notes the line read last, whose key its block does not take.
    void NoteUnknownKey();

private:
    // One block a FindSection loop reads: for each keyword, the line that
    // gave its value last (0 for none).
    struct SKeyBlock
    {
        const std::vector<std::string>* keywords;
        std::string terminator;
        std::vector<std::size_t> lines;
    };

    // `quietUntil`: the end line of a block passed over whole; its lines
    // are passed over without a note.
    template <typename Matcher>
    int Scan(const Matcher& match, std::string& line, std::string_view terminator, bool insideSection,
             std::string quietUntil = {});
    bool IsSectionHeader(std::string_view rawLine, std::string_view trimmed) const;
    // The text of line `number` (1-based).
    std::string LineText(std::size_t number) const;
    SKeyBlock& EnterBlock(const std::vector<std::string>& keywords, std::string_view terminator);
    void NoteRepeatedKey(SKeyBlock& block, int keyword);
    std::string UnknownKeyReason() const;
    void NotePassedOver(std::size_t lineNumber, std::string_view text, std::string_view why);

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
    CModelRepairLog* m_passed_over = nullptr;
    std::string m_section_title;
    std::vector<SKeyBlock> m_blocks;
};
