// The joint property (materials), joint set and scale-wedge sections of the
// model file.
#include <cfloat>

#include "document/model_file.h"
#include "document/model_text_writer.h"
#include "document/model_value_ranges.h"
#include "document/model_values.h"
#include "document/wedge_selection.h"
#include "foundation/text/printf_text.h"
#include "model/scale_data_type.h"
#include "model/scale_wedge_settings.h"

namespace {

using RealGetter = double (CJointProperty::*)() const;
using RealSetter = void (CJointProperty::*)(double);

// Ties one text key to the getter and setter of a joint property through member pointers, so that
// the writer and the reader walk the same rows and cannot drift apart on a key. The range and unit
// serve the reader only: WriteMaterials passes just the key and the value.
struct SJointReal
{
    const char* key;
    RealGetter get;
    RealSetter set;
    SModelRange range;
    // Rows that leave the unit out, such as "waviness" and "jrc", get None, and UnitText is still
    // called with it when they are read.
    EModelUnit unit = EModelUnit::None;
};

// The real keys of a joint property in writing order, around the three keys
// written apart ("name", "wp type gravity", "strength type").
constexpr SJointReal kWaterAndSpacing[] = {
    {"wp const value", &CJointProperty::GetConstantWaterPressure, &CJointProperty::SetConstantWaterPressure,
     model_range::kMagnitude, EModelUnit::Stress},
    {"wp gravity elevation", &CJointProperty::GetGroundWaterElevation, &CJointProperty::SetGroundWaterElevation,
     model_range::kLength, EModelUnit::Length},
    // Repaired with the other contents once the file is read.
    {"spacing", &CJointProperty::GetSpacing, &CJointProperty::SetSpacing, model_range::kAnyReal},
    {"waviness", &CJointProperty::GetWaviness, &CJointProperty::SetWaviness, model_range::kAngleBelowRight},
};

// Comes second in the key numbering: MaterialKeywords appends it after kWaterAndSpacing, and
// MaterialReal subtracts the size of that first table. A row can be added to either table without
// touching the reader, but the table and the row's place in it decide where the key is written.
constexpr SJointReal kStrengthValues[] = {
    {"cohesion", &CJointProperty::GetCohesion, &CJointProperty::SetCohesion, model_range::kMagnitude,
     EModelUnit::Stress},
    {"friction", &CJointProperty::GetFrictionAngle, &CJointProperty::SetFrictionAngle, model_range::kAngleBelowRight},
    {"tensile strength", &CJointProperty::GetTensileStrength, &CJointProperty::SetTensileStrength,
     model_range::kMagnitude, EModelUnit::Stress},
    {"jrc", &CJointProperty::GetJrc, &CJointProperty::SetJrc, model_range::kMagnitude},
    {"jcs", &CJointProperty::GetJcs, &CJointProperty::SetJcs, model_range::kMagnitude, EModelUnit::Stress},
    {"phib", &CJointProperty::GetPhiB, &CJointProperty::SetPhiB, model_range::kAngleBelowRight},
    {"hoek m", &CJointProperty::GetHoekM, &CJointProperty::SetHoekM, model_range::kMagnitude},
    {"hoek s", &CJointProperty::GetHoekS, &CJointProperty::SetHoekS, model_range::kUnitFraction},
    {"hoek ucs", &CJointProperty::GetHoekUcs, &CJointProperty::SetHoekUcs, model_range::kMagnitude,
     EModelUnit::Stress},
    {"gen hb ucs", &CJointProperty::GetGenHoekBrownUcs, &CJointProperty::SetGenHoekBrownUcs,
     model_range::kMagnitude, EModelUnit::Stress},
    {"gen hb mb", &CJointProperty::GetGenHoekBrownMb, &CJointProperty::SetGenHoekBrownMb, model_range::kMagnitude},
    {"gen hb s", &CJointProperty::GetGenHoekBrownS, &CJointProperty::SetGenHoekBrownS, model_range::kUnitFraction},
    {"gen hb a", &CJointProperty::GetGenHoekBrownA, &CJointProperty::SetGenHoekBrownA,
     model_range::kOpenUnitFraction},
    // No dialog field limits these; the magnitude bound keeps them finite in use.
    {"hoek mi", &CJointProperty::GetHoekMi, &CJointProperty::SetHoekMi, model_range::kSignedMagnitude},
    {"hoek gsi", &CJointProperty::GetHoekGsi, &CJointProperty::SetHoekGsi, model_range::kSignedMagnitude},
    {"power a", &CJointProperty::GetPowerA, &CJointProperty::SetPowerA, model_range::kSignedMagnitude},
    {"power b", &CJointProperty::GetPowerB, &CJointProperty::SetPowerB, model_range::kSignedMagnitude},
    {"power c", &CJointProperty::GetPowerC, &CJointProperty::SetPowerC, model_range::kSignedMagnitude},
    {"power d", &CJointProperty::GetPowerD, &CJointProperty::SetPowerD, model_range::kSignedMagnitude},
};

// The reader's keywords: the three written apart, then every real.
std::vector<std::string> MaterialKeywords()
{
    // These three must stay first and in this order: ReadMaterial tests for keys 0, 1 and 2 by
    // number, and MaterialReal subtracts 3 to skip them. A fourth key written apart would need
    // both of them changed.
    std::vector<std::string> keys{"name", "wp type gravity", "strength type"};
    for (const SJointReal& field : kWaterAndSpacing)
        keys.emplace_back(field.key);
    for (const SJointReal& field : kStrengthValues)
        keys.emplace_back(field.key);
    return keys;
}

// Turns an index into the MaterialKeywords list back into its table row. The index must be at
// least 3 and inside that list, which ReadMaterial ensures by calling this from its last branch.
// As the first table has four rows, index 3 gives "wp const value", 6 gives "waviness", and 7
// gives 7 - 3 - 4 = 0 in the second table, "cohesion".
const SJointReal& MaterialReal(int keyIndex)
{
    constexpr int kWaterCount = static_cast<int>(std::size(kWaterAndSpacing));
    const int real = keyIndex - 3;
    return real < kWaterCount ? kWaterAndSpacing[real] : kStrengthValues[real - kWaterCount];
}

}  // namespace

