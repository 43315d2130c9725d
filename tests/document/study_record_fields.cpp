/*
 * Flattens study records into a list of named fields, writes that list as text, reads it back and
 * compares two lists. The append functions turn one result into fields in a fixed order, and
 * WriteRecordFields and ReadRecordFields carry them to and from lines of text. CompareRecordFields
 * then pairs stored and computed fields by position, so adding, removing or reordering an appended
 * field makes files written before disagree. Numbers survive the trip through text bit for bit,
 * but the split between tolerant and exact fields does not, so the comparison takes it from the
 * computed side.
 */
#include "tests/document/study_record_fields.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

namespace {

constexpr const char* kMissing = "none";

void AddValue(SRecordFields& fields, const std::string& record, const std::string& name, double value)
{
    fields.push_back({record, name, SRecordField::kValue, value, {}});
}

void AddExact(SRecordFields& fields, const std::string& record, const std::string& name, double value)
{
    fields.push_back({record, name, SRecordField::kExact, value, {}});
}

std::string FormatNumber(double value)
{
    if (std::isnan(value))
        return kMissing;
    // The shortest round-trip form of a double needs at most 24 characters, so the buffer cannot
    // run out.
    char buffer[64];
    const std::to_chars_result end = std::to_chars(buffer, buffer + sizeof(buffer), value);
    return std::string(buffer, end.ptr);
}

bool ParseNumber(const std::string& text, double& value)
{
    if (text == kMissing) {
        value = std::numeric_limits<double>::quiet_NaN();
        return true;
    }
    const std::from_chars_result end = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must use up the whole text: "3 wedges" stops after the 3 and so counts as a
    // message.
    return end.ec == std::errc() && end.ptr == text.data() + text.size();
}

bool IsOrdinary(double value) { return std::isfinite(value) && std::fabs(value) != DBL_MAX; }

std::string Describe(const SRecordField& field)
{
    return field.kind == SRecordField::kText ? "\"" + field.text + "\"" : FormatNumber(field.number);
}

} // namespace

void AppendScanRecord(SRecordFields& fields, const std::string& record, const SOrientationSampleRecord& sample)
{
    const SOrientationValues& v = sample.values;
    AddExact(fields, record, "computed", sample.computed ? 1.0 : 0.0);
    AddValue(fields, record, "trend", v.trend);
    AddValue(fields, record, "plunge", v.plunge);
    AddValue(fields, record, "support_pressure", v.support_pressure);
    AddValue(fields, record, "volume", v.volume);
    AddValue(fields, record, "weight", v.weight);
    AddValue(fields, record, "face_area", v.face_area);
    AddValue(fields, record, "factor_of_safety", v.factor_of_safety);
    AddExact(fields, record, "below_design", v.below_design);
    // Slot 0 is not written, so the names begin at mode_1.
    for (size_t mode = 1; mode < v.by_mode.size(); ++mode)
        AddExact(fields, record, "mode_" + std::to_string(mode), v.by_mode[mode]);
    // An absent ratio still gets its field, as NaN, so later fields keep their positions and a
    // ratio that appears shows as "none" against a number.
    AddValue(fields, record, "max_face_ratio",
             sample.max_face_ratio.value_or(std::numeric_limits<double>::quiet_NaN()));
    AddExact(fields, record, "errors", static_cast<double>(sample.errors.size()));
    for (size_t k = 0; k < sample.errors.size(); ++k)
        fields.push_back({record, "error_" + std::to_string(k), SRecordField::kText, 0.0, sample.errors[k]});
}

void AppendCombinationRecord(SRecordFields& fields, const std::string& record, const CCombinationResult& result)
{
    AddExact(fields, record, "combination", result.combination_index);
    AddExact(fields, record, "joint_a", result.joint_a);
    AddExact(fields, record, "joint_b", result.joint_b);
    AddExact(fields, record, "joint_c", result.joint_c);
    AddValue(fields, record, "design_factor_of_safety", result.design_factor_of_safety);
    // Slots without a formed wedge are written too, which gives every combination the same number
    // of fields.
    for (int slot = 0; slot < kCombinationWedgeSlots; ++slot) {
        const CWedgeSummary& wedge = result.wedges[slot];
        const std::string prefix = "wedge_" + std::to_string(slot) + ".";
        AddExact(fields, record, prefix + "formed", wedge.formed ? 1.0 : 0.0);
        AddValue(fields, record, prefix + "volume", wedge.volume);
        AddValue(fields, record, prefix + "weight", wedge.weight);
        AddValue(fields, record, prefix + "support_pressure", wedge.support_pressure);
        AddValue(fields, record, prefix + "excavation_face_area", wedge.excavation_face_area);
        AddValue(fields, record, prefix + "factor_of_safety", wedge.factor_of_safety);
        AddExact(fields, record, prefix + "failure_mode", wedge.failure_mode);
    }
}

