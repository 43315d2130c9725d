#pragma once

#include <string>
#include <string_view>

#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

// Builds the text of a model file line by line. Lines end in CR LF, as the
// program has always written them; each line is in the format's single-byte
// text (Windows-1252) unless it holds a character that needs UTF-8. Numbers
// are locale-independent and reals take the shortest form that reads back
// to the same double.
class CModelTextWriter
{
public:
    // CountOnly counts the text's bytes without keeping them: the size of a
    // model's file, measured without building a text of tens of megabytes.
    enum class EMode
    {
        Keep,
        CountOnly,
    };
    explicit CModelTextWriter(EMode mode = EMode::Keep) : m_count_only(mode == EMode::CountOnly) {}

    // The line as given, followed by the line end.
    void Line(std::string_view text);
    // An empty line when asked, then the name followed by a colon.
    void SectionHeader(std::string_view name, bool blankBefore);
    // Indent, key, colon, a blank and the value.
    void Value(int indent, std::string_view key, std::string_view value);
    void Real(int indent, std::string_view key, double value);
    void Int(int indent, std::string_view key, int value);
    void Flag(int indent, std::string_view key, bool value);
    // A user's name, made safe to stand on one value line.
    void Name(int indent, std::string_view key, std::string_view name);

    // Empty when counting.
    const std::string& Text() const { return m_text; }
    // The bytes written, or counted, so far.
    std::size_t Size() const { return m_count_only ? m_size : m_text.size(); }

private:
    std::string m_text;
    bool m_count_only = false;
    std::size_t m_size = 0;
};

// The shortest digits that read back to the same double, in the notation of
// printf's "%g": fixed for decimal exponents from -5 to 14 ("500000",
// "0.00001"), scientific beyond ("1e+15", "1.5e-06"). Infinities and NaN, which no
// reader takes back, are written as to_chars writes them; negative zero is written as "0", which
// the reader takes for zero.
std::string FormatModelReal(double value);
// "x,y" or, with a blank, "x, y".
std::string FormatModelPoint(const CPoint2D& point, bool blankAfterComma);
std::string FormatModelPoint(const CPoint3D& point);
// The name with every CR and LF replaced by a blank, surrounding blanks and
// trailing colons removed: what the reader will take back from a value line.
std::string MakeModelName(std::string_view name);
