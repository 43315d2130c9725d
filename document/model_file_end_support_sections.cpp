// The spot bolt and tunnel-end support sections of the model file (the end
// bolt lattice, shotcrete and pressure on the ends), and their fit to the
// opening section after a read.

#include "document/model_file.h"
#include "document/model_repair_limits.h"
#include "document/model_text_writer.h"
#include "document/model_value_ranges.h"
#include "document/model_values.h"
#include "document/support_set_aside.h"
#include "foundation/text/printf_text.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/opening_section_entity.h"
#include "model/spot_bolts_entity.h"

namespace {

// FindSection returns the position of the matching key, and ReadSpotBolt switches on it, so these
// enumerators must stand in the same order as the strings in kSpotBoltKeys. For example, "normal
// angle" is the sixth string and kSpotNormalAngle is 5. A key inserted in one list alone would
// send later values to the wrong setters.
enum ESpotBoltKey
{
    kSpotLength,
    kSpotProperty,
    kSpotEndBolt,
    kSpotNearEnd,
    kSpotCollar,
    kSpotNormalAngle,
    kSpotTip,
};

// The spelling must match what WriteSpotBolts puts out, but the order need not: the writer puts
// the normal angle second, here it is sixth.
const std::vector<std::string> kSpotBoltKeys{"bolt length",     "bolt property index", "is end bolt", "near end bolt",
                                             "excavation point", "normal angle",        "rock point"};

// Positions in kLatticeKeys, tied to that list in the same way. ReadEndBoltPattern takes the last
// one, kLatticeProperty, in its default branch, so a new key needs a case of its own.
enum ELatticeKey
{
    kLatticeInstalled,
    kLatticeLength,
    kLatticeHorizontal,
    kLatticeVertical,
    kLatticeCentre,
    kLatticeProperty,
};

const std::vector<std::string> kLatticeKeys{"is installed", "bolt length", "horz spacing",
                                            "vert spacing", "center point", "bolt property"};

// Shared by the writer and the reader: ReadEndShotcrete looks for this text inside a layer line to
// notice that the section ended before its announced count.
constexpr const char* kEndShotcreteEnd = "end installed shotcrete at ends";
// Used for the bolt length and both spacings alike, as the plain number 1 whatever unit system the
// model is in.
constexpr double kDefaultLatticeValue = 1.0;

// The whole number after "key:" in the line, none when the key is missing
// or its value is not a number.
std::optional<int> FindModelInt(std::string_view line, std::string_view key)
{
    const std::string value = GetModelValueText(line, key);
    return value.empty() ? std::nullopt : ParseModelInt(value);
}

// A lattice length or spacing the file cannot have meant becomes 1; true
// when the value was replaced.
bool RepairLatticeLength(double& value)
{
    // The value is changed in place, so a caller that wants to report the old number must still
    // hold it elsewhere. FitEndSupport passes copies for that reason.
    if (IsUsableModelLength(value))
        return false;
    value = kDefaultLatticeValue;
    return true;
}

}  // namespace

// -- Writing

void CModelFile::WriteSpotBolts(CModelTextWriter& out) const
{
    const CEnt_SpotBolts* entity = m_links.spot_bolts;
    // A model without spot bolts gets no section at all, unlike the end support sections below,
    // which are written whenever their object is linked.
    if (!entity || entity->GetSpotBolts().empty())
        return;
    out.SectionHeader("start installed spot bolts", true);
    for (const CSpotBolt& bolt : entity->GetSpotBolts()) {
        out.SectionHeader("  start spot bolt", true);
        out.Real(4, "bolt length", bolt.GetBoltLength());
        out.Real(4, "normal angle", bolt.GetNormalAngle());
        out.Int(4, "bolt property index", bolt.GetBoltPropertyIndex());
        out.Flag(4, "is end bolt", bolt.IsEndBolt());
        out.Flag(4, "near end bolt", bolt.IsNearEnd());
        out.Value(4, "excavation point", FormatModelPoint(bolt.GetExcavationPoint()));
        out.Value(4, "rock point", FormatModelPoint(bolt.GetRockPoint()));
        out.SectionHeader("  end spot bolt", false);
    }
    out.SectionHeader("end installed spot bolts", true);
}

