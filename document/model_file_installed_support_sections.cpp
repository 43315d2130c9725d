// The installed perimeter bolt pattern and opening section (geometry) sections
// of the model file, and the fit of the support to the section after a read.
#include <algorithm>
#include <cfloat>
#include <utility>

#include "document/model_field_reader.h"
#include "document/model_file.h"
#include "document/model_repair_limits.h"
#include "document/model_text_rules.h"
#include "document/model_text_writer.h"
#include "document/model_value_ranges.h"
#include "document/model_values.h"
#include "document/section_support_sorting.h"
#include "document/section_vertex_limits.h"
#include "document/support_set_aside.h"
#include "foundation/text/printf_text.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"

namespace {

enum EPatternKey
{
    kProperty,
    kOrientation,
    kAngle,
    kDrillPoint,
    kLength,
    kInPlaneSpacing,
    kOutOfPlaneSpacing,
    kStartVertex,
    kEndVertex,
    kStartDistance,
    kEndDistance,
    kOffset,
};

// "line 57: vertex 2 of the opening section "2,5; 3" was read as 2, 5"
std::string DescribeVertexLine(std::size_t lineNumber, int index, std::string_view line, const std::string& what)
{
    return FormatText("line %zu: vertex %d of the opening section ", lineNumber, index + 1) +
           QuoteModelText(TrimModelText(line)) + " " + what;
}

const std::vector<std::string> kPatternKeys{
    "bolt property",  "orientation", "angle from x",   "drill point",    "bolt length",    "spacing in plane",
    "spacing out of plane", "vertex start", "vertex end", "distance start", "distance end", "out of plane offset"};

// The patterns themselves refuse spacings that would put too many bolts in
// the model; what is left are values no one could have meant.
constexpr double kDefaultBoltSpacing = 1.0;
constexpr double kDefaultBoltLength = 2.0;

}  // namespace

// -- Perimeter bolt patterns

void CModelFile::WriteBoltPatterns(CModelTextWriter& out) const
{
    const CEnt_BoltPatterns* patterns = m_links.bolt_patterns;
    if (!patterns || !m_links.opening_section)
        return;
    out.SectionHeader("start installed bolt patterns", true);
    // Patterns set aside from a damaged section go back where the file had them.
    const CBoltPatternArray written = MergeKeptAside(patterns->GetPatterns(), m_content.set_aside.bolt_patterns);
    out.Int(2, "num", static_cast<int>(written.size()));
    for (int i = 0; i < static_cast<int>(written.size()); ++i) {
        const CBoltPattern& pattern = written[static_cast<std::size_t>(i)];
        out.SectionHeader(FormatText("  start pattern %d", i + 1), true);
        out.Int(4, "bolt property", pattern.GetBoltPropertyIndex());
        out.Value(4, "orientation", CBoltPattern::GetOrientationName(pattern.GetOrientation()));
        out.Real(4, "angle from x", pattern.GetAngle());
        const CPoint2D drill = pattern.GetDrillPoint();
        if (drill.x != DBL_MAX && drill.y != DBL_MAX)
            out.Value(4, "drill point", FormatModelPoint(drill, false));
        out.Real(4, "bolt length", pattern.GetBoltLength());
        out.Real(4, "spacing in plane", pattern.GetInPlaneSpacing());
        out.Real(4, "spacing out of plane", pattern.GetOutOfPlaneSpacing());
        out.Real(4, "out of plane offset", pattern.GetOutOfPlaneOffset());
        out.Int(4, "vertex start", pattern.GetStartVertex());
        out.Int(4, "vertex end", pattern.GetEndVertex());
        out.Real(4, "distance start", pattern.GetStartDistance());
        out.Real(4, "distance end", pattern.GetEndDistance());
        out.SectionHeader(FormatText("  end pattern %d", i + 1), false);
    }
    out.SectionHeader("end installed bolt patterns", true);
}

