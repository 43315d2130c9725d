/*
 * Turns the text after a key in a model-file line into a field's value, and puts a sentence in the
 * repair log whenever the text cannot be used as it stands. Real and Int share the template Number
 * and differ only in the SNumberRules table they pass; Flag, Code and Point follow the same
 * pattern with their own parsers. The caller passes the field's current value and assigns what
 * comes back, so a rejected text leaves the field as it was and reading goes on.
 */
#include "document/model_field_reader.h"

#include <cfloat>

#include "document/model_repair_log.h"
#include "document/model_text_reader.h"
#include "document/model_text_rules.h"
#include "document/model_text_writer.h"
#include "document/model_values.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"

std::string QuoteModelText(std::string_view text)
{
    // A damaged line can be long; the warning quotes its start.
    constexpr std::size_t kMaxQuoted = 60;
    // The length is tested on the raw text, before escaping, so the quoted result can be longer
    // than 60 characters when control characters are written out.
    const bool cut = text.size() > kMaxQuoted;
    std::string quoted = "\"" + EscapeControlCharacters(text.substr(0, kMaxQuoted));
    return quoted + (cut ? "...\"" : "\"");
}

namespace {

// The line as the warning names a key of it: "no value for gamma rock in
// "Gamma Rock: 9"" tells why a line the reader recognised gave nothing.
std::string NoValue(std::string_view line, std::string_view key)
{
    return "no value for " + std::string(key) + " in " + QuoteModelText(line);
}

std::string Kept(const std::string& current, std::string_view unit)
{
    return "; " + current + (unit.empty() ? "" : " ") + std::string(unit) + " is kept";
}

// DBL_MAX marks a value that was never set.
std::string KeptReal(double current, std::string_view unit)
{
    return current == DBL_MAX ? "; the value stays unset" : Kept(FormatModelReal(current), unit);
}

std::string FormatInt(int value)
{
    return FormatText("%d", value);
}

std::string KeptInt(int current, std::string_view unit)
{
    return Kept(FormatInt(current), unit);
}

}  // namespace

// How one kind of number is read, checked and written in a message.
template <typename T>
struct SNumberRules
{
    // An empty optional from parse means that no usable number was found; whole then tells a
    // complete number from one with other text behind it, which is accepted but reported.
    std::optional<T> (*parse)(std::string_view);
    bool (*whole)(std::string_view);
    std::string (*format)(T);
    // "; 2.7 t/m3 is kept"
    std::string (*kept)(T, std::string_view unit);
    const char* noun;
};

void CModelFieldReader::Report(std::string_view what) const
{
    // The line number is taken from the reader at this moment, so a report has to be made before
    // the next line is read.
    m_repairs.Add(FormatText("line %zu: ", m_lines.GetLineNumber()) + std::string(what));
}

// The messages are made only for a value that is reported: every save and
// undo reads some thousand values.
template <typename T>
T CModelFieldReader::Number(std::string_view line, std::string_view key, T current, const SModelRange& range,
                            const SNumberRules<T>& rules, std::string_view unit) const
{
    const std::string text = GetModelValueText(line, key);
    const auto named = [&] { return std::string(key) + " " + QuoteModelText(text); };
    if (text.empty()) {
        Report(NoValue(line, key) + rules.kept(current, unit));
        return current;
    }
    const std::optional<T> value = rules.parse(text);
    if (!value) {
        Report(named() + " is not a usable " + rules.noun + rules.kept(current, unit));
        return current;
    }
    // The range is tested before the check for trailing text, so a number that is refused gives
    // one message, not two.
    if (m_check_ranges && !range.Contains(static_cast<double>(*value))) {
        Report(named() + " lies outside " + range.Describe() + rules.kept(current, unit));
        return current;
    }
    // A text such as "2,7" passes the parser as 2 although more follows; 2 is returned, and the
    // message shows the user what became of the text.
    if (!rules.whole(text))
        Report(named() + " was read as " + rules.format(*value));
    return *value;
}

