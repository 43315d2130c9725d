/*
 * Carries the side bar's orientation values between typed text and the model. ReadSideBarInput
 * parses a box, IsInRange checks the limits, and Apply writes the values, recomputes and records
 * the undo step. Apply does not check the limits itself, so callers ask IsInRange first. Read
 * gives the model's present values, which Apply also uses to see whether anything changed.
 */
#include "document/side_bar_orientation.h"

#include "document/teskra_doc.h"
#include "foundation/text/edit_number.h"

namespace {

// Both ends are included, and a NaN fails both comparisons and so counts as outside.
bool Within(double value, double low, double high) { return value >= low && value <= high; }

// The undo step's name: what the apply changed.
std::string ChangeName(const CSideBarOrientation& before, const CSideBarOrientation& after)
{
    const bool axis = before.trend != after.trend || before.plunge != after.plunge;
    const bool joints = before.dip != after.dip || before.dipDirection != after.dipDirection;
    if (axis && joints)
        return std::string(CTeskraDoc::kStepTunnelAxis) + " and " + CTeskraDoc::kStepJointOrientation;
    // Called only when some value differs, so if the axis did not change, a joint did.
    return axis ? CTeskraDoc::kStepTunnelAxis : CTeskraDoc::kStepJointOrientation;
}

}  // namespace

CSideBarOrientation CSideBarOrientation::Read(const CTeskraDoc& document)
{
    CSideBarOrientation orientation;
    const CModelContent& content = document.GetContent();
    orientation.trend = content.project_settings.GetTrend();
    orientation.plunge = content.project_settings.GetPlunge();
    for (int k = 0; k < 3; ++k) {
        const CJointSet* set = content.joint_sets.GetJointSet(content.joint_sets.GetSelectedJoint(k + 1));
        // Without a joint set the dip and direction stay 0. Apply skips the same entry, so these
        // zeros never reach the model.
        if (set == nullptr)
            continue;
        orientation.dip[static_cast<std::size_t>(k)] = set->GetDip();
        orientation.dipDirection[static_cast<std::size_t>(k)] = set->GetDipDirection();
    }
    return orientation;
}

bool CSideBarOrientation::IsInRange() const
{
    if (!Within(trend, -360.0, 360.0) || !Within(plunge, -180.0, 180.0))
        return false;
    for (double value : dip)
        if (!Within(value, 0.0, 90.0))
            return false;
    for (double value : dipDirection)
        if (!Within(value, 0.0, 360.0))
            return false;
    return true;
}

bool CSideBarOrientation::Apply(CTeskraDoc& document, bool keepScan, EDirectEdit edit) const
{
    const CSideBarOrientation before = Read(document);
    if (before == *this)
        return false;
    // Held from before its effect, so that an edit typed back to where it
    // began can leave no step.
    const std::string change = ChangeName(before, *this);
    document.HoldDirectChange(change);
    CModelContent& content = document.GetContent();
    content.project_settings.SetTrend(trend);
    content.project_settings.SetPlunge(plunge);
    for (int k = 0; k < 3; ++k) {
        CJointSet* set = content.joint_sets.GetJointSet(content.joint_sets.GetSelectedJoint(k + 1));
        if (set == nullptr)
            continue;
        set->SetDip(dip[static_cast<std::size_t>(k)]);
        set->SetDipDirection(dipDirection[static_cast<std::size_t>(k)]);
    }
    document.Compute(keepScan);
    document.RecordDirectChange(change, edit);
    return true;
}

bool ReadSideBarInput(std::string& text, double& value)
{
    // ".5" becomes "0.5", while a single "." is left alone and fails the next test, as "5." does.
    if (text.size() >= 2 && text.front() == '.')
        text.insert(text.begin(), '0');
    if (text.empty() || text.back() == '.')
        return false;
    return ParseDouble(text, value);
}
