/*
 * Builds a wedge's text from a mask of item bits. A table pairs each item bit with a producer;
 * GetLabel walks it in label order, calls the producers whose bits are set with one shared
 * context, and joins the strings they return. A producer returns an empty list when its value is
 * unset or does not apply, so no stray separator is left. WriteReportItems calls GetLabel with one
 * item bit at a time, in report order, and writes each text that is not empty as its own line. The
 * failure mode decides which joints are named and which sliding items appear.
 */
#include "document/scene/wedge_display.h"

#include "foundation/report/report_section.h"
#include "foundation/settings/display_options.h"
#include "foundation/text/number_format.h"
#include "foundation/units/unit_system.h"
#include "model/joint_set_list.h"
#include "model/scale_data_type.h"

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// The one failure mode for which Slides() is false; it suppresses the direction, trend and plunge,
// normal force and shear strength items.
constexpr int kModeStable = 1;

// What the item producers share while one label is built.
struct LabelContext {
    // These are references into the wedge and the arguments of GetLabel, so a context must not be
    // kept beyond the call that made it.
    const CWedgeDisplay& wedge;
    const CWedgeResult& result;
    const CUnitSystem& units;
    const CJointSetList& joints;
    const CDecimalPlaces& decimals;
    bool long_captions;

    // The blank before the unit is added here, so callers pass the bare unit label. The joined
    // text is a named local because FormatLabelledValue takes a plain character pointer, which
    // must stay valid during the call.
    std::string Value(int quantity, const std::string& label, double value, const std::string& unit) const
    {
        const std::string text = " " + unit;
        return decimals.FormatLabelledValue(quantity, label, value, text.c_str());
    }
    std::string Caption(const char* long_form, const char* short_form) const
    {
        return long_captions ? long_form : short_form;
    }
    std::string WedgePrefix() const { return long_captions ? "Wedge " : ""; }
    // The item of a value with its unit; none while the value is unset.
    std::vector<std::string> Measured(int quantity, const std::string& label, double value,
                                      const std::string& unit) const
    {
        // Only the exact value DBL_MAX counts as unset; a value of 0 is still printed.
        if (value == DBL_MAX)
            return {};
        return {Value(quantity, label, value, unit)};
    }
    std::vector<std::string> Force(const std::string& label, double value) const
    {
        return Measured(kQuantityForce, label, value, units.GetForceLabel(kUnitFormShort));
    }
    // Tests only for "not stable". A mode outside 3 to 8, such as 2, therefore counts as sliding
    // although GetSlidingJoints names no joint for it.
    bool Slides() const { return result.failure_mode != kModeStable; }
};

using Items = std::vector<std::string>;

Items One(std::string text)
{
    return Items{std::move(text)};
}

// "Caption: 1) v unit,  2) v unit" for the joints with a value; nothing at
// all when no joint has one.
Items JointValueList(const LabelContext& c, const char* caption, const std::array<double, 3>& values, int quantity,
                     const std::string& unit)
{
    std::string parts;
    for (int j = 0; j < 3; ++j) {
        if (values[j] == DBL_MAX)
            continue;
        // The comma depends on what has been printed, not on j: with the first value unset and the
        // other two set, the list starts at the second joint without a leading comma.
        if (!parts.empty())
            parts += ",  ";
        // Two different bases meet here: GetSelectedJoint takes a position from 1 to 3 and returns
        // an index that is shown one higher. For j = 0 it is asked for position 1, and a returned
        // index of 4 prints as "5) ".
        const std::string joint = std::to_string(c.joints.GetSelectedJoint(j + 1) + 1) + ") ";
        parts += joint + FormatLabelledNumber(c.decimals.GetDecimals(quantity), values[j], "", nullptr) + " " + unit;
    }
    // The caption is added last, so a list in which each value is unset yields no item rather than
    // a bare caption.
    return parts.empty() ? Items{} : One(caption + parts);
}