bool CModelFile::ReadBoltPatterns()
{
    if (!m_links.opening_section || !m_links.bolt_patterns)
        return PassOverSection();
    const int count = ReadCount("installed bolt patterns", "num", 0);
    CBoltPatternArray patterns(static_cast<std::size_t>(count));
    std::string line;
    for (int n; (n = m_reader.FindNumberedItem("start pattern", count, line, "end installed bolt patterns")) > 0;)
        ReadBoltPattern(patterns[static_cast<std::size_t>(n - 1)], n);
    CheckSectionEnd("installed bolt patterns");
    m_links.bolt_patterns->SetPatterns(patterns);
    return true;
}

void CModelFile::ReadBoltPattern(CBoltPattern& pattern, int number)
{
    const std::string terminator = FormatText("end pattern %d", number);
    std::string line;
    for (int key; (key = m_reader.FindSection(kPatternKeys, line, terminator)) >= 0;) {
        const std::string& name = kPatternKeys[static_cast<std::size_t>(key)];
        switch (key) {
        case kProperty:
            pattern.SetBoltPropertyIndex(Fields().Int(line, name, pattern.GetBoltPropertyIndex()));
            break;
        case kOrientation:
            pattern.SetOrientation(CBoltPattern::ParseOrientation(GetModelValueText(line, name)));
            break;
        case kAngle:
            pattern.SetAngle(Fields().Real(line, name, pattern.GetAngle(), model_range::kBoltAngle));
            break;
        case kDrillPoint:
            pattern.SetDrillPoint(Fields().Point(line, name, pattern.GetDrillPoint()));
            break;
        case kLength:
            pattern.SetBoltLength(Fields().Real(line, name, pattern.GetBoltLength()));
            break;
        case kInPlaneSpacing:
            pattern.SetInPlaneSpacing(Fields().Real(line, name, pattern.GetInPlaneSpacing()));
            break;
        case kOutOfPlaneSpacing:
            pattern.SetOutOfPlaneSpacing(Fields().Real(line, name, pattern.GetOutOfPlaneSpacing()));
            break;
        case kStartVertex:
            pattern.SetStartVertex(Fields().Int(line, name, pattern.GetStartVertex()));
            break;
        case kEndVertex:
            pattern.SetEndVertex(Fields().Int(line, name, pattern.GetEndVertex()));
            break;
        case kStartDistance:
            pattern.SetStartDistance(Fields().Real(line, name, pattern.GetStartDistance()));
            break;
        case kEndDistance:
            pattern.SetEndDistance(Fields().Real(line, name, pattern.GetEndDistance()));
            break;
        default:
            pattern.SetOutOfPlaneOffset(
                Fields().Real(line, name, pattern.GetOutOfPlaneOffset(), model_range::kSignedLength));
            break;
        }
    }
}

// -- Opening section

void CModelFile::WriteGeometry(CModelTextWriter& out) const
{
    const COpeningSectionEntity* section = m_links.opening_section;
    if (!section)
        return;
    out.SectionHeader("geometry", true);
    out.Int(2, "numvert", section->GetVertexCount());
    for (int i = 0; i < section->GetVertexCount(); ++i)
        out.Line("    " + FormatModelPoint(section->GetVertexPoint(i), true));
}

// The vertices follow their count line by line; a line that is not two
// numbers ends the read as damaged, keeping the vertices read before it.
bool CModelFile::ReadGeometry()
{
    COpeningSectionEntity* section = m_links.opening_section;
    if (!section)
        return PassOverSection();
    const int count = ReadCount("geometry", "numvert", 0, true);
    section->RemoveAllVertices();
    for (int i = 0; i < count; ++i) {
        const std::string line = m_reader.NextLine().value_or(std::string());
        const auto point = ParseModelPoint2D(line);
        if (!point) {
            m_error = std::string(kMessageDamaged) + "\n" +
                      DescribeVertexLine(m_reader.GetLineNumber(), i, line, "does not hold two numbers");
            section->SetVisible(section->GetVertexCount() > 0);
            return false;
        }
        // A spreadsheet's decimal comma ("2,5; 3") gives two numbers that
        // are not the vertex meant.
        if (!IsWholeModelPoint2D(line))
            m_repairs.Add(DescribeVertexLine(m_reader.GetLineNumber(), i, line,
                                             "was read as " + FormatModelReal(point->x) + ", " +
                                                 FormatModelReal(point->y)));
        for (std::string& note : DescribeFarVertex(m_reader.GetLineNumber(), i, *point))
            m_repairs.Add(std::move(note));
        section->AppendPoint(point->x, point->y);
    }
    section->SetVisible(count > 0);
    return true;
}