void CModelFile::WriteEndBoltPattern(CModelTextWriter& out) const
{
    const CEnt_Ends_BoltPatterns* entity = m_links.end_bolt_pattern;
    if (!entity)
        return;
    // Only the lattice's input is saved. The bolts themselves are left out because FitEndSupport
    // generates them again from this input and the section.
    const CEndBoltPattern pattern = entity->GetCommittedPattern();
    out.SectionHeader("bolt pattern at ends", true);
    // A pattern that was installed in the file but could not be generated on its section is still
    // saved as installed. Without the second operand, opening and saving such a model could lose
    // the installation.
    out.Flag(2, "is installed", entity->GetInstalledFlag() || m_content.set_aside.end_pattern_installed);
    out.Real(2, "bolt length", pattern.GetBoltLength());
    out.Real(2, "horz spacing", pattern.GetHorizontalSpacing());
    out.Real(2, "vert spacing", pattern.GetVerticalSpacing());
    out.Value(2, "center point", FormatModelPoint(pattern.GetCentre(), true));
    out.Int(2, "bolt property", pattern.GetBoltProperty());
    out.SectionHeader("end bolt pattern at ends", false);
}

void CModelFile::WriteEndShotcrete(CModelTextWriter& out) const
{
    const CEnt_Ends_Shotcrete* entity = m_links.end_shotcrete;
    if (!entity)
        return;
    out.SectionHeader("installed shotcrete at ends", true);
    // The count has to come right before the layer lines, since the reader takes exactly that many
    // lines after it by position. Nothing may be written in between.
    out.Int(2, "num layers", entity->GetLayerCount());
    // Layers are numbered from 0 here. Two layers, the second with its property deleted, give
    // "layer: 0  property: 3" and "layer: 1  property: -1".
    for (int i = 0; i < entity->GetLayerCount(); ++i)
        out.Line(FormatText("  layer: %d  property: %d", i, entity->GetLayerProperty(i)));
    out.SectionHeader(kEndShotcreteEnd, true);
}

void CModelFile::WriteEndPressure(CModelTextWriter& out) const
{
    const CEnt_Ends_SupportPressure* entity = m_links.end_support_pressure;
    if (!entity)
        return;
    out.SectionHeader("installed pressure at ends", true);
    // The pressure and the passive flag are written even when the pressure is not applied, so
    // switching it off does not lose them in a saved model.
    out.Flag(2, "applied", entity->IsApplied());
    out.Real(2, "pressure", entity->GetPressure());
    out.Flag(2, "passive", entity->IsPassive());
    out.SectionHeader("end installed pressure at ends", true);
}

// -- Reading

// Spot bolts have no count: each block adds one, and an empty section
// clears them all.
bool CModelFile::ReadSpotBolts()
{
    static const std::vector<std::string> kItem{"start spot bolt"};
    // The section is required although it is not used here: without one, FitEndSupport returns
    // before it checks the spot bolts.
    if (!m_links.opening_section || !m_links.spot_bolts)
        return PassOverSection();
    CSpotBoltArray bolts;
    std::string line;
    while (m_reader.FindSection(kItem, line, "end installed spot bolts") >= 0) {
        // Each block starts from a new bolt, so nothing carries over from the block before. A
        // block that lacks a point is still added here; FitEndSupport removes it and reports it.
        CSpotBolt bolt;
        ReadSpotBolt(bolt);
        bolts.push_back(bolt);
    }
    CheckSectionEnd("installed spot bolts");
    // The list is replaced in one step after the last block. If the section is cut short, the
    // bolts collected up to there are still handed over.
    m_links.spot_bolts->SetSpotBolts(bolts);
    return true;
}

// The length and the collar are set as read, without moving the tip: the
// file holds both points.
void CModelFile::ReadSpotBolt(CSpotBolt& bolt)
{
    std::string line;
    // The keys may come in any order. Each read passes the bolt's present value as the fallback,
    // so a missing key leaves that value alone.
    for (int key; (key = m_reader.FindSection(kSpotBoltKeys, line, "end spot bolt")) >= 0;) {
        const std::string& name = kSpotBoltKeys[static_cast<std::size_t>(key)];
        switch (key) {
        case kSpotLength:
            // The range is checked here because FitEndSupport does not look at a spot bolt's
            // length again, as it does for the lattice.
            bolt.SetBoltLength(Fields().Real(line, name, bolt.GetBoltLength(), model_range::kPositiveLength), false);
            break;
        case kSpotProperty:
            // The index is taken unchecked: sections come in any order, so the bolt properties may
            // not have been read yet. FitEndSupport checks it once everything is in.
            bolt.SetBoltPropertyIndex(Fields().Int(line, name, bolt.GetBoltPropertyIndex()));
            break;
        case kSpotEndBolt:
            bolt.SetEndBolt(Fields().Flag(line, name, bolt.IsEndBolt()));
            break;
        case kSpotNearEnd:
            bolt.SetNearEnd(Fields().Flag(line, name, bolt.IsNearEnd()));
            break;
        case kSpotCollar: {
            const CPoint3D collar = Fields().Point(line, name, bolt.GetExcavationPoint());
            bolt.SetExcavationPoint(collar.x, collar.y, collar.z, false);
            break;
        }
        case kSpotNormalAngle:
            bolt.SetNormalAngle(Fields().Real(line, name, bolt.GetNormalAngle()));
            break;
        default: {
            const CPoint3D tip = Fields().Point(line, name, bolt.GetRockPoint());
            bolt.SetRockPoint(tip.x, tip.y, tip.z);
            break;
        }
        }
    }
}