std::string FormatSafetyFactor(const LabelContext& c)
{
    const std::string caption = c.Caption("Factor of Safety: ", "FS: ");
    const double fs = c.result.factor_of_safety;
    // An unset factor still produces an item, unlike the values that go through Measured: "FS:
    // stable" in the stable mode and "FS: very high" in the others, with short captions.
    if (fs == DBL_MAX)
        return caption + (c.result.failure_mode == kModeStable ? "stable" : "very high");
    return c.decimals.FormatLabelledValue(kQuantitySafetyFactor, caption, fs, nullptr);
}

Items SlidingJointItems(const LabelContext& c)
{
    const auto [first, second] = CWedgeDisplay::GetSlidingJoints(c.result.failure_mode);
    const std::string format = c.decimals.GetFormat(kQuantityOrientation);
    Items items;
    // Unused places hold -1 and are skipped: mode 4 gives {2, -1} and one item, mode 6 gives {1,
    // 2} and two. The blank at the end of each item keeps two joints apart in the report, where
    // GetLabel is called with an empty separator.
    for (int j : {first, second})
        if (j > 0)
            items.push_back("Joint " + c.joints.FormatSelectedJoint(j, ": ", format) + " ");
    return items;
}

Items DirectionItem(const LabelContext& c)
{
    const CPoint3D& d = c.result.GetPointSet(true).points[CWedgePointSet::kSlidingDirection];
    // One unset coordinate is enough to drop the whole item, since a partly set triple would print
    // DBL_MAX as a component.
    if (!c.Slides() || d.x == DBL_MAX || d.y == DBL_MAX || d.z == DBL_MAX)
        return {};
    const std::string caption = c.Caption("Sliding Direction (East, North, Up): ", "Sliding Direction (E,N,U): ");
    return One(caption + FormatTriple(c.decimals.GetFormat(kQuantityLength), d));
}

Items TrendPlungeItem(const LabelContext& c)
{
    if (!c.Slides())
        return {};
    return One("Sliding Direction (trend, plunge): " + c.decimals.FormatValue(kQuantityOrientation, c.result.sliding_trend) +
               ", " + c.decimals.FormatValue(kQuantityOrientation, c.result.sliding_plunge));
}

// One row of the label table: the bit that requests an item and the function that makes it. The
// function may return no string, one or several, and GetLabel puts the separator between them as
// between separate items.
struct LabelItem {
    int bit;
    std::function<Items(const LabelContext&)> make;
};

