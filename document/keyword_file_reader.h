#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace teskra::platform {
class Prompts;
}

// A parse failure on its way from the line that caused it to Read, which
// reports it once.
struct CKeywordFileError {
    long code;
};

// The base of the line-oriented numeric input formats (the DOS input file):
// data lines hold numbers separated by white space; empty lines and comment
// lines that begin with '*' are skipped, while the comment lines are searched
// for registered keywords. A derived class parses the file with the Read
// and Parse operations below; every failure becomes one of four codes and
// one message naming the line, its text, the code and the file.
class CKeywordFileReader
{
public:
    static constexpr long ERROR_READ = 0;
    static constexpr long ERROR_SCAN = 1;
    static constexpr long ERROR_DATA = 2;
    static constexpr long ERROR_MEM_ALLOCATION = 3;
    // At most this many doubles on one line.
    static constexpr int kMaxDoublesPerLine = 11;
    // Larger files are no input files of these formats; they are refused
    // before anything is read.
    static constexpr long long kMaxFileSize = 64LL * 1024 * 1024;

    CKeywordFileReader() = default;
    virtual ~CKeywordFileReader() = default;
    CKeywordFileReader(const CKeywordFileReader&) = delete;
    CKeywordFileReader& operator=(const CKeywordFileReader&) = delete;

    // Where the failure messages are shown; without prompts they are only
    // kept for GetErrorMessage.
    void SetPrompts(teskra::platform::Prompts* prompts) { m_prompts = prompts; }
    // Opens the file and parses it; true only when Parse gave true. A failure
    // is shown (when asked and prompts are set) and kept.
    bool Read(const std::string& path, bool report_errors);
    // The message of the last failed Read; empty after a successful one.
    const std::string& GetErrorMessage() const { return m_error_message; }

    // -- Keywords noted in comment lines
    void AddKeyword(const std::string& keyword);
    void ClearKeywords();
    bool IsKeywordFound(const std::string& keyword) const;

    int GetLineNumber() const { return m_line_number; }
    const std::string& GetCurrentLine() const { return m_current_line; }

    // The text of a file as a text-mode read gives it: up to the first DOS
    // end-of-file byte (Ctrl+Z, 0x1A), which DOS editors and COPY leave at
    // the end of a file; what follows it is no part of the text.
    static std::string_view TextBeforeEndOfFileMark(std::string_view text);

    // The failure message for a code thrown while line `line_number` (with
    // its text) was current.
    static std::string FormatErrorMessage(int line_number, const std::string& line, long code,
                                          const std::string& path);

protected:
    // Parses the open file; the base has no format and gives false.
    virtual bool Parse() { return false; }
    // Called before a failure is reported.
    virtual void OnReadError() {}

    // Moves to the next data line; ERROR_READ at the end of the file.
    void ReadLine();
    // The numbers of the current line: a long first when `value` is given,
    // then the leading run of non-null doubles (at most 11). Each field is
    // one blank-separated word that must be a finite number as a whole; a
    // missing or bad field throws ERROR_SCAN, words after the last field are
    // ignored. The result is the count of fields read.
    int ParseNumbers(long* value, std::initializer_list<double*> doubles);
    int ParseDoubles(std::initializer_list<double*> doubles) { return ParseNumbers(nullptr, doubles); }
    // One to four longs.
    int ParseLongs(std::initializer_list<long*> values);
    int ReadNumbers(long* value, std::initializer_list<double*> doubles);
    int ReadDoubles(std::initializer_list<double*> doubles);
    int ReadLongs(std::initializer_list<long*> values);

    [[noreturn]] static void Fail(long code) { throw CKeywordFileError{code}; }

private:
    bool OpenLines(const std::string& path, std::string& failure);
    void MarkKeywords(const std::string& line);

    teskra::platform::Prompts* m_prompts = nullptr;
    std::vector<std::string> m_lines;
    std::size_t m_next_line = 0;
    bool m_open = false;
    std::string m_current_line;
    int m_line_number = 0;
    std::vector<std::string> m_keywords;
    std::vector<bool> m_found;
    std::string m_error_message;
};
