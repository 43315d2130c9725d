#pragma once

#include <string>
#include <vector>

class CBoltPattern;
class CBoltProperty;
class CDecimalPlaces;
class CUnitSystem;

// The text both the data tip and the report give of a pattern: the property
// line, the strength type line, then its inputs. A pattern that names no bolt
// property shows "(none)" for both.
std::string PatternPropertyName(const CBoltProperty* property);
std::string PatternStrengthType(const CBoltProperty* property);
// "Bolt Length: …", "Orientation: …" and the three spacings, each spacing
// label led by `spacing_label` ("Spacing" in the tip, "Pattern Spacing" in
// the report).
std::vector<std::string> PatternInputLines(const CBoltPattern& pattern, const CDecimalPlaces& decimals,
                                           const CUnitSystem& units, const std::string& spacing_label);

// A pattern whose bolts over the wedges' length exceed the 3D limit is left
// out of the analysis. The message the user gets once per computation, and
// the line the report adds to the pattern; `index` counts from 0, the texts
// from 1, as the report numbers its patterns.
std::string PatternLeftOutMessage(int index);
std::string PatternLeftOutReportLine();