// The label's items in label order.
const std::vector<LabelItem>& LabelItems()
{
    // Built on the first call and kept for the rest of the process. The producers capture nothing
    // and take their data from the context, so the one table serves every wedge. Moving a row
    // changes the order in labels but not in the report, which follows WedgeReportOrder().
    static const std::vector<LabelItem> items = {
        {kWedgeInfoSafetyFactor, [](const LabelContext& c) { return One(FormatSafetyFactor(c)); }},
        {kWedgeInfoVolume,
         [](const LabelContext& c) {
             return c.Measured(kQuantityVolume, c.WedgePrefix() + "Volume: ", c.result.volume, c.units.GetVolumeLabel());
         }},
        {kWedgeInfoWeight,
         [](const LabelContext& c) {
             return c.Measured(kQuantityWeight, c.WedgePrefix() + "Weight: ", c.result.weight,
                               c.units.GetLongForceLabel());
         }},
        {kWedgeInfoZLength,
         [](const LabelContext& c) {
             // An end wedge's footprint lies across the axis: it has no
             // length along it, and a "z-Length: 0" would misread as a size.
             if (c.wedge.IsEndWedge())
                 return Items{};
             return c.Measured(kQuantityLength, c.WedgePrefix() + "z-Length: ", c.result.axial_length,
                               c.units.GetLengthLabel());
         }},
        {kWedgeInfoFaceArea,
         [](const LabelContext& c) {
             return c.Measured(kQuantityArea, "Excavation Face Area: ", c.result.excavation_face_area,
                               c.units.GetAreaLabel());
         }},
        {kWedgeInfoResistingForce,
         [](const LabelContext& c) { return c.Force("Resisting Force: ", c.result.resisting_force); }},
        {kWedgeInfoDrivingForce, [](const LabelContext& c) { return c.Force("Driving Force: ", c.result.driving_force); }},
        {kWedgeInfoShearForce, [](const LabelContext& c) { return c.Force("Shear Force: ", c.result.shear_force); }},
        {kWedgeInfoApexHeight,
         [](const LabelContext& c) {
             return c.Measured(kQuantityLength, "Apex Height: ", c.result.apex_height, c.units.GetLengthLabel());
         }},
        {kWedgeInfoApexAngle,
         [](const LabelContext& c) {
             return c.Measured(kQuantityAngle, "Apex Angle: ", c.wedge.GetApexAngle(), "degrees");
         }},
        // An unset pressure was not asked for in this analysis; printing
        // DBL_MAX would read as a huge pressure.
        {kWedgeInfoSupportPressure,
         [](const LabelContext& c) {
             return c.Measured(kQuantityForce, "Support Pressure: ", c.result.support_pressure,
                               c.units.GetStressLabel(kUnitFormShort));
         }},
        {kWedgeInfoScaling,
         [](const LabelContext& c) {
             return One(c.decimals.FormatLabelledValue(kQuantityScaling, "Scaling Parameter: ", c.result.scale_factor,
                                                       nullptr));
         }},
        {kWedgeInfoScaledBy,
         [](const LabelContext& c) {
             // A scaled_by of -1 means that no scaling was applied; it must be caught before the
             // label lookup, which takes the value as a scale data type.
             if (c.result.scaled_by == -1)
                 return One("Scaled by: NOT scaled");
             return One("Scaled by: " + GetScaleDataTypeLabel(c.result.scaled_by, c.joints,
                                                              c.decimals.GetFormat(kQuantityOrientation)));
         }},
        {kWedgeInfoJointCodes,
         [](const LabelContext& c) {
             return One(c.Caption("Joint Codes (lower half-space = 1): ", "Joint Codes: ") + c.result.joint_codes);
         }},
        {kWedgeInfoSlidingMode,
         [](const LabelContext& c) {
             // GetSlidingModeText asks for the short form, hence the negation of the long caption
             // flag.
             return One(c.Caption("Sliding Mode: ", "Mode: ") + c.wedge.GetSlidingModeText(c.joints, !c.long_captions));
         }},
        {kWedgeInfoSlidingJoints, SlidingJointItems},
        {kWedgeInfoDirectionENU, DirectionItem},
        {kWedgeInfoTrendPlunge, TrendPlungeItem},
        {kWedgeInfoNormalForces,
         [](const LabelContext& c) {
             // Left out for a stable wedge even when values are stored. The joint areas,
             // persistences and trace lengths below have no such test and depend only on their
             // values being set.
             return c.Slides() ? JointValueList(c, "Joint Normal Forces: ", c.result.joint_normal_forces,
                                                kQuantityForce, c.units.GetForceLabel(kUnitFormShort))
                               : Items{};
         }},
        {kWedgeInfoShearStrengths,
         [](const LabelContext& c) {
             return c.Slides() ? JointValueList(c, "Joint Shear Strengths: ", c.result.joint_shear_strengths,
                                                kQuantityForce, c.units.GetForceLabel(kUnitFormShort))
                               : Items{};
         }},
        {kWedgeInfoJointAreas,
         [](const LabelContext& c) {
             return JointValueList(c, "Joint Areas: ", c.result.joint_areas, kQuantityArea, c.units.GetAreaLabel());
         }},
        {kWedgeInfoPersistence,
         [](const LabelContext& c) {
             return JointValueList(c, "Joint Persistence: ", c.result.joint_persistences, kQuantityLength,
                                   c.units.GetLengthLabel());
         }},
        {kWedgeInfoTraceLengths,
         [](const LabelContext& c) {
             return JointValueList(c, "Joint Trace Lengths: ", c.result.joint_trace_lengths, kQuantityLength,
                                   c.units.GetLengthLabel());
         }},
    };
    return items;
}

