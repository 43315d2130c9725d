// The bolt property, bolt force diagram and shotcrete property sections of
// the model file.
#include <cfloat>
#include <climits>
#include <type_traits>

#include "document/model_file.h"
#include "document/model_text_writer.h"
#include "document/model_value_ranges.h"
#include "document/model_values.h"
#include "foundation/text/printf_text.h"

namespace {

// Every key of a bolt type's block; each set reads the keys it has.
enum EBoltKey
{
    // Counting starts at 0 because the index that FindSection returns for kBoltParamKeys is
    // compared with these names directly. Both lists need the same order: kUseShear is 9, and so
    // is the position of "use shear strength".
    kDiagramId,
    kForce,
    kTensile,
    kPlate,
    kAnchor,
    kBond,
    kIsPhysical,
    kBondPhysical,
    kBondPercent,
    kUseShear,
    kShear,
    kEfficiency,
    kMethod,
};

// One list serves the blocks of all bolt types, so finding a key here does not mean that the type
// at hand has it. ReadParamKey settles that.
const std::vector<std::string> kBoltParamKeys{
    "bolt force diagram ID", "force",          "tensile capacity",    "plate capacity",    "anchor capacity",
    "bond strength",         "is physical bond length", "bond length physical", "bond length percent",
    "use shear strength",    "shear strength", "efficiency factor",   "bolt efficiency method"};

// The blocks in writing order.
constexpr int kBoltTypesInFile[] = {kBoltMechanicallyAnchored, kBoltGroutedDowel, kBoltCableBolt, kBoltSplitSet,
                                    kBoltSwellex, kBoltSimpleForce, kBoltUserDefined};

// Calls the visitor with the parameter set of the given type, which need not be the property's own
// type. The sets are different classes, so the visitor has to be generic, and it must return
// nothing because its result is returned from a void function. The property is taken as non-const
// so that the reader can change the set.
template <typename Visitor>
void VisitParams(CBoltProperty& property, int type, Visitor&& visit)
{
    switch (type) {
    case kBoltMechanicallyAnchored: return visit(property.GetMechanicallyAnchored());
    case kBoltGroutedDowel: return visit(property.GetGroutedDowel());
    case kBoltCableBolt: return visit(property.GetCableBolt());
    case kBoltSplitSet: return visit(property.GetSplitSet());
    case kBoltSwellex: return visit(property.GetSwellex());
    case kBoltSimpleForce: return visit(property.GetSimpleBoltForce());
    // Takes the user-defined type and also any type without a case, so a new bolt type needs its
    // own line above or its block would use the user-defined set.
    default: return visit(property.GetUserDefined());
    }
}

// The simple bolt force carries a fixed force; no orientation efficiency applies.
template <typename Params>
constexpr bool kHasEfficiency = !std::is_same_v<Params, CSimpleBoltForceParams>;

// Each requires test asks at compile time whether the set has that getter, and the line is left
// out for sets that do not. The content of a block thus follows from the class: giving a set a
// getter of one of these names adds a line to the file. ReadParamKey uses the same tests, which
// keeps writing and reading in step.
template <typename Params>
void WriteParams(CModelTextWriter& out, const Params& params)
{
    if constexpr (requires { params.GetBoltForceDiagramId(); })
        out.Int(6, kBoltParamKeys[kDiagramId], params.GetBoltForceDiagramId());
    if constexpr (requires { params.GetForce(); })
        out.Real(6, kBoltParamKeys[kForce], params.GetForce());
    if constexpr (requires { params.GetTensileCapacity(); })
        out.Real(6, kBoltParamKeys[kTensile], params.GetTensileCapacity());
    if constexpr (requires { params.GetPlateCapacity(); })
        out.Real(6, kBoltParamKeys[kPlate], params.GetPlateCapacity());
    if constexpr (requires { params.GetAnchorCapacity(); })
        out.Real(6, kBoltParamKeys[kAnchor], params.GetAnchorCapacity());
    if constexpr (requires { params.GetBondStrength(); })
        out.Real(6, kBoltParamKeys[kBond], params.GetBondStrength());
    // One getter stands for three lines, so a set that has it must offer both lengths too or the
    // template does not compile. The physical length and the percentage are both written whatever
    // the flag says, so the one not in use is kept.
    if constexpr (requires { params.IsPhysicalBondLength(); }) {
        out.Flag(6, kBoltParamKeys[kIsPhysical], params.IsPhysicalBondLength());
        out.Real(6, kBoltParamKeys[kBondPhysical], params.GetBondLengthPhysical());
        out.Real(6, kBoltParamKeys[kBondPercent], params.GetBondLengthPercent());
    }
    // There is no test here: every set visited has to provide the shear getters, the simple bolt
    // force included.
    out.Flag(6, kBoltParamKeys[kUseShear], params.IsUseShearStrength());
    out.Real(6, kBoltParamKeys[kShear], params.GetShearStrength());
    // This asks for the type and not for a getter, so the simple bolt force gets no efficiency
    // lines whether or not its class has such members.
    if constexpr (kHasEfficiency<Params>) {
        out.Flag(6, kBoltParamKeys[kEfficiency], params.IsEfficiencyFactor());
        out.Value(6, kBoltParamKeys[kMethod], params.GetEfficiencyMethodName());
    }
}

// False for a key the type's set does not have (a line moved in from
// another type's block): no set takes its value.
template <typename Params>
bool ReadParamKey(const CModelFieldReader& fields, Params& params, int key, const std::string& line)
{
    using model_range::kLength;
    using model_range::kMagnitude;
    const std::string& name = kBoltParamKeys[static_cast<std::size_t>(key)];
    // In each case with a test, the return stands inside the compile-time branch. For a set
    // without the member only the break is left, and control falls to the final return false.
    // "plate capacity" in the block of a type without GetPlateCapacity therefore changes nothing.
    switch (key) {
    case kDiagramId:
        if constexpr (requires { params.GetBoltForceDiagramId(); }) {
            params.SetBoltForceDiagramId(fields.Int(line, name, params.GetBoltForceDiagramId()));
            return true;
        }
        break;
    case kForce:
        if constexpr (requires { params.GetForce(); }) {
            params.SetForce(fields.Real(line, name, params.GetForce(), kMagnitude));
            return true;
        }
        break;
    case kTensile:
        if constexpr (requires { params.GetTensileCapacity(); }) {
            params.SetTensileCapacity(fields.Real(line, name, params.GetTensileCapacity(), kMagnitude));
            return true;
        }
        break;
    case kPlate:
        if constexpr (requires { params.GetPlateCapacity(); }) {
            params.SetPlateCapacity(fields.Real(line, name, params.GetPlateCapacity(), kMagnitude));
            return true;
        }
        break;
    case kAnchor:
        if constexpr (requires { params.GetAnchorCapacity(); }) {
            params.SetAnchorCapacity(fields.Real(line, name, params.GetAnchorCapacity(), kMagnitude));
            return true;
        }
        break;
    case kBond:
        if constexpr (requires { params.GetBondStrength(); }) {
            params.SetBondStrength(fields.Real(line, name, params.GetBondStrength(), kMagnitude));
            return true;
        }
        break;
    case kIsPhysical:
        if constexpr (requires { params.IsPhysicalBondLength(); }) {
            params.SetPhysicalBondLength(fields.Flag(line, name, params.IsPhysicalBondLength()));
            return true;
        }
        break;
    case kBondPhysical:
        // Tests the flag's getter rather than the length's own, as WriteParams does, so the three
        // bond length keys are accepted or refused together.
        if constexpr (requires { params.IsPhysicalBondLength(); }) {
            params.SetBondLengthPhysical(fields.Real(line, name, params.GetBondLengthPhysical(), kLength));
            return true;
        }
        break;
    case kBondPercent:
        if constexpr (requires { params.IsPhysicalBondLength(); }) {
            params.SetBondLengthPercent(
                fields.Real(line, name, params.GetBondLengthPercent(), model_range::kPercent));
            return true;
        }
        break;
    case kUseShear:
        params.SetUseShearStrength(fields.Flag(line, name, params.IsUseShearStrength()));
        return true;
    case kShear:
        params.SetShearStrength(fields.Real(line, name, params.GetShearStrength(), kMagnitude));
        return true;
    case kEfficiency:
        if constexpr (kHasEfficiency<Params>) {
            params.SetEfficiencyFactor(fields.Flag(line, name, params.IsEfficiencyFactor()));
            return true;
        }
        break;
    // Only kMethod is left for this branch. A further key needs its own case, or its text would be
    // parsed as an efficiency method.
    default:
        if constexpr (kHasEfficiency<Params>) {
            params.SetEfficiencyMethod(CBoltTypeParams::ParseEfficiencyMethod(
                GetModelValueText(line, name, params.GetEfficiencyMethodName())));
            return true;
        }
        break;
    }
    // Reached only by way of a break, that is, when nothing was stored. ReadBoltProperty then
    // reports the key as unknown.
    return false;
}

// The format supplies everything after the key and has to hold exactly three %u, for red, green
// and blue in that order. With the shotcrete format, 255, 128 and 0 give "color: red: 255   green:
// 128   blue: 0".
std::string ColourLine(const char* key, const char* format, COLORREF colour)
{
    return std::string(key) + ": " + FormatText(format, RedOf(colour), GreenOf(colour), BlueOf(colour));
}

// "red", "green" and "blue" of one line, each taken to its lowest eight bits.
COLORREF ReadColour(const std::string& line)
{
    // The mask comes after the conversion to unsigned, so a number outside 0 to 255 wraps instead
    // of being refused: 300 becomes 44 and -1 becomes 255. The default given for a channel is 0.
    const auto channel = [&line](const char* key) {
        return static_cast<unsigned>(ReadModelInt(line, key, 0)) & 0xFFu;
    };
    return MakeColour(channel("red"), channel("green"), channel("blue"));
}

}  // namespace