double CModelFieldReader::Real(std::string_view line, std::string_view key, double current,
                               const SModelRange& range, std::string_view unit) const
{
    // The order of the pointers follows the members of SNumberRules. The table is constant and
    // shared by every call, so the rules cost nothing per value.
    static constexpr SNumberRules<double> kRules{&ParseModelReal, &IsWholeModelReal, &FormatModelReal, &KeptReal,
                                                 "number"};
    return Number(line, key, current, range, kRules, unit);
}

int CModelFieldReader::Int(std::string_view line, std::string_view key, int current, const SModelRange& range) const
{
    static constexpr SNumberRules<int> kRules{&ParseModelInt, &IsWholeModelInt, &FormatInt, &KeptInt, "whole number"};
    // The range holds doubles, and an int converts to double exactly, so the shared check loses
    // nothing at its limits.
    return Number(line, key, current, range, kRules, {});
}

bool CModelFieldReader::Flag(std::string_view line, std::string_view key, bool current) const
{
    const std::string text = GetModelValueText(line, key);
    const char* kept = current ? "; yes is kept" : "; no is kept";
    if (text.empty()) {
        Report(NoValue(line, key) + kept);
        return current;
    }
    // The optional keeps "no" apart from an unreadable text: the test below asks whether there is
    // a value, not whether the flag is true.
    const std::optional<bool> value = ParseModelFlag(text);
    if (!value) {
        Report(std::string(key) + " " + QuoteModelText(text) + " is neither yes nor no" + kept);
        return current;
    }
    return *value;
}

int CModelFieldReader::Code(std::string_view line, std::string_view key, int current, CodeParser parse,
                            const std::string& currentText) const
{
    const std::string text = GetModelValueText(line, key);
    const std::string kept = "; " + QuoteModelText(currentText) + " is kept";
    if (text.empty()) {
        Report(NoValue(line, key) + kept);
        return current;
    }
    // Only found decides whether the code is used. The returned number cannot show a failure by
    // itself, since it may equal a valid code.
    bool found = false;
    const int code = parse(text, &found);
    if (!found) {
        Report(std::string(key) + " " + QuoteModelText(text) + " is not known" + kept);
        return current;
    }
    return code;
}

void CModelFieldReader::ReportPoint(std::string_view line, std::string_view key, std::string_view text,
                                    const char* count) const
{
    // count is the number word for the message, "two" or "three", so both Point overloads share
    // this text.
    const std::string what = text.empty() ? NoValue(line, key)
                                          : std::string(key) + " " + QuoteModelText(text) + " is not " + count +
                                                " usable numbers";
    Report(what + "; the point was not read");
}

std::string CModelFieldReader::Text(std::string text, std::string_view key) const
{
    // The limit counts UTF-16 units while the string is measured in bytes; equal byte sizes mean
    // that nothing was cut.
    const std::string_view kept = CutToUtf16Length(text, kMaxModelTextLength);
    if (kept.size() == text.size())
        return text;
    // The report comes before the resize because it states the full length, which is gone
    // afterwards.
    Report(FormatText("%s is %zu characters long; only its first %zu characters are kept", std::string(key).c_str(),
                      Utf16Length(text), kMaxModelTextLength));
    text.resize(kept.size());
    return text;
}

CPoint2D CModelFieldReader::Point(std::string_view line, std::string_view key, const CPoint2D& current) const
{
    // A point is taken whole or not at all: one bad coordinate keeps all the current ones. No
    // range applies here, whatever m_check_ranges says.
    const std::string text = GetModelValueText(line, key);
    if (const std::optional<CPoint2D> point = ParseModelPoint2D(text))
        return *point;
    ReportPoint(line, key, text, "two");
    return current;
}

CPoint3D CModelFieldReader::Point(std::string_view line, std::string_view key, const CPoint3D& current) const
{
    const std::string text = GetModelValueText(line, key);
    if (const std::optional<CPoint3D> point = ParseModelPoint3D(text))
        return *point;
    ReportPoint(line, key, text, "three");
    return current;
}
