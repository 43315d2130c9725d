// What a DOS input file leaves out: each input that a read of the written
// file would not give back is named in the warnings.

#include "document/dos_input_file.h"
#include "foundation/settings/project_settings.h"
#include "model/joint_property_list.h"
#include "model/joint_set_list.h"

namespace {

// The unit system a reader gives the written file: the format knows only
// metric and imperial.
int SystemReadBack(const CProjectSettings& project)
{
    // Any system that is not metric reads back as 3. These are unit system types, not the code in
    // the file's last data line, where WriteProperties writes 1 or 2 from the same metric test.
    return project.GetUnitSystem().IsMetric() ? 1 : 3;
}

bool SameWaterPressure(const CJointProperty& a, const CJointProperty& b)
{
    // Two different kinds of pressure never count as equal, whatever their numbers.
    if (a.IsGravityWaterPressure() != b.IsGravityWaterPressure())
        return false;
    // Only the value in use is compared, so a different constant pressure left on two gravity
    // joints raises no warning.
    if (a.IsGravityWaterPressure())
        return a.GetGroundWaterElevation() == b.GetGroundWaterElevation();
    return a.GetConstantWaterPressure() == b.GetConstantWaterPressure();
}

}  // namespace

void CDosInputFile::NoteProjectLosses()
{
    // Fresh settings in the file's unit system stand for what a reader ends up with: the fields
    // compared below have no place in the file, so only a value that differs from its default is
    // lost.
    CProjectSettings read_back;
    read_back.SetUnitSystem(SystemReadBack(*m_project), true);
    if (m_project->GetTunnelLength() != read_back.GetTunnelLength())
        AddWarning("Tunnel length not supported", "1)Tunnel Length");
    if (m_project->GetDesignFactorOfSafety() != read_back.GetDesignFactorOfSafety())
        AddWarning("Design factor of safety not supported", "1)Design Factor of Safety");
    if (m_project->GetComputeEndWedges() != read_back.GetComputeEndWedges())
        AddWarning("End wedge setting not supported", "1)Compute End Wedges");
    if (m_project->GetWaterUnitWeight() != read_back.GetWaterUnitWeight())
        AddWarning("Unit weight of water not supported", "1)Unit Weights");
}

void CDosInputFile::NoteJointLosses()
{
    if (m_joint_sets->GetSize() > 3)
        AddWarning("Joint sets beyond the three selected ones not supported", "1)Joint Sets");
    // Slots count from 1 and the array from 0. The comparisons after the loop dereference all
    // three entries, so the loop leaves the method as soon as one cannot be filled.
    const CJointProperty* selected[3] = {};
    for (int slot = 1; slot <= 3; ++slot) {
        const CJointSet* set = m_joint_sets->GetJointSet(m_joint_sets->GetSelectedJoint(slot));
        if (!set) {
            // WritePlanes puts a default set in such a slot. One note covers all slots.
            AddWarning("Joint set selection not valid, default joints written", "1)Joint Sets");
            return;
        }
        selected[slot - 1] = m_joint_properties->GetProperty(
            m_joint_properties->FindByNameOrFirst(set->GetJointPropertyName()));
        if (!selected[slot - 1])
            return;
    }
    // The file holds a single pressure, taken from the first joint, so comparing the other two
    // with that one is enough: constants of 2, 2 and 5 fail on the second test.
    if (!SameWaterPressure(*selected[0], *selected[1]) || !SameWaterPressure(*selected[0], *selected[2]))
        AddWarning("Water pressure differing between joints not supported", "1)Water Pressure");
    const CJointProperty defaults;
    for (const CJointProperty* property : selected) {
        if (property->GetWaviness() != defaults.GetWaviness() ||
            property->GetTensileStrength() != defaults.GetTensileStrength()) {
            // Leaving at the first property that differs keeps the note from appearing up to three
            // times.
            AddWarning("Joint waviness and tensile strength not supported", "1)Joint Strengths");
            return;
        }
    }
}

void CDosInputFile::NoteOtherInputs()
{
    if (m_other_inputs.support_installed)
        AddWarning("Support not supported", "1)Bolts 2)Shotcrete 3)Support Pressures");
    if (m_other_inputs.seismic_enabled)
        AddWarning("Seismic force not supported", "1)Seismic Force");
    if (m_other_inputs.field_stress_on)
        AddWarning("Field stress not supported", "1)Field Stress");
}
