#include "document/model_text_writer.h"

#include "platform/number_text.h"

#include "document/model_text_rules.h"

void CModelTextWriter::Line(std::string_view text)
{
    m_text.append(text);
    m_text.append("\r\n");
}

void CModelTextWriter::SectionHeader(std::string_view name, bool blankBefore)
{
    if (blankBefore)
        Line("");
    m_text.append(name);
    Line(":");
}

void CModelTextWriter::Value(int indent, std::string_view key, std::string_view value)
{
    m_text.append(static_cast<std::size_t>(indent), ' ');
    m_text.append(key);
    m_text.append(": ");
    Line(value);
}

void CModelTextWriter::Real(int indent, std::string_view key, double value)
{
    Value(indent, key, FormatModelReal(value));
}

void CModelTextWriter::Int(int indent, std::string_view key, int value)
{
    Value(indent, key, teskra::platform::FormatInt(value));
}

void CModelTextWriter::Flag(int indent, std::string_view key, bool value)
{
    Value(indent, key, value ? "yes" : "no");
}

void CModelTextWriter::Name(int indent, std::string_view key, std::string_view name)
{
    Value(indent, key, MakeModelName(name));
}

std::string FormatModelReal(double value)
{
    if (value == 0.0)
        return "0";
    return teskra::platform::FormatDouble(value);
}

std::string FormatModelPoint(const CPoint2D& point, bool blankAfterComma)
{
    return FormatModelReal(point.x) + (blankAfterComma ? ", " : ",") + FormatModelReal(point.y);
}

std::string FormatModelPoint(const CPoint3D& point)
{
    return FormatModelReal(point.x) + "," + FormatModelReal(point.y) + "," + FormatModelReal(point.z);
}

std::string MakeModelName(std::string_view name)
{
    std::string text(name);
    for (char& c : text) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    // The reader trims the value and drops the colons that end a line.
    std::string_view value = TrimModelText(text);
    while (!value.empty() && value.back() == ':')
        value = TrimModelText(value.substr(0, value.size() - 1));
    return std::string(value);
}