// -- Materials

void CModelFile::WriteMaterials(CModelTextWriter& out) const
{
    const CJointPropertyList& properties = m_content.joint_properties;
    out.SectionHeader("start materials", true);
    out.Int(2, "num", properties.GetSize());
    // The file numbers materials from 1 and the list from 0, so item 0 is written as "material 1".
    // ReadMaterials takes the 1 off again.
    for (int i = 0; i < properties.GetSize(); ++i) {
        const CJointProperty& property = *properties.GetProperty(i);
        out.SectionHeader(FormatText("  material %d", i + 1), true);
        out.Name(4, "name", property.GetName());
        out.Flag(4, "wp type gravity", property.IsGravityWaterPressure());
        for (const SJointReal& field : kWaterAndSpacing)
            out.Real(4, field.key, (property.*field.get)());
        // The strength model is stored by name, not as a number. The false passed here has to
        // match the one ReadMaterial passes to ParseStrengthModel, so that a written name can be
        // parsed back.
        out.Value(4, "strength type", CJointProperty::GetStrengthModelName(property.GetStrengthModel(), false));
        for (const SJointReal& field : kStrengthValues)
            out.Real(4, field.key, (property.*field.get)());
        out.SectionHeader(FormatText("  end material %d", i + 1), false);
    }
    out.SectionHeader("end materials", true);
}

// Sizes the list from the count in the file before any block is read, so block n can go straight
// into item n - 1 whatever the order of the blocks. An item whose block is missing keeps what
// SetSize left in it.
bool CModelFile::ReadMaterials()
{
    CJointPropertyList& properties = m_content.joint_properties;
    const int count = ReadCount("materials", "num", properties.GetSize());
    // SetSize gets the unit system as the project settings hold it at this moment, so a change to
    // the settings after this line has no effect on the call.
    properties.SetSize(count, m_content.project_settings.GetUnitSystem().GetType());
    // One flag per material, false until its block turns up, so an item that was only sized can be
    // told from one that was read. The assign also drops the flags of an earlier read.
    m_blocks_read.joint_properties.assign(static_cast<std::size_t>(count), false);
    std::string line;
    // The indexing in the loop relies on n staying within 1 to count; a result of 0 or less ends
    // the loop.
    for (int n; (n = m_reader.FindNumberedItem("material", count, line, "end materials")) > 0;) {
        m_blocks_read.joint_properties[static_cast<std::size_t>(n - 1)] = true;
        ReadMaterial(n - 1);
    }
    CheckSectionEnd("materials");
    return true;
}