// The lattice's input only; its bolts are generated by the fit after the read.
bool CModelFile::ReadEndBoltPattern()
{
    CEnt_Ends_BoltPatterns* entity = m_links.end_bolt_pattern;
    if (!entity)
        return PassOverSection();
    // Work starts on a copy of the entity's pattern, so keys the file lacks keep what the entity
    // held.
    CEndBoltPattern pattern = entity->GetPattern();
    bool installed = entity->GetInstalledFlag();
    std::string line;
    for (int key; (key = m_reader.FindSection(kLatticeKeys, line, "end bolt pattern at ends")) >= 0;) {
        const std::string& name = kLatticeKeys[static_cast<std::size_t>(key)];
        switch (key) {
        case kLatticeInstalled:
            installed = Fields().Flag(line, name, installed);
            break;
        case kLatticeLength:
            // No range is passed for the length and the two spacings; FitEndSupport replaces the
            // unusable ones with 1 and reports each.
            pattern.SetBoltLength(Fields().Real(line, name, pattern.GetBoltLength()));
            break;
        case kLatticeHorizontal:
            pattern.SetHorizontalSpacing(Fields().Real(line, name, pattern.GetHorizontalSpacing()));
            break;
        case kLatticeVertical:
            pattern.SetVerticalSpacing(Fields().Real(line, name, pattern.GetVerticalSpacing()));
            break;
        case kLatticeCentre:
            pattern.SetCentre(Fields().Point(line, name, pattern.GetCentre()));
            break;
        default:
            pattern.SetBoltProperty(Fields().Int(line, name, pattern.GetBoltProperty()));
            break;
        }
    }
    CheckSectionEnd("bolt pattern at ends");
    entity->LoadPattern(pattern, installed);
    return true;
}

// The announced number of layer lines follow the count line directly. Too
// few, or a line without its layer and property numbers, fails the read;
// the layers read so far stay. A property of -1 is a layer whose property
// was deleted, which the writer writes as it stands.
bool CModelFile::ReadEndShotcrete()
{
    CEnt_Ends_Shotcrete* entity = m_links.end_shotcrete;
    if (!entity)
        return PassOverSection();
    // The old layers go before the count is read, so a count of 0 leaves none, and a failed read
    // leaves only layers from this file.
    entity->RemoveAllLayers();
    const int count = ReadCount("installed shotcrete at ends", "num layers", 0, true);
    for (int i = 0; i < count; ++i) {
        const auto line = m_reader.NextLine();
        // With "num layers: 3" but two layer lines, the third pass meets the end line and fails
        // the read with two layers added.
        if (!line || line->find(kEndShotcreteEnd) != std::string::npos)
            return false;
        const std::optional<int> layer = FindModelInt(*line, "layer");
        const std::optional<int> property = FindModelInt(*line, "property");
        // The layer number must be present and not negative, but it is not compared with i. The
        // order of the lines alone decides the order in which layers are added.
        if (!layer || *layer < 0 || !property)
            return false;
        entity->AddLayer(*property);
    }
    return true;
}

bool CModelFile::ReadEndPressure()
{
    // There is no enum for these keys: the tests on 0 and 1 below, and the final else for
    // "passive", depend on this order.
    static const std::vector<std::string> kKeys{"applied", "pressure", "passive"};
    CEnt_Ends_SupportPressure* entity = m_links.end_support_pressure;
    if (!entity)
        return PassOverSection();
    std::string line;
    for (int key; (key = m_reader.FindSection(kKeys, line, "end installed pressure at ends")) >= 0;) {
        const std::string& name = kKeys[static_cast<std::size_t>(key)];
        if (key == 0)
            entity->SetApplied(Fields().Flag(line, name, entity->IsApplied()));
        else if (key == 1)
            entity->SetPressure(Fields().Real(line, name, entity->GetPressure(), model_range::kSignedMagnitude));
        else
            entity->SetPassive(Fields().Flag(line, name, entity->IsPassive()));
    }
    CheckSectionEnd("installed pressure at ends");
    return true;
}

// -- Fit after a read