// -- Bolt properties

void CModelFile::WriteBoltProperties(CModelTextWriter& out) const
{
    const CBoltPropertyList& properties = m_content.bolt_properties;
    out.SectionHeader("start bolt properties", true);
    out.Int(2, "num", properties.GetSize());
    for (int i = 0; i < properties.GetSize(); ++i) {
        // A copy, because VisitParams needs a non-const property and this method may not change
        // the document.
        CBoltProperty property = *properties.GetProperty(i);
        out.SectionHeader(FormatText("  bolt property %d", i + 1), true);
        out.Name(4, "name", property.GetName());
        out.Line("    " + ColourLine("colour", "  red: %u  green: %u   blue: %u", property.GetColour()));
        // This line alone tells which type is in force. Blocks for all the types in
        // kBoltTypesInFile follow it, so what was entered for another type is still there when the
        // user switches back after loading.
        out.Value(4, "type", CBoltProperty::GetTypeName(property.GetType(), false));
        for (const int type : kBoltTypesInFile) {
            // ReadBoltProperty builds its block keys and end lines from the same call with the
            // same false, which is what makes these headers findable.
            const std::string text = CBoltProperty::GetTypeName(type, false);
            out.SectionHeader("    " + text, true);
            VisitParams(property, type, [&out](const auto& params) { WriteParams(out, params); });
            out.SectionHeader("    end " + text, false);
        }
        out.SectionHeader(FormatText("  end bolt property %d", i + 1), true);
    }
    out.SectionHeader("end bolt properties", true);
}