std::string WriteRecordFields(const SRecordFields& fields)
{
    std::string text;
    for (const SRecordField& field : fields) {
        // The reader splits at the first two spaces, so record and name must contain none. A
        // message may contain spaces but no line break.
        text += field.record + ' ' + field.name + ' ';
        text += field.kind == SRecordField::kText ? field.text : FormatNumber(field.number);
        text += '\n';
    }
    return text;
}

SRecordFields ReadRecordFields(const std::string& text, std::vector<std::string>& problems)
{
    SRecordFields fields;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        // getline leaves the carriage return of a CRLF line ending, which would otherwise stop the
        // value from parsing as a number.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const size_t first = line.find(' ');
        // The npos case is passed on because npos + 1 wraps to 0 and would restart the search at
        // the beginning of the line.
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos) {
            problems.push_back("line " + std::to_string(number) + " has no value: " + line);
            continue;
        }
        SRecordField field;
        field.record = line.substr(0, first);
        field.name = line.substr(first + 1, second - first - 1);
        // The raw text is kept even when it parses as a number, so a message such as "12" still
        // compares as text.
        field.text = line.substr(second + 1);
        field.kind = ParseNumber(field.text, field.number) ? SRecordField::kValue : SRecordField::kText;
        fields.push_back(std::move(field));
    }
    return fields;
}

bool AgreesWithin(double stored, double computed, double relative_tolerance)
{
    if (stored == computed || (std::isnan(stored) && std::isnan(computed)))
        return true;
    // Without this test an infinity would agree with 3.0 under any positive tolerance, since both
    // sides of the comparison below become infinite.
    if (!IsOrdinary(stored) || !IsOrdinary(computed))
        return false;
    // With 1e-12, stored 1000 allows a difference of about 1e-9, so 1000 + 2e-9 differs.
    return std::fabs(stored - computed) <= relative_tolerance * std::max(std::fabs(stored), std::fabs(computed));
}

std::vector<std::string> CompareRecordFields(const SRecordFields& stored, const SRecordFields& computed,
                                             double relative_tolerance)
{
    std::vector<std::string> differences;
    // A differing length is reported, yet the common part is still compared to show where the
    // lists part.
    if (stored.size() != computed.size())
        differences.push_back("stored " + std::to_string(stored.size()) + " fields, computed " +
                              std::to_string(computed.size()));
    const size_t count = std::min(stored.size(), computed.size());
    for (size_t k = 0; k < count; ++k) {
        const SRecordField& was = stored[k];
        const SRecordField& now = computed[k];
        const std::string where = now.record + ' ' + now.name;
        if (was.record != now.record || was.name != now.name) {
            differences.push_back("field " + std::to_string(k) + " is " + where + ", stored " + was.record + ' ' +
                                  was.name);
            // After one mismatched name the later pairs would be unrelated fields, so their
            // differences would mean nothing.
            break;
        }
        bool same = false;
        switch (now.kind) {
        case SRecordField::kText:
            same = was.text == now.text;
            break;
        case SRecordField::kExact:
            // Text that failed to parse can leave number at 0.0, which would agree with a computed
            // zero if the kind were not checked.
            same = was.kind != SRecordField::kText && AgreesWithin(was.number, now.number, 0.0);
            break;
        case SRecordField::kValue:
            same = was.kind != SRecordField::kText && AgreesWithin(was.number, now.number, relative_tolerance);
            break;
        }
        if (!same)
            differences.push_back(where + ": stored " + Describe(was) + ", computed " + Describe(now));
    }
    return differences;
}
