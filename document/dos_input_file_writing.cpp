/*
 * Builds the text of the DOS input file from the bound records and puts it on disk. Write checks
 * the records, takes the text from WriteText and hands it to the atomic file writer. WriteText
 * lets the block writers append to one UTF-8 string in the fixed order title, excavation, tunnel,
 * planes, properties, then collects the loss notes and converts the whole string to code page 437.
 * The writers and the notes share m_warnings, which starts empty on each WriteText, so its notes
 * stand in the order of those calls.
 */
#include <string_view>

#include "document/dos_input_file.h"
#include "foundation/settings/project_settings.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "model/opening_section_entity.h"
#include "platform/atomic_file.h"
#include "platform/number_text.h"

namespace {

using teskra::platform::FloatStyle;
using teskra::platform::FormatDouble;

// The comment lines are written in UTF-8 here and turned into code page 437
// with the rest of the file, so "°" becomes the byte 0xF8 and "²" 0xFD.
constexpr std::string_view kExcavationRule = "* |------|-------------------------------------------|";
constexpr std::string_view kTunnelRule = "* |---------------------|";
constexpr std::string_view kPlanesRule = "* |------------------------------------------------------|";
constexpr std::string_view kPropertiesRule = "* |-----------------------------|";

void AppendLine(std::string& out, std::string_view line)
{
    out.append(line);
    out.append("\r\n");
}

// "%.6g" and "%g" whatever the locale.
std::string G6(double value)
{
    // Six significant digits are kept: 1234.5678 is written as 1234.57, and 1234567 as
    // 1.23457e+06.
    return FormatDouble(value, FloatStyle::General, 6);
}

}  // namespace

void CDosInputFile::AddWarning(const std::string& what, const std::string& review)
{
    // Each note brings its own blank line in front, so a caller can put the collected text
    // straight after a heading.
    m_warnings += "\n\n" + what + "\n review: " + review;
}

bool CDosInputFile::Write(const std::string& path)
{
    m_write_error.clear();
    if (!IsBound()) {
        // Without this, GetWarnings would still give the notes of an earlier write.
        m_warnings.clear();
        return false;
    }
    // The vertex count is checked here and not in WriteText, which writes whatever number of lines
    // the section has.
    if (m_section->GetVertexCount() < 3) {
        m_warnings.clear();
        m_write_error = "The opening section needs at least 3 vertices.";
        return false;
    }
    // The warnings are filled by this call, so they are there even when the disk write after it
    // fails.
    const std::string text = WriteText();
    return teskra::platform::WriteFileAtomically(path, text, &m_write_error);
}

std::string CDosInputFile::WriteText()
{
    m_warnings.clear();
    if (!IsBound())
        return {};
    // This one flag picks the unit headings and the unit code, so the two agree. The numbers
    // themselves go out as the records hold them, without conversion.
    const bool metric = m_project->GetUnitSystem().IsMetric();
    std::string out;
    WriteTitle(out);
    WriteExcavation(out, metric);
    AppendLine(out, kTunnelRule);
    AppendLine(out, "* |________Tunnel_______|");
    AppendLine(out, "* |  PLUNGE  |  TREND   |");
    AppendLine(out, "* |    (°)   |    (°)   |");
    AppendLine(out, kTunnelRule);
    AppendLine(out, "   " + G6(m_project->GetPlunge()) + " " + G6(m_project->GetTrend()));
    WritePlanes(out, metric);
    WriteProperties(out, metric);
    NoteProjectLosses();
    NoteJointLosses();
    NoteOtherInputs();
    int unmapped = 0;
    // The count covers the whole text, but the fixed headings and the numbers all have a place in
    // code page 437, so an unmapped character can only come from the title. A heading with a
    // character outside that code page would raise the title warning on every write.
    std::string encoded = Utf8ToCodePage437(out, &unmapped);
    if (unmapped > 0)
        AddWarning("Title characters not supported", "1)Project Title");
    return encoded;
}

void CDosInputFile::WriteTitle(std::string& out)
{
    AppendLine(out, "* Job Description");
    std::string title = m_project->GetTitle();
    // The title has to stay on one data line, since text after a line break would be read as the
    // next value. Each character is replaced singly, so a CR LF pair becomes two blanks.
    for (char& c : title) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    // An empty title or one starting with '*' would be skipped by a reader
    // and the next data line taken as the title; a leading blank keeps it.
    if (title.empty() || title.front() == '*')
        title.insert(title.begin(), ' ');
    AppendLine(out, title);
}