bool CModelFile::ReadBoltProperties()
{
    CBoltPropertyList& properties = m_content.bolt_properties;
    // Has to come before SetSize(0), since the current size is passed as the fallback count.
    const int count = ReadCount("bolt properties", "num", properties.GetSize());
    // A new property depends on the unit system, so the project settings have to be in place
    // before this section is read.
    const CBoltProperty model(m_content.project_settings.GetUnitSystem().GetType());
    // The list is emptied and refilled with copies of the model, not just resized. A key missing
    // from a block therefore falls back on the model's value and not on that of a bolt from before
    // the load.
    properties.SetSize(0);
    for (int i = 0; i < count; ++i)
        properties.Add(model);
    // One flag for each announced property, set when its block turns up. An announced property
    // without a block keeps the model's values, and its flag stays false.
    m_blocks_read.bolt_properties.assign(static_cast<std::size_t>(count), false);
    std::string line;
    // Blocks are numbered from 1 in the file and from 0 in the list, hence n - 1. The count goes
    // in as the upper limit, on which the indexing relies. Blocks may come in any order, and a
    // second one with the same number is read over the first.
    for (int n; (n = m_reader.FindNumberedItem("bolt property", count, line, "end bolt properties")) > 0;) {
        m_blocks_read.bolt_properties[static_cast<std::size_t>(n - 1)] = true;
        ReadBoltProperty(*properties.GetProperty(n - 1), n);
    }
    CheckSectionEnd("bolt properties");
    return true;
}