// Fills one property key by key until its end line. Each key starts from the value the property
// already has, and a key missing from the block leaves its value untouched, so a short block
// changes only what it names.
void CModelFile::ReadMaterial(int index)
{
    // Built on the first call and shared by later ones, which is sound because both tables are
    // constant.
    static const std::vector<std::string> kKeys = MaterialKeywords();
    CJointProperty& property = *m_content.joint_properties.GetProperty(index);
    // The end line carries the number used in the file: index 0 looks for "end material 1".
    const std::string terminator = FormatText("end material %d", index + 1);
    std::string line;
    for (int key; (key = m_reader.FindSection(kKeys, line, terminator)) >= 0;) {
        const std::string& name = kKeys[static_cast<std::size_t>(key)];
        if (key == 0) {
            property.SetName(Fields().Text(GetModelValueText(line, name, property.GetName()), name));
        } else if (key == 1) {
            property.SetGravityWaterPressure(Fields().Flag(line, name, property.IsGravityWaterPressure()));
        } else if (key == 2) {
            // Fixes the false argument, so that the parser has the two-parameter form that
            // Fields().Code is given here, with the outcome reported through found.
            const auto parse = [](const std::string& text, bool* found) {
                return CJointProperty::ParseStrengthModel(text, false, found);
            };
            const int current = property.GetStrengthModel();
            property.SetStrengthModel(
                Fields().Code(line, name, current, parse, CJointProperty::GetStrengthModelName(current, false)));
        } else {
            // Keys from 3 up are reals, handled alike through their table row. For "friction" the
            // key is 8, so the row is 8 - 3 - 4 = 1 of kStrengthValues, and the value goes from
            // GetFrictionAngle through Fields().Real to SetFrictionAngle.
            const SJointReal& field = MaterialReal(key);
            (property.*field.set)(
                Fields().Real(line, name, (property.*field.get)(), field.range, UnitText(field.unit)));
        }
    }
}

// -- Joint sets

void CModelFile::WriteJoints(CModelTextWriter& out) const
{
    const CJointSetList& joints = m_content.joint_sets;
    out.SectionHeader("start joints", true);
    out.Int(2, "num", joints.GetSize());
    for (int i = 0; i < joints.GetSize(); ++i) {
        const CJointSet& joint = *joints.GetJointSet(i);
        out.SectionHeader(FormatText("  joint %d", i + 1), true);
        out.Real(4, "dip", joint.GetDip());
        out.Real(4, "dip direction", joint.GetDipDirection());
        // The link to the material is written as a name, so it does not depend on the order of the
        // material blocks, but it does depend on the name staying the same.
        out.Name(4, "joint material name", joint.GetJointPropertyName());
        out.SectionHeader(FormatText("  end joint %d", i + 1), false);
    }
    out.SectionHeader("end joints", true);
}

bool CModelFile::ReadJoints()
{
    // The order matters, since the loop tests keys 0 and 1 by number and takes the rest as the
    // material name. As "dip" is also the start of "dip direction", the search has to match whole
    // keys.
    static const std::vector<std::string> kKeys{"dip", "dip direction", "joint material name"};
    CJointSetList& joints = m_content.joint_sets;
    const int count = ReadCount("joints", "num", joints.GetSize());
    // Fewer than three sets is accepted at this point; RepairContent adds the rest afterwards.
    joints.SetSize(count);
    std::string line;
    for (int n; (n = m_reader.FindNumberedItem("joint", count, line, "end joints")) > 0;) {
        CJointSet& joint = *joints.GetJointSet(n - 1);
        const std::string terminator = FormatText("end joint %d", n);
        for (int key; (key = m_reader.FindSection(kKeys, line, terminator)) >= 0;) {
            if (key == 0)
                joint.SetDip(Fields().Real(line, "dip", joint.GetDip(), model_range::kDip));
            else if (key == 1)
                joint.SetDipDirection(
                    Fields().Real(line, "dip direction", joint.GetDipDirection(), model_range::kDipDirection));
            else
                joint.SetJointPropertyName(Fields().Text(
                    GetModelValueText(line, kKeys[2], joint.GetJointPropertyName()), kKeys[2]));
        }
    }
    CheckSectionEnd("joints");
    return true;
}

// -- Scale-wedge targets

void CModelFile::WriteScaleWedgeInfo(CModelTextWriter& out) const
{
    const CScaleWedgeSettings* settings = m_links.scale_wedge_settings;
    // Without settings, or with no wedge in them, the whole section is left out, headers included.
    if (!settings || settings->GetSize() < 1)
        return;
    out.SectionHeader("start scale wedge info", true);
    // Each pair of wedge and data type becomes a block of its own: two wedges with three enabled
    // types each give six blocks.
    for (int i = 0; i < settings->GetSize(); ++i) {
        const CWedgeScaleInfo& info = *settings->GetInfo(i);
        for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
            const CScaleEntry& entry = info.GetScaleEntry(type);
            // A limit typed and left unticked waits for its tick; only a
            // snapshot keeps it.
            const bool kept = m_snapshot && entry.GetScaledValue() != DBL_MAX;
            // DBL_MAX marks an entry with no limit typed, so such an unticked entry is skipped
            // even in a snapshot. With 1.5 typed and the tick off, a snapshot writes the block and
            // an ordinary file does not. A type without a name is skipped because the reader finds
            // the type by its text.
            if ((!entry.IsEnabled() && !kept) || GetScaleDataTypeName(type).empty())
                continue;
            out.SectionHeader("  scale info", true);
            out.Value(6, "wedge selection", info.GetWedgeFlags().ToText());
            out.Value(6, "data type", GetScaleDataTypeName(type));
            out.Real(6, "scaled value", entry.GetScaledValue());
            // Written only when false; the reader starts each block with enabled as true, so a
            // block without this key is a ticked target.
            if (!entry.IsEnabled())
                out.Flag(6, "enabled", false);
            out.SectionHeader("  end scale info", false);
        }
    }
    if (m_snapshot)
        out.Value(2, "wedge to scale", GetWedgeSelectionText(settings->GetWedgeSelection()));
    out.SectionHeader("end scale wedge info", true);
}

