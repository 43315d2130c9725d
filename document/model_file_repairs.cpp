// Checks of what a model file held, made once every section is read: values
// the analysis cannot use are replaced by safe ones and each repair is listed.
#include "document/model_file.h"
#include "document/model_repair_limits.h"
#include "foundation/text/printf_text.h"

namespace {

constexpr double kDefaultJointSpacing = 1.0;
// The least number of joint sets the list may hold after the repair; shorter lists are filled up
// to it.
constexpr int kAnalysedJoints = 3;

}  // namespace

// The order counts: a joint property is ensured first, because the joint sets added further down
// take the name of property 0.
void CModelFile::RepairContent()
{
    CJointPropertyList& properties = m_content.joint_properties;
    if (properties.GetSize() == 0) {
        properties.SetDefaults(m_content.project_settings.GetUnitSystem().GetType());
        m_repairs.Add("materials: the file held no joint property; a default one was added");
    }
    for (int i = 0; i < properties.GetSize(); ++i) {
        CJointProperty& property = *properties.GetProperty(i);
        if (IsUsableModelLength(property.GetSpacing()))
            continue;
        m_repairs.Add(FormatText("material %d: the spacing %g was replaced by %g", i + 1, property.GetSpacing(),
                                 kDefaultJointSpacing));
        property.SetSpacing(kDefaultJointSpacing);
    }

    CJointSetList& joints = m_content.joint_sets;
    if (joints.GetSize() < kAnalysedJoints) {
        m_repairs.Add(FormatText("joints: the file held %d joint set(s); default joint sets were added to make three",
                                 joints.GetSize()));
        // The start index is read once, before Add lengthens the list. With one set in the file, i
        // runs over 1 and 2 and the list ends with three.
        for (int i = joints.GetSize(); i < kAnalysedJoints; ++i) {
            CJointSet joint(i);
            joint.SetJointPropertyName(properties.GetProperty(0)->GetName());
            joints.Add(joint);
        }
    }
    // Read before ValidateSelection, which may change the selection, so that the message can quote
    // the old one. Indices 0, 0, 2 are reported as joints 1, 1, 3.
    const int a = joints.GetJointA();
    const int b = joints.GetJointB();
    const int c = joints.GetJointC();
    if (joints.ValidateSelection())
        m_repairs.Add(FormatText("joint combinations: the selected joints %d, %d, %d are not three different joint "
                                 "sets; joints 1, 2 and 3 are selected",
                                 a + 1, b + 1, c + 1));

    CBoltPropertyList& bolts = m_content.bolt_properties;
    for (int i = 0; i < bolts.GetSize(); ++i) {
        CUserDefinedBoltParams& params = bolts.GetProperty(i)->GetUserDefined();
        const int diagram = params.GetBoltForceDiagramId();
        // -1 means that no diagram is named, so it is let through before the lookup.
        if (diagram == -1 || bolts.GetForceDiagram(diagram))
            continue;
        m_repairs.Add(FormatText("bolt property %d: there is no bolt force diagram %d; it names none", i + 1,
                                 diagram));
        // params is a reference into the bolt property, so this changes the model itself.
        params.SetBoltForceDiagramId(-1);
    }
}
