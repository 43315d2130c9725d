/*
 * Reads the permitted range from the end of a field's label and tests a value against it.
 * ParseLabelRange splits the label into name, bounds and bracket kinds; Passes compares the value
 * with them, and FailureMessage builds the user's text from the same pieces.
 * CheckValueAgainstLabel runs the three in that order.
 */
#include "foundation/text/range_label.h"

#include <algorithm>
#include <cctype>

#include "platform/number_text.h"
#include "platform/text_trim.h"

namespace {

// npos is the largest size_t, so a plain maximum would pick the missing character; both cases are
// therefore sorted out first.
std::size_t LastOf(std::string_view text, char a, char b)
{
    const std::size_t first = text.rfind(a);
    const std::size_t second = text.rfind(b);
    if (first == std::string_view::npos)
        return second;
    if (second == std::string_view::npos)
        return first;
    return std::max(first, second);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    // The sizes are compared first because the three-iterator std::equal would otherwise read past
    // a shorter b.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// A bound is the program's own label text; it reads as strtod reads it, a text
// that is no number giving 0.
double ReadBound(std::string_view text)
{
    const auto number = teskra::platform::ParseLeadingDouble(
        text, {.allow_inf_nan = true, .allow_hex = true, .allow_overflow = true});
    return number ? number->value : 0.0;
}

std::optional<double> LowerBound(std::string_view text)
{
    // Only the minus forms open this end; a plain "inf" here is read as a number.
    if (text == "-~" || EqualsIgnoringCase(text, "-inf"))
        return std::nullopt;
    return ReadBound(text);
}

std::optional<double> UpperBound(std::string_view text)
{
    if (text == "~" || EqualsIgnoringCase(text, "inf"))
        return std::nullopt;
    return ReadBound(text);
}

bool Passes(double value, const LabelRange& range)
{
    if (range.nonZero)
        return value != 0.0;
    // An absent bound passes at once. For [0,360) the value 0 passes by the inclusive test, while
    // 360 fails the upper one. A NaN fails at any bound that is set, since its comparisons are
    // false.
    const bool aboveLower = !range.lower || value > *range.lower || (range.lowerInclusive && value == *range.lower);
    const bool belowUpper = !range.upper || value < *range.upper || (range.upperInclusive && value == *range.upper);
    return aboveLower && belowUpper;
}

std::string OrEqualTo(bool inclusive)
{
    return inclusive ? "or equal to " : "";
}

std::string FailureMessage(const LabelRange& range)
{
    // The name keeps the label's blank before the bracket for "is"; this
    // message brings its own.
    if (range.nonZero)
        return std::string(teskra::platform::TrimText(range.name)) + " cannot be equal to zero";
    const std::string outOfRange = range.name + "is out of range. ";
    if (range.lower && range.upper)
        return outOfRange + "The valid value range is " + range.bracketText + ".";
    if (range.upper)
        return outOfRange + "The value should be less than " + OrEqualTo(range.upperInclusive) + range.upperText;
    // Only the lower bound is left here: with both ends open, Passes has already accepted the
    // value.
    return outOfRange + "The value should be greater than " + OrEqualTo(range.lowerInclusive) + range.lowerText;
}

} // namespace

std::optional<LabelRange> ParseLabelRange(std::string_view label)
{
    const std::size_t opening = LastOf(label, '(', '[');
    if (opening == std::string_view::npos)
        return std::nullopt;
    LabelRange range;
    range.name = opening == 0 ? std::string("Value ") : std::string(label.substr(0, opening));
    // Tested before the comma search, because this form has no comma and would otherwise count as
    // no range.
    if (label.substr(opening).starts_with("(!0)")) {
        range.nonZero = true;
        range.bracketText = "(!0)";
        return range;
    }
    const std::size_t separator = label.rfind(',');
    // In "Depth [0,10] (m)" the last opening bracket is the one before "m", so the comma lies
    // ahead of it and the label has no range.
    if (separator == std::string_view::npos || separator < opening)
        return std::nullopt;
    const std::size_t closing = LastOf(label, ')', ']');
    if (closing == std::string_view::npos || closing < separator)
        return std::nullopt;
    // For "Trend [0,360)" the bracket, comma and closing sit at 6, 8 and 12, which gives "0" and
    // "360".
    range.lowerText = teskra::platform::TrimText(label.substr(opening + 1, separator - opening - 1));
    range.upperText = teskra::platform::TrimText(label.substr(separator + 1, closing - separator - 1));
    range.lower = LowerBound(range.lowerText);
    range.upper = UpperBound(range.upperText);
    range.lowerInclusive = label[opening] == '[';
    range.upperInclusive = label[closing] == ']';
    range.bracketText = label.substr(opening, closing - opening + 1);
    return range;
}

bool CheckValueAgainstLabel(double value, std::string_view label, std::string& message)
{
    message.clear();
    const auto range = ParseLabelRange(label);
    // A label without a range is no error: the value passes and the message stays empty.
    if (!range || Passes(value, *range))
        return true;
    message = FailureMessage(*range);
    return false;
}