// The file lists every enabled target (a snapshot also the limits left
// unticked, with "enabled: no"), so the reader first disables them all: a
// target switched on in the settings and absent from the file (an undo back
// to a snapshot taken before it was added) must not survive the read.
bool CModelFile::ReadScaleWedgeInfo()
{
    // Position 1 is the single line "wedge to scale"; position 0 opens a target block that is read
    // to its own end line.
    static const std::vector<std::string> kBlock{"scale info", "wedge to scale"};
    static const std::vector<std::string> kKeys{"wedge selection", "data type", "scaled value", "enabled"};
    CScaleWedgeSettings* settings = m_links.scale_wedge_settings;
    if (!settings)
        return PassOverSection();
    for (int i = 0; i < settings->GetSize(); ++i) {
        for (int type = kFirstScaleDataType; type <= kLastScaleDataType; ++type) {
            // Only the tick is cleared. The scaled value stays in the entry until a block for the
            // same wedge and type overwrites it.
            if (CScaleEntry* entry = settings->GetInfo(i)->EditScaleEntry(type))
                entry->SetEnabled(false);
        }
    }
    std::string line;
    for (int found; (found = m_reader.FindSection(kBlock, line, "end scale wedge info")) >= 0;) {
        if (found == 1) {
            const std::string text = GetModelValueText(line, "wedge to scale");
            const int code = ParseWedgeSelection(text);
            // The code is checked by turning it back into text. Only an exact match is accepted,
            // so a text that the parser maps to some other selection does not change the current
            // one and is listed as a repair.
            if (GetWedgeSelectionText(code) == text)
                settings->SetWedgeSelection(code);
            else
                m_repairs.Add(FormatText("line %zu: wedge to scale \"%s\" names no wedge; \"%s\" is kept",
                                         m_reader.GetLineNumber(), text.c_str(),
                                         GetWedgeSelectionText(settings->GetWedgeSelection()).c_str()));
            continue;
        }
        // Taken before the block is read, because the search for the keys moves the reader on and
        // the repair message should point to where the block starts.
        const std::size_t blockLine = m_reader.GetLineNumber();
        std::string wedges;
        std::string dataType;
        // DBL_MAX means that no value has been read; the completeness test after the loop depends
        // on it.
        double value = DBL_MAX;
        bool enabled = true;
        for (int key; (key = m_reader.FindSection(kKeys, line, "end scale info")) >= 0;) {
            if (key == 0)
                wedges = GetModelValueText(line, "wedge selection");
            else if (key == 1)
                dataType = GetModelValueText(line, "data type");
            else if (key == 2)
                value = Fields().Real(line, "scaled value", value, model_range::kNonNegative);
            else
                enabled = Fields().Flag(line, "enabled", enabled);
        }
        CWedgeFlags flags;
        const int type = ParseScaleDataType(dataType);
        // A target needs readable wedge flags, a known data type and a value, while "enabled" may
        // be absent. FromText comes first in the test because it also fills the flags compared
        // further down. A block without "scaled value" still holds DBL_MAX, so it is reported and
        // the loop goes on to the next block.
        if (!flags.FromText(wedges) || type < 0 || value == DBL_MAX) {
            m_repairs.Add(FormatText("scale wedge info: the target at line %zu is incomplete and was left out",
                                     blockLine));
            continue;
        }
        // The wedge is found by its flags, not by position, and only the first match is updated.
        // No wedge is added here: a target whose flags match none of the settings changes nothing.
        for (int i = 0; i < settings->GetSize(); ++i) {
            CWedgeScaleInfo& info = *settings->GetInfo(i);
            if (!info.GetWedgeFlags().IsEqual(flags))
                continue;
            CScaleEntry& entry = *info.EditScaleEntry(type);
            entry.SetEnabled(enabled);
            entry.SetScaledValue(value);
            break;
        }
    }
    CheckSectionEnd("scale wedge info");
    return true;
}
