#pragma once

#include <string>
#include <string_view>

#include "document/model_value_ranges.h"
#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"

class CModelRepairLog;
class CModelTextReader;
template <typename T>
struct SNumberRules;

// A text of the file as the warning quotes it: between double quotes, its
// control characters escaped, a long one cut to its start.
std::string QuoteModelText(std::string_view text);

// Reads the value of a key in the model-file line just read into a field.
// A value that cannot be used (no value, text that is not a number, a number
// beyond the range of its type or outside the range the field accepts) keeps
// the field's current value; a number followed by other text ("2,7") is read
// as its leading number, as the file format has always done. Each of these
// is named in the repair warning with its line.
class CModelFieldReader
{
public:
    // Without checkRanges every finite value is taken.
    CModelFieldReader(const CModelTextReader& lines, CModelRepairLog& repairs, bool checkRanges = true)
        : m_lines(lines), m_repairs(repairs), m_check_ranges(checkRanges)
    {
    }

    // `unit` ("MN/m3") follows the value the warning says is kept.
    double Real(std::string_view line, std::string_view key, double current,
                const SModelRange& range = model_range::kAnyReal, std::string_view unit = {}) const;
    int Int(std::string_view line, std::string_view key, int current,
            const SModelRange& range = model_range::kAnyReal) const;
    bool Flag(std::string_view line, std::string_view key, bool current) const;
    CPoint2D Point(std::string_view line, std::string_view key, const CPoint2D& current) const;
    CPoint3D Point(std::string_view line, std::string_view key, const CPoint3D& current) const;
    // A code named by its model-file text (a strength model, a bolt type, a
    // seismic direction): `parse` gives the code and whether the text names
    // one. A text that names none keeps the current code, whose file text is
    // `currentText`, rather than turning silently into the family's first.
    using CodeParser = int (*)(const std::string& text, bool* found);
    int Code(std::string_view line, std::string_view key, int current, CodeParser parse,
             const std::string& currentText) const;

    // A text of the model (a title, a name) no longer than any text of the
    // model may be: a longer one is cut on a character boundary and reported.
    std::string Text(std::string text, std::string_view key) const;

    // A value that could not be used, named with the current line.
    void Report(std::string_view what) const;

private:
    template <typename T>
    T Number(std::string_view line, std::string_view key, T current, const SModelRange& range,
             const SNumberRules<T>& rules, std::string_view unit) const;
    void ReportPoint(std::string_view line, std::string_view key, std::string_view text, const char* count) const;

    const CModelTextReader& m_lines;
    CModelRepairLog& m_repairs;
    bool m_check_ranges;
};