void CModelFile::ReadBoltProperty(CBoltProperty& property, int number)
{
    // Built once, on the first call. Three fixed keys come first and the type names follow in the
    // order of kBoltTypesInFile, so a type's key is its index there plus 3.
    static const std::vector<std::string> kKeys = [] {
        std::vector<std::string> keys{"name", "type", "colour"};
        for (const int type : kBoltTypesInFile)
            keys.push_back(CBoltProperty::GetTypeName(type, false));
        return keys;
    }();
    const std::string terminator = FormatText("end bolt property %d", number);
    std::string line;
    for (int key; (key = m_reader.FindSection(kKeys, line, terminator)) >= 0;) {
        if (key == 0) {
            property.SetName(Fields().Text(GetModelValueText(line, "name", property.GetName()), "name"));
        } else if (key == 1) {
            // Fixes the middle argument, so the parser takes just the text and the found flag that
            // Code hands it. The false has to match the one used when the type was written.
            const auto parse = [](const std::string& text, bool* found) {
                return CBoltProperty::ParseTypeName(text, false, found);
            };
            const int current = property.GetType();
            property.SetType(Fields().Code(line, "type", current, parse, CBoltProperty::GetTypeName(current, false)));
        } else if (key == 2) {
            property.SetColour(ReadColour(line));
        } else {
            // For the cable bolt block the key is 5, and 5 - 3 gives entry 2, kBoltCableBolt. The
            // block fills that type's set even when the property is of another type.
            const int type = kBoltTypesInFile[key - 3];
            const std::string blockEnd = "end " + kKeys[static_cast<std::size_t>(key)];
            for (int param; (param = m_reader.FindSection(kBoltParamKeys, line, blockEnd)) >= 0;) {
                // VisitParams returns nothing, so the answer of ReadParamKey comes out through
                // this captured variable.
                bool taken = false;
                VisitParams(property, type,
                            [&](auto& params) { taken = ReadParamKey(Fields(), params, param, line); });
                // FindSection has already accepted the key, because it is in the shared list, so a
                // key foreign to this type has to be reported from here.
                if (!taken)
                    m_reader.NoteUnknownKey();
            }
        }
    }
}

// -- User-defined bolt force diagrams

void CModelFile::WriteForceDiagrams(CModelTextWriter& out) const
{
    const CBoltForceDiagramArray diagrams = m_content.bolt_properties.GetForceDiagrams();
    out.SectionHeader("start user bfd", true);
    out.Int(2, "num", static_cast<int>(diagrams.size()));
    for (std::size_t i = 0; i < diagrams.size(); ++i) {
        const CBoltForceDiagram& diagram = diagrams[i];
        out.SectionHeader(FormatText("  bolt force diagram %zu", i + 1), true);
        out.Name(4, "name", diagram.name);
        // Has to stand directly before the points: ReadForceDiagram takes the lines after it as
        // points by position, without looking for a key.
        out.Int(4, "num points", static_cast<int>(diagram.points.size()));
        // Points count from 0, unlike the diagrams. The reader makes the same label from its own
        // counter, so the numbers have to rise without gaps.
        for (std::size_t k = 0; k < diagram.points.size(); ++k)
            out.Line(FormatText("      bfd pt %zu:\t", k) + FormatModelPoint(diagram.points[k], true));
        out.SectionHeader(FormatText("  end bolt force diagram %zu", i + 1), true);
    }
    out.SectionHeader("end user bfd", true);
}

bool CModelFile::ReadForceDiagrams()
{
    const int count = ReadCount("user bfd", "num", m_content.bolt_properties.GetForceDiagramCount());
    // The diagrams are collected in an array of their own and handed over in one go after the
    // loop, replacing the former ones. A diagram that is announced but has no block stays empty in
    // its place.
    CBoltForceDiagramArray diagrams(static_cast<std::size_t>(count));
    m_blocks_read.force_diagrams.assign(static_cast<std::size_t>(count), false);
    std::string line;
    for (int n; (n = m_reader.FindNumberedItem("bolt force diagram", count, line, "end user bfd")) > 0;) {
        m_blocks_read.force_diagrams[static_cast<std::size_t>(n - 1)] = true;
        ReadForceDiagram(diagrams[static_cast<std::size_t>(n - 1)], n);
    }
    CheckSectionEnd("user bfd");
    m_content.bolt_properties.SetForceDiagrams(diagrams);
    return true;
}