void CModelFile::FitEndSupport()
{
    const int bolts = m_content.bolt_properties.GetSize();
    // The shotcrete layers come first because they need no opening section; the rest of the method
    // returns without one.
    if (CEnt_Ends_Shotcrete* entity = m_links.end_shotcrete) {
        const int properties = m_content.shotcrete_properties.GetSize();
        std::vector<int> layers;
        for (int i = 0; i < entity->GetLayerCount(); ++i) {
            int property = entity->GetLayerProperty(i);
            if (!IsPropertyIndexOrNone(property, properties)) {
                // The note counts layers from 1, so the line "layer: 0" in the file is reported as
                // layer 1.
                m_repairs.Add(FormatText("end shotcrete layer %d: there is no shotcrete property %d; it names none",
                                         i + 1, property));
                property = -1;
            }
            layers.push_back(property);
        }
        // The layers are rebuilt in their old order, with a layer that lost its property kept as
        // -1 so that the count stays the same.
        entity->RemoveAllLayers();
        for (int property : layers)
            entity->AddLayer(property);
    }
    COpeningSectionEntity* section = m_links.opening_section;
    if (!section)
        return;
    if (CEnt_SpotBolts* entity = m_links.spot_bolts) {
        CSpotBoltArray kept;
        for (int i = 0; i <= entity->GetLastIndex(); ++i) {
            CSpotBolt bolt = *entity->GetSpotBolt(i);
            // Checked before the property index, so a bolt that is removed gets one note and not
            // two.
            if (!bolt.HasBothPoints()) {
                m_repairs.Add(FormatText("spot bolt %d: its collar or tip point is missing; the bolt was removed",
                                         i + 1));
                continue;
            }
            if (!IsPropertyIndexOrNone(bolt.GetBoltPropertyIndex(), bolts)) {
                // The number is the bolt's place in the list as read, not in the shortened one: if
                // bolt 2 of 4 is removed, the last is still reported as bolt 4. The note must be
                // made before the index is overwritten.
                m_repairs.Add(FormatText("spot bolt %d: there is no bolt property %d; it names none", i + 1,
                                         bolt.GetBoltPropertyIndex()));
                bolt.SetBoltPropertyIndex(-1);
            }
            kept.push_back(bolt);
        }
        entity->SetSpotBolts(kept);
    }
    if (CEnt_Ends_BoltPatterns* entity = m_links.end_bolt_pattern) {
        CEndBoltPattern pattern = entity->GetPattern();
        if (!IsPropertyIndexOrNone(pattern.GetBoltProperty(), bolts)) {
            m_repairs.Add(FormatText("end bolt pattern: there is no bolt property %d; it names none",
                                     pattern.GetBoltProperty()));
            pattern.SetBoltProperty(-1);
        }
        // These copies are repaired while the pattern keeps the old values, so each note can give
        // both. A refused length of 0 would read "the bolt length 0 was replaced by 1".
        double length = pattern.GetBoltLength();
        double horizontal = pattern.GetHorizontalSpacing();
        double vertical = pattern.GetVerticalSpacing();
        if (RepairLatticeLength(length))
            m_repairs.Add(FormatText("end bolt pattern: the bolt length %g was replaced by %g",
                                     pattern.GetBoltLength(), length));
        if (RepairLatticeLength(horizontal))
            m_repairs.Add(FormatText("end bolt pattern: the horizontal spacing %g was replaced by %g",
                                     pattern.GetHorizontalSpacing(), horizontal));
        if (RepairLatticeLength(vertical))
            m_repairs.Add(FormatText("end bolt pattern: the vertical spacing %g was replaced by %g",
                                     pattern.GetVerticalSpacing(), vertical));
        pattern.SetBoltLength(length);
        pattern.SetHorizontalSpacing(horizontal);
        pattern.SetVerticalSpacing(vertical);
        // Kept in a local so that the test below goes by what the file said, whatever loading and
        // generating do to the entity's own flag. The repaired pattern and the section must both
        // be set before the bolts are generated; a pattern that is not installed is loaded without
        // generating any.
        const bool installed = entity->GetInstalledFlag();
        entity->LoadPattern(pattern, installed);
        entity->SetSection(section);
        // An installed pattern the section cannot carry is kept aside, as
        // the perimeter patterns are.
        if (installed && !entity->GenerateBolts(false)) {
            // WriteEndBoltPattern reads this flag. PostLoadFixup clears it before each fit, so it
            // speaks only for the model read last.
            m_content.set_aside.end_pattern_installed = true;
            m_repairs.Add(DescribeEndPatternKeptAside(HasFarSectionVertex(*section), entity->GetMessage()));
        }
    }
}