void CDosInputFile::WriteExcavation(std::string& out, bool metric)
{
    AppendLine(out, "* Number of lines forming the excavation");
    const int count = m_section->GetVertexCount();
    AppendLine(out, FormatText("%d", count));
    AppendLine(out, kExcavationRule);
    AppendLine(out, "* | Line |________________Coordinates________________|");
    AppendLine(out, "* | No.  |   XBEG   |   YBEG   |   XEND   |   YEND   |");
    AppendLine(out, metric ? "* |      |   (m)    |   (m)    |   (m)    |   (m)    |"
                           : "* |      |   (ft)   |   (ft)   |   (ft)   |   (ft)   |");
    AppendLine(out, kExcavationRule);
    for (int i = 0; i < count; ++i) {
        const CPoint2D start = m_section->GetVertexPoint(i);
        const CPoint2D end = m_section->GetVertexPoint((i + 1) % count);
        AppendLine(out, FormatText("    %3d   ", i + 1) + G6(start.x) + " " + G6(start.y) + " " +
                            G6(end.x) + " " + G6(end.y));
    }
}

void CDosInputFile::WritePlanes(std::string& out, bool metric)
{
    AppendLine(out, kPlanesRule);
    AppendLine(out, "* |________________________Planes________________________|");
    AppendLine(out, "* |    DIP   | DIP  DIR | COHESION | FRICTION | SPACING  |");
    AppendLine(out, metric ? "* |    (°)   |    (°)   |(Tonne/m²)|    (°)   |   (m)    |"
                           : "* |    (°)   |    (°)   |(Tons/ft²)|    (°)   |   (ft)   |");
    AppendLine(out, kPlanesRule);
    bool all_mohr_coulomb = true;
    for (int slot = 1; slot <= 3; ++slot) {
        const CJointSet* found = m_joint_sets->GetJointSet(m_joint_sets->GetSelectedJoint(slot));
        // A slot without a valid selection gets a default set, so that there are always three
        // plane lines, as the format demands. The property is then looked up by the name this set
        // carries.
        const CJointSet set = found ? *found : CJointSet(slot - 1);
        const CJointProperty* property = m_joint_properties->GetProperty(
            m_joint_properties->FindByNameOrFirst(set.GetJointPropertyName()));
        // Stands in when the property list yields nothing. It is declared in the loop body, so the
        // pointer set to it stays valid until the line is written.
        const CJointProperty fallback(slot - 1, m_project->GetUnitSystem().GetType());
        if (!property)
            property = &fallback;
        // Cohesion and friction angle are written for every strength model. The flag gathers the
        // result over the three slots so that the warning comes once.
        if (property->GetStrengthModel() != kMohrCoulomb)
            all_mohr_coulomb = false;
        AppendLine(out, "   " + G6(set.GetDip()) + " " + G6(set.GetDipDirection()) + " " +
                            G6(property->GetCohesion()) + " " + G6(property->GetFrictionAngle()) +
                            " " + G6(property->GetSpacing()));
    }
    if (!all_mohr_coulomb)
        AddWarning("Joint shear strength properties not supported", "1)Joint Strengths");
}

void CDosInputFile::WriteProperties(std::string& out, bool metric)
{
    AppendLine(out, kPropertiesRule);
    AppendLine(out, "* |________Properties___________|");
    AppendLine(out, "* |       | UNIT WT. |  WATER   |");
    AppendLine(out, "* | UNITS |   ROCK   | PRESSURE |");
    // Code page 437 has a superscript two but no superscript three, hence "m3" and "ft3" beside
    // "m²" and "ft²".
    AppendLine(out, metric ? "* | Metric|(Tonne/m3)|(Tonne/m²)|" : "* |English|(Tons/ft3)|(Tons/ft²)|");
    AppendLine(out, kPropertiesRule);
    const int system = m_project->GetUnitSystem().GetType();
    // The unit code in the file has two values only. Any other system still gets one of them by
    // the metric test, and this note tells the user.
    if (system != 1 && system != 3) {
        AddWarning("Unit System not supported",
                   "1)Unit Weights 2)Joint Strengths 3)Water Pressure");
    }
    // One pressure serves all three planes and comes from the first joint. It stays 0 when that
    // joint uses gravity pressure or has no property; NoteJointLosses reports joints that differ
    // from it.
    double water_pressure = 0.0;
    const CJointSet* joint_a = m_joint_sets->GetJointSet(m_joint_sets->GetSelectedJoint(1));
    const CJointProperty* property_a = m_joint_properties->GetProperty(
        m_joint_properties->FindByNameOrFirst(joint_a ? joint_a->GetJointPropertyName() : ""));
    if (property_a && property_a->IsGravityWaterPressure())
        AddWarning("Water Pressure definition not supported", "1)Water Pressure");
    else if (property_a)
        water_pressure = property_a->GetConstantWaterPressure();
    AppendLine(out, FormatText("      %d    ", metric ? 1 : 2) +
                        G6(m_project->GetRockUnitWeight()) + " " + G6(water_pressure));
}