// The point lines follow "num points" by position. A line that is not the
// expected point ends the list there and is read again as a line of the
// diagram, so a wrong count cannot swallow the diagram's end line.
void CModelFile::ReadForceDiagram(CBoltForceDiagram& diagram, int number)
{
    static const std::vector<std::string> kKeys{"name", "num points"};
    const std::string terminator = FormatText("end bolt force diagram %d", number);
    std::string line;
    for (int key; (key = m_reader.FindSection(kKeys, line, terminator)) >= 0;) {
        if (key == 0) {
            diagram.name = Fields().Text(GetModelValueText(line, "name", diagram.name), "name");
            continue;
        }
        const int announced = Fields().Int(line, "num points", 0);
        // Limits the loop to the lines that are left, so a huge count ends with the file and
        // NextLine has a line to give each time it is dereferenced. The cap at INT_MAX keeps the
        // cast to int from overflowing.
        const auto room = static_cast<int>(std::min<std::size_t>(m_reader.GetRemainingLines(), INT_MAX));
        // A second "num points" line in the same diagram starts the list afresh instead of adding
        // to it.
        diagram.points.clear();
        for (int k = 0; k < announced && k < room; ++k) {
            const auto pointLine = m_reader.NextLine();
            // The label has to carry the expected number. With 5 announced and points 0 to 2
            // present, the pass with k = 3 meets the end line, gets no point and puts the line
            // back. FindSection then finds its terminator, and three points are kept.
            const auto point = ParseModelPoint2D(GetModelValueText(*pointLine, FormatText("bfd pt %d", k)));
            if (!point) {
                m_reader.UnreadLine();
                break;
            }
            diagram.points.push_back(*point);
        }
        // Covers a short list as well as a negative count: for -2 the loop does not run, and 0
        // points differ from -2. The points that were read are kept in either case.
        if (static_cast<int>(diagram.points.size()) != announced)
            m_repairs.Add(FormatText("bolt force diagram %d: %d points announced, %zu read", number, announced,
                                     diagram.points.size()));
    }
}

// -- Shotcrete properties

void CModelFile::WriteShotcreteProperties(CModelTextWriter& out) const
{
    const CShotcretePropertyList& properties = m_content.shotcrete_properties;
    out.SectionHeader("start shotcrete properties", true);
    out.Int(2, "num", properties.GetSize());
    for (int i = 0; i < properties.GetSize(); ++i) {
        const CShotcreteProperty& property = *properties.GetProperty(i);
        out.SectionHeader(FormatText("  start shotcrete %d", i + 1), true);
        out.Name(4, "name", property.GetName());
        // The key is "color" here but "colour" for bolts, and the spacing differs as well. Each
        // reader looks for its own spelling, so the two cannot be made alike on one side only.
        out.Line("    " + ColourLine("color", "red: %u   green: %u   blue: %u", property.GetColour()));
        out.Real(4, "strength", property.GetShearStrength());
        out.Real(4, "unit weight", property.GetUnitWeight());
        out.Real(4, "thickness", property.GetThickness());
        out.SectionHeader(FormatText("  end shotcrete %d", i + 1), false);
    }
    out.SectionHeader("end shotcrete properties", true);
}

bool CModelFile::ReadShotcreteProperties()
{
    CShotcretePropertyList& properties = m_content.shotcrete_properties;
    // The fallback count is 0, where the bolt properties pass their current size.
    const int count = ReadCount("shotcrete properties", "num", 0);
    // As with the bolts, the unit system has to be known by now, because new entries are made for
    // it.
    properties.SetSize(count, m_content.project_settings.GetUnitSystem().GetType());
    std::string line;
    for (int n; (n = m_reader.FindNumberedItem("start shotcrete", count, line, "end shotcrete properties")) > 0;)
        ReadShotcreteProperty(*properties.GetProperty(n - 1), n);
    CheckSectionEnd("shotcrete properties");
    return true;
}

void CModelFile::ReadShotcreteProperty(CShotcreteProperty& property, int number)
{
    // The positions are the case numbers below; "thickness", at 4, is handled by the default
    // branch, so a new key needs a case of its own.
    static const std::vector<std::string> kKeys{"name", "color", "strength", "unit weight", "thickness"};
    const std::string terminator = FormatText("end shotcrete %d", number);
    std::string line;
    for (int key; (key = m_reader.FindSection(kKeys, line, terminator)) >= 0;) {
        switch (key) {
        case 0:
            property.SetName(Fields().Text(GetModelValueText(line, "name", property.GetName()), "name"));
            break;
        case 1:
            property.SetColour(ReadColour(line));
            break;
        case 2:
            property.SetShearStrength(
                Fields().Real(line, "strength", property.GetShearStrength(), model_range::kMagnitude,
                              UnitText(EModelUnit::Stress)));
            break;
        case 3:
            property.SetUnitWeight(
                Fields().Real(line, "unit weight", property.GetUnitWeight(), model_range::kMagnitude,
                              UnitText(EModelUnit::UnitWeight)));
            break;
        default:
            // Thickness is labelled with the small length unit, not with the length unit that the
            // tunnel length uses.
            property.SetThickness(
                Fields().Real(line, "thickness", property.GetThickness(), model_range::kMagnitude,
                              UnitText(EModelUnit::SmallLength)));
            break;
        }
    }
}