std::string NameItem(const CWedgeDisplay& wedge)
{
    char number[32];
    // The longest int takes 11 characters, so the text fits the buffer with room to spare. Number
    // 3 at "Roof" gives "Roof wedge [3]".
    std::snprintf(number, sizeof number, "wedge [%d]", wedge.GetNumber());
    return wedge.GetLocationName() + " " + number;
}

}  // namespace

std::string CWedgeDisplay::GetLabel(int bits, const CUnitSystem& units, const CJointSetList& joints,
                                    const std::string& separator, const CDisplayOptions& options) const
{
    std::string text;
    const auto append = [&](const std::string& item) {
        // Putting the separator in front of each item but the first means that none trails,
        // however many producers return nothing.
        if (!text.empty())
            text += separator;
        text += item;
    };
    // The name is handled outside the table because it also applies to a wedge that is not formed.
    // Such a wedge returns here with its name alone, or with an empty string when the name was not
    // requested.
    if (bits & kWedgeInfoName)
        append(NameItem(*this));
    if (!IsFormed())
        return text;

    // The long caption bit is a modifier carried in the same mask as the items; it has no row in
    // the table and prints nothing by itself.
    const LabelContext context{*this, m_result, units, joints, options.m_decimal_places,
                               (bits & kWedgeInfoLongCaptions) != 0};
    for (const LabelItem& item : LabelItems())
        if (bits & item.bit)
            for (const std::string& part : item.make(context))
                append(part);
    return text;
}

void CWedgeDisplay::WriteReportItems(CReportSection& section, int bits, const CUnitSystem& units,
                                     const CJointSetList& joints, const CDisplayOptions& options) const
{
    for (int bit : WedgeReportOrder()) {
        if (!(bits & bit))
            continue;
        // The long caption bit is added for each item, so the report has long captions whatever
        // the caller's mask says.
        const std::string text = GetLabel(bit | kWedgeInfoLongCaptions, units, joints, "", options);
        // Unset values and wedges that are not formed give an empty text, which would otherwise
        // leave blank lines in the report.
        if (!text.empty())
            section.AddLine(kReportFormatText, text);
    }
}

// Modes 3 to 5 slide on one joint and modes 6 to 8 on two. The numbers are positions 1 to 3 in the
// joint selection, not indices in the joint list, and -1 marks an unused place: mode 7 gives {1,
// 3}. Other modes give -1 twice, which callers must test before looking a joint up.
std::pair<int, int> CWedgeDisplay::GetSlidingJoints(int failure_mode)
{
    switch (failure_mode) {
    case 3: return {1, -1};
    case 4: return {2, -1};
    case 5: return {3, -1};
    case 6: return {1, 2};
    case 7: return {1, 3};
    case 8: return {2, 3};
    default: return {-1, -1};
    }
}

// The joints are named by their numbers in the joint list, not by the
// letters A-C under which the analysis took them.
std::string CWedgeDisplay::GetSlidingModeText(const CJointSetList& joints, bool short_form) const
{
    const int mode = m_result.failure_mode;
    const auto [first, second] = GetSlidingJoints(mode);
    // Without a sliding joint there is no number to show, so the text is the general name of the
    // mode.
    if (first < 0)
        return GetFailureModeName(mode, short_form);
    char text[96];
    const int a = joints.GetSelectedJoint(first) + 1;
    if (second < 0) {
        std::snprintf(text, sizeof text, "sliding on joint %d", a);
        return (short_form ? "" : "wedge ") + std::string(text);
    }
    // In mode 7, with selected positions 1 and 3 at list indices 0 and 4, the short form is
    // "sliding on joints 1 and 5" and the long form "wedge sliding along line of intersection of
    // joints 1 and 5".
    std::snprintf(text, sizeof text, "joints %d and %d", a, joints.GetSelectedJoint(second) + 1);
    return (short_form ? "sliding on " : "wedge sliding along line of intersection of ") + std::string(text);
}