// -- Fit after a read

void CModelFile::PostLoadFixup()
{
    m_content.set_aside = {};
    FitPerimeterLayers();
    FitBoltPatterns();
    FitEndSupport();
}

// Patterns on a segment no section has are dropped; the others have their
// property indices and spacings repaired. Those past the section's last
// segment are kept aside as the file holds them, the rest are re-anchored.
void CModelFile::FitBoltPatterns()
{
    COpeningSectionEntity* section = m_links.opening_section;
    CEnt_BoltPatterns* patterns = m_links.bolt_patterns;
    if (!section || !patterns)
        return;
    KeptAsideItems<CBoltPattern> aside;
    const SortedOntoSection<CBoltPattern> sorted =
        SortOntoSection(patterns->GetPatterns(), section->GetVertexCount(), kBoltPatternItem,
                        "the pattern was removed", aside, m_repairs,
                        [this](CBoltPattern& pattern, int number) { RepairBoltPattern(pattern, number); });
    patterns->SetPatterns(sorted.placed);
    // A pattern the section read cannot carry is the file's all the same
    // (its section may be damaged, or mended in steps): it is kept aside in
    // its place for the first section it fits. On a section with a far
    // vertex it fails for the vertex alone, and the note says so.
    const std::vector<std::pair<int, CBoltPattern>> failing = patterns->UpdatePatternsToSection(true);
    for (const auto& [index, pattern] : failing)
        aside.emplace_back(sorted.places[static_cast<std::size_t>(index)], pattern);
    std::stable_sort(aside.begin(), aside.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    m_content.set_aside.bolt_patterns = std::move(aside);
    if (!failing.empty())
        m_repairs.Add(DescribePatternsKeptAside(static_cast<int>(failing.size()), HasFarSectionVertex(*section)));
}

void CModelFile::RepairBoltPattern(CBoltPattern& pattern, int number)
{
    if (!IsPropertyIndexOrNone(pattern.GetBoltPropertyIndex(), m_content.bolt_properties.GetSize())) {
        m_repairs.Add(FormatText("bolt pattern %d: there is no bolt property %d; it names none", number,
                                 pattern.GetBoltPropertyIndex()));
        pattern.SetBoltPropertyIndex(-1);
    }
    if (!IsUsableModelLength(pattern.GetInPlaneSpacing())) {
        m_repairs.Add(FormatText("bolt pattern %d: the spacing in plane %g was replaced by %g", number,
                                 pattern.GetInPlaneSpacing(), kDefaultBoltSpacing));
        pattern.SetInPlaneSpacing(kDefaultBoltSpacing);
    }
    if (!IsUsableModelLength(pattern.GetOutOfPlaneSpacing())) {
        m_repairs.Add(FormatText("bolt pattern %d: the spacing out of plane %g was replaced by %g", number,
                                 pattern.GetOutOfPlaneSpacing(), kDefaultBoltSpacing));
        pattern.SetOutOfPlaneSpacing(kDefaultBoltSpacing);
    }
    if (!IsUsableModelLength(pattern.GetBoltLength())) {
        m_repairs.Add(FormatText("bolt pattern %d: the bolt length %g was replaced by %g", number,
                                 pattern.GetBoltLength(), kDefaultBoltLength));
        pattern.SetBoltLength(kDefaultBoltLength);
    }
}
