/*
 * Handles settings around the model: warnings about inclined tunnels, the largest face ratio, the
 * info viewer's section filter, the stress contour type and the option providers. An
 * inclined-tunnel warning passes two gates, a flag held by the host and then a registry value that
 * the dialog's result can set. The filter is one static list, so every document in the process
 * reads and replaces the same one. Of these changes, only the contour type is recorded as an undo
 * step.
 */
#include <cmath>

#include "document/document_host.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "foundation/registry/registry_key.h"
#include "foundation/settings/field_stress_names.h"

namespace {

// Compared with the plunge's absolute value: 0.5 and -0.5 still count as horizontal, 0.6 does not.
constexpr double kInclinedPlunge = 0.5;

struct InfoViewerSection {
    const char* caption;
    int id;
};

constexpr InfoViewerSection kInfoViewerSections[] = {
    {"Title", 0},
    {"Document Name", 1},
    {"Project Settings", 2},
    {"General Input Data", 3},
    {"Seismic Force", 4},
    {"Scale Wedges Settings", 5},
    {"Joint Orientations", 6},
    {"Joint Properties", 7},
    {"Bolt Properties", 8},
    {"Shotcrete Properties", 9},
    {"Support Summary", 10},
    {"Wedge Information", 11},
};

} // namespace

// Returns true when the dialog was shown, whatever its answer, and false when the stored value
// suppressed it.
bool CTeskraDoc::ShowWarningOnce(const std::string& value_name, int help_id, const std::string& message)
{
    CRegistryKey reader;
    if (reader.OpenKey(kWarningsRegistryKey, false) && reader.ReadBool(value_name, 0) != 0)
        return false;
    if (m_host.ShowWarningDialog(message, help_id)) {
        // A key that cannot be made only means the warning comes again next run.
        CRegistryKey writer;
        if (writer.OpenKey(kWarningsRegistryKey, true))
            writer.WriteBool(value_name, 1);
    }
    return true;
}

void CTeskraDoc::CheckInclinedTunnelWarnings()
{
    // The negated test also returns for a NaN plunge.
    if (!(std::fabs(m_content.project_settings.GetPlunge()) > kInclinedPlunge))
        return;
    bool& water_warned = m_host.ElevationWaterWarned();
    if (!water_warned) {
        const CJointPropertyList& properties = m_content.joint_properties;
        for (int i = 0; i < properties.GetSize(); ++i) {
            const CJointProperty& property = *properties.GetProperty(i);
            if (property.IsGravityWaterPressure() && m_content.joint_sets.IsJointPropertyUsed(property.GetName())) {
                ShowWarningOnce("DoNotShowElevationWater", 10060,
                                "Elevation option for water pressure, in Joint Properties\n"
                                "should only be used for horizontal tunnels\n(ie. with plunge = zero)");
                // Set even if the registry kept the dialog away, so later checks skip the loop.
                water_warned = true;
                break;
            }
        }
    }
    bool& gravity_warned = m_host.GravityStressWarned();
    if (!gravity_warned && m_content.field_stress.GetStressType() == kStressTypeGravitational) {
        ShowWarningOnce("DoNotShowGravityFieldStress", 10061,
                        "Gravitational Field Stress should only be used for\n"
                        "horizontal tunnels (ie. with plunge = zero)");
        gravity_warned = true;
    }
}

void CTeskraDoc::UpdateMaxFaceRatio(double ratio)
{
    // The first ratio is taken whatever its value; 0.4, then 0.3, then 0.7 leaves 0.7.
    if (!m_max_face_ratio || ratio > *m_max_face_ratio)
        m_max_face_ratio = ratio;
}

CInfoFilterList& CTeskraDoc::GetInfoViewerFilter()
{
    static CInfoFilterList list;
    return list;
}

void CTeskraDoc::RegisterInfoViewerSections()
{
    CInfoFilterList& list = GetInfoViewerFilter();
    // A filled list is left alone, so a later call does not undo choices made in it.
    if (list.GetSize() > 0)
        return;
    for (const InfoViewerSection& section : kInfoViewerSections)
        list.Add(CInfoFilterItem(section.caption, section.id, true, true));
    list.SetRegistryKey(kInfoViewerFilterKey);
    list.Exchange(false);
}

void CTeskraDoc::SetInfoViewerFilter(const CInfoFilterList& list)
{
    GetInfoViewerFilter() = list;
    MarkInfoViewersDirty();
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::SetStressContourType(int type)
{
    const std::string name = FieldStressContourName(type);
    // A type without a name is refused before anything changes, so no step is recorded.
    if (name.empty())
        return;
    m_content.field_stress.SetContourDataType(type);
    RecordUndoableAction("Set contours to: " + name);
}

void CTeskraDoc::ApplyOptionProviders() { m_database.ApplyOptions(m_option_providers); }
