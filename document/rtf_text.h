#pragma once

#include <string>

// Text of our own put into RTF: "\", "{" and "}" escaped, a tab as "\tab ",
// a line feed as "\line ", carriage returns and other control characters
// dropped, every character outside ASCII as "\uN?" with N the signed UTF-16
// code unit (two for a character beyond the basic plane). Bytes that are not
// UTF-8 are taken as Latin-1, so nothing the user typed is lost.
std::string EscapeRtfText(const std::string& utf8);

// Where the report writer's paragraphs go: the report view and the printed
// report control each keep an RTF buffer of their own.
class IReportRtfOutput {
public:
    virtual ~IReportRtfOutput() = default;
    virtual void AddParagraph(const std::string& text, int points, int indent, bool bold, bool italic,
                              bool underline) = 0;
};

// The RTF document a report is written into: a header with one font and one
// colour, a paragraph per report line, and the closing brace.
class CReportRtfBuffer {
public:
    // The buffer becomes the header.
    void Begin();
    void AddParagraph(const std::string& text, int points, int indent, bool bold, bool italic, bool underline);
    // Appends the end; the buffer holds a whole RTF document afterwards.
    void End();

    const std::string& GetText() const { return m_text; }
    // Hands the text out and leaves the buffer empty.
    std::string TakeText();

private:
    std::string m_text;
};
