/*
 * Reads a DOS input file, whose parts come in a fixed order, into four model objects it borrows.
 * Bind must come before Read; Read clears the notes of an earlier file and leaves the reading to
 * the keyword reader, with Parse taking the parts one after another. Values that are unusual but
 * accepted are collected as notes, which GetReadWarning turns into one text afterwards.
 */
#include "document/dos_input_file.h"

#include "document/section_vertex_limits.h"

#include "foundation/geometry/trend_plunge.h"
#include "foundation/settings/project_settings.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "model/opening_section_entity.h"

namespace {

// Units codes of the properties line.
constexpr long kDosUnitsMetric = 1;
constexpr long kDosUnitsImperial = 2;
constexpr int kUnitSystemMetricTonnes = 1;
constexpr int kUnitSystemImperialTons = 3;

std::string Trimmed(const std::string& text)
{
    // Only blanks and tabs are cut, and only at the ends: "  Tunnel A " gives first 2 and last 9,
    // so 8 characters remain. A text of nothing else becomes empty.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

}  // namespace

void CDosInputFile::Bind(CProjectSettings* project, CJointSetList* joint_sets,
                         COpeningSectionEntity* section, CJointPropertyList* joint_properties)
{
    m_project = project;
    m_joint_sets = joint_sets;
    m_section = section;
    m_joint_properties = joint_properties;
}

bool CDosInputFile::IsBound() const
{
    return m_project && m_joint_sets && m_section && m_joint_properties;
}

bool CDosInputFile::Read(const std::string& path)
{
    if (!IsBound())
        return false;
    m_read_notes.Clear();
    return CKeywordFileReader::Read(path, true);
}

std::string CDosInputFile::GetReadWarning() const
{
    return m_read_notes.FormatWarning("The DOS input file holds values that no dialog would accept:");
}

// The calls follow the order of the lines in the file. ParseProperties must also come after
// ParsePlanes because it finishes the joint properties created there. Bad data is reported through
// Fail, not through the return value.
bool CDosInputFile::Parse()
{
    ParseTitle();
    ParseExcavation();
    ParseTunnel();
    ParsePlanes();
    ParseProperties();
    return true;
}

void CDosInputFile::ParseTitle()
{
    ReadLine();
    // Blanks around the title are layout; a writer puts one before a title
    // that would otherwise look empty or like a comment.
    m_project->SetTitle(Trimmed(GetCurrentLine()));
}

void CDosInputFile::ParseExcavation()
{
    // Points are appended below, so vertices already in the section would otherwise mix with those
    // of the file.
    m_section->RemoveAllVertices();
    long count = 0;
    ReadLongs({&count});
    // Fewer than three lines cannot enclose an opening.
    if (count < 3)
        Fail(ERROR_DATA);
    for (long i = 0; i < count; ++i) {
        long line_number = 0;
        double x_begin = 0.0, y_begin = 0.0, x_end = 0.0, y_end = 0.0;
        // Each line gives one vertex, its beginning; the end point is read only to get past it.
        // Four lines therefore make four vertices.
        ReadNumbers(&line_number, {&x_begin, &y_begin, &x_end, &y_end});
        // A far vertex is noted with its line in the file but still goes into the section.
        for (std::string& note : DescribeFarVertex(GetLineNumber(), static_cast<int>(i), {x_begin, y_begin}))
            m_read_notes.Add(std::move(note));
        // The list stops growing at its limit; a file claiming more lines
        // than that cannot be a section.
        if (!m_section->AppendPoint(x_begin, y_begin))
            Fail(ERROR_DATA);
    }
    m_section->SetCounterClockwise(true);
}

void CDosInputFile::ParseTunnel()
{
    double plunge = 0.0, trend = 0.0;
    // The file gives the plunge first, then the trend.
    ReadDoubles({&plunge, &trend});
    m_project->SetPlunge(plunge);
    m_project->SetTrend(trend);
}

void CDosInputFile::ParsePlanes()
{
    // Both lists are emptied together, since the loop adds one property and one joint set for each
    // of the three planes.
    m_joint_sets->SetSize(0);
    m_joint_properties->SetSize(0);
    for (int i = 0; i < 3; ++i) {
        double dip = 0.0, dip_direction = 0.0, cohesion = 0.0, friction = 0.0, spacing = 0.0;
        ReadDoubles({&dip, &dip_direction, &cohesion, &friction, &spacing});
        CJointProperty property(i, 1);
        property.SetCohesion(cohesion);
        property.SetFrictionAngle(friction);
        property.SetSpacing(spacing);
        m_joint_properties->Add(property);

        CTrendPlunge orientation;
        // Dip and dip direction are treated as a plunge and a trend so that they are normalised as
        // a pair; the joint set gets the normalised angles, not those read.
        orientation.Set(dip, dip_direction);
        orientation.Normalise();
        CJointSet set(i);
        set.SetDip(orientation.GetPlunge());
        set.SetDipDirection(orientation.GetTrend());
        // The set refers to its property by name, which is what ties the two lists together.
        set.SetJointPropertyName(property.GetName());
        m_joint_sets->Add(set);
    }
}

void CDosInputFile::ParseProperties()
{
    // Registered before the line is read so that the word can be recognised in it.
    AddKeyword("Metric");
    long units = 0;
    double rock_unit_weight = 0.0, water_pressure = 0.0;
    ReadNumbers(&units, {&rock_unit_weight, &water_pressure});
    int system = kUnitSystemImperialTons;
    // The number has priority: 1 is metric and 2 is imperial even if the word "Metric" is present.
    // With any other code, such as 0, the word makes it metric and its absence imperial.
    if (units == kDosUnitsMetric || (units != kDosUnitsImperial && IsKeywordFound("Metric")))
        system = kUnitSystemMetricTonnes;
    ClearKeywords();
    // The file holds the rock's unit weight and the cohesions in the units it
    // names; what it does not hold takes that system's defaults, so an
    // imperial file does not keep a metric unit weight of water.
    m_project->SetUnitSystem(system, true);
    m_project->SetRockUnitWeight(rock_unit_weight);
    for (int i = 0; i < m_joint_properties->GetSize(); ++i) {
        CJointProperty* property = m_joint_properties->GetProperty(i);
        // Kept aside because the unit defaults set next would replace the cohesion read from the
        // file.
        const double cohesion = property->GetCohesion();
        property->SetUnitDefaults(system);
        property->SetCohesion(cohesion);
        // The file has a single water pressure, so every joint gets it as a constant, with the
        // gravity option turned off.
        property->SetGravityWaterPressure(false);
        property->SetConstantWaterPressure(water_pressure);
    }
}
