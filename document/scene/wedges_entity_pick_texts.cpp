/*
 * Turns the result of the last 3D pick into the text of a tip. It reads the picked-item fields
 * that Pick3D leaves behind and takes the first case that applies. Without a picked wedge that is
 * the shotcrete on the opening, then a bolt; with one it is shotcrete, stress, joint and finally
 * the wedge label.
 */
#include "document/scene/wedge_scene_host.h"
#include "document/scene/wedges_entity.h"
#include "drawing/pick3d.h"
#include "foundation/settings/display_options.h"
#include "foundation/settings/field_stress_names.h"
#include "foundation/settings/field_stress_settings.h"
#include "foundation/settings/project_settings.h"
#include "model/bolt_property_list.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"
#include "model/shotcrete_property.h"

namespace {

const char* const kSeparator = "\n";
constexpr int kBoltPropertiesBit = 8;

}  // namespace

// What the tip of a picked item says; it is added to the text, except that a
// stress reading replaces it.
void CEnt_Wedges::GetPickStatusText(const CPick3D& pick, std::string& text) const
{
    const CDisplayOptions& options = GetDisplayOptions();
    const CUnitSystem& units = Units();
    if (m_picked_wedge == -1) {
        // An opening without a shotcrete property falls through to the bolt test. The opening pick
        // has cleared the bolt, so the text then stays as it came.
        if (m_picked_opening_face == 0) {
            if (const CShotcreteProperty* shotcrete = GetShotcreteLayerProperty(m_picked_opening_shotcrete)) {
                text += shotcrete->GetToolTipText(units, pick.data_tip_mode);
                return;
            }
        }
        if (m_picked_bolt == nullptr)
            return;
        const bool long_form = options.m_bolt_force_diagram != 0 || options.m_bolt_force_colouring != 0;
        const int flags = GetBoltDataFilterFlags();
        const bool installed = m_picked_bolt->GetType() == CBoltModel::kDisplayOnlyType;
        // A display-only bolt gets its property name whatever the filter says, and nothing more.
        // Other bolts get the name when bit 8 is set and no force display is on, then go on to the
        // full text: flags of 12 pass, as 12 & 8 is 8, while flags of 4 do not.
        if (installed || ((flags & kBoltPropertiesBit) != 0 && !long_form)) {
            const CBoltProperty* property =
                m_host->GetBoltProperties().GetProperty(m_picked_bolt->GetBoltPropertyIndex());
            text += kSeparator;
            // A missing property leaves the name blank but keeps the heading.
            text += "Bolt Properties: " + (property != nullptr ? property->GetName() : std::string());
            if (installed)
                return;
        }
        // DBL_MAX stands for no position along the bolt, so the picked fraction is passed on just
        // when forces are drawn or coloured.
        m_picked_bolt->GetInfoText(text, flags, units, options.m_decimal_places, long_form ? m_picked_bolt_position : DBL_MAX);
        return;
    }

    if (const CShotcreteProperty* shotcrete = GetShotcreteLayerProperty(m_picked_wedge_shotcrete)) {
        text += shotcrete->GetToolTipText(units, pick.data_tip_mode);
        return;
    }
    if (HasStressContours()) {
        // The assignment drops the incoming text, so an excavation face, cleared just below, ends
        // with an empty tip.
        text = FieldStressContourName(m_host->GetFieldStressSettings().GetContourDataType());
        if (m_picked_owner_code == kExcavationFacePolygon) {
            text.clear();
            return;
        }
        // DBL_MAX marks a face without a stress value; the slot number then decides which reason
        // is given.
        if (m_picked_stress == DBL_MAX) {
            text += m_picked_wedge < kPerimeterSlotCount ? ": No Data  (too close to excavation)"
                                                         : ": No Data  (field stress does not effect end wedges)";
            return;
        }
        const std::string unit = " " + units.GetStressLabel(kUnitFormShort);
        text += options.m_decimal_places.FormatLabelledValue(kQuantityForce, ": ", m_picked_stress, unit.c_str());
        return;
    }
    if (options.GetColourByJoint()) {
        if (m_picked_owner_code == kExcavationFacePolygon) {
            text += "Excavation Face";
            return;
        }
        std::string property_name;
        // This call must come before the property lookup, which searches by the property_name
        // handed to it here.
        text += m_host->GetJointSetList().GetSelectedJointTooltip(
            m_picked_owner_code, property_name, options.m_decimal_places.GetFormat(kQuantityOrientation));
        const CJointPropertyList& properties = m_host->GetJointProperties();
        if (const CJointProperty* property = properties.GetProperty(properties.FindByName(property_name)))
            text += "\n\n" + property->GetTooltipText(pick.data_tip_mode, units);
        return;
    }
    // The name flag is added to the user's filter so that the label is asked for the wedge name
    // even when the filter leaves it out.
    text += m_wedges[static_cast<std::size_t>(m_picked_wedge)]->GetLabel(
        GetWedgeDataFilterFlags() | kWedgeInfoName, units, m_host->GetJointSetList(), kSeparator, options);
}
