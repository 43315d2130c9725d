#include "document/model_text_writer.h"

#include <charconv>
#include <cmath>

#include "document/model_text_rules.h"
#include "foundation/text/text_encoding.h"
#include "platform/number_text.h"

namespace {

// Decimal exponents written in fixed notation, as "%.15g" writes them (and
// one step further down, so that 0.00001 stays readable): an engineer reads
// "500000" and "0.00025" more easily than "5e+05" and "2.5e-04".
constexpr int kLowestFixedExponent = -5;
constexpr int kHighestFixedExponent = 14;

int DecimalExponentOf(std::string_view scientific)
{
    int exponent = 0;
    const char* first = scientific.data() + scientific.find('e') + 1;
    if (*first == '+')
        ++first;
    std::from_chars(first, scientific.data() + scientific.size(), exponent);
    return exponent;
}

// The digits of "-d.ddde+XX" moved to the decimal point: the same decimal
// number, so the same double, in fixed notation.
std::string ScientificToFixed(std::string_view scientific, int exponent)
{
    std::string out;
    if (scientific.front() == '-') {
        out += '-';
        scientific.remove_prefix(1);
    }
    const std::string_view mantissa = scientific.substr(0, scientific.find('e'));
    std::string digits(1, mantissa.front());
    if (mantissa.size() > 2)
        digits.append(mantissa.substr(2));
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        return out + digits;
    }
    const auto integer = static_cast<std::size_t>(exponent) + 1;
    if (digits.size() <= integer)
        return out + digits + std::string(integer - digits.size(), '0');
    return out + digits.substr(0, integer) + "." + digits.substr(integer);
}

}  // namespace

void CModelTextWriter::Line(std::string_view text)
{
    if (m_count_only) {
        // A line of ASCII is written as it is.
        m_size += (IsAsciiText(text) ? text.size() : EncodeTextLine(text).size()) + 2;
        return;
    }
    m_text.append(EncodeTextLine(text));
    m_text.append("\r\n");
}

void CModelTextWriter::SectionHeader(std::string_view name, bool blankBefore)
{
    if (blankBefore)
        Line("");
    Line(std::string(name) + ":");
}

void CModelTextWriter::Value(int indent, std::string_view key, std::string_view value)
{
    // Counted without the line, which may hold a name of 32,767 characters.
    if (m_count_only && IsAsciiText(key) && IsAsciiText(value)) {
        m_size += static_cast<std::size_t>(indent) + key.size() + 2 + value.size() + 2;
        return;
    }
    std::string line(static_cast<std::size_t>(indent), ' ');
    line.append(key);
    line.append(": ");
    line.append(value);
    Line(line);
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
    if (!std::isfinite(value))
        return teskra::platform::FormatDouble(value);
    // The shortest digits that read back to the same double, with their exponent.
    char buffer[64];
    const auto scientific = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
    const std::string_view text(buffer, static_cast<std::size_t>(scientific.ptr - buffer));
    const int exponent = DecimalExponentOf(text);
    if (exponent < kLowestFixedExponent || exponent > kHighestFixedExponent)
        return std::string(text);
    return ScientificToFixed(text, exponent);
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
