/*
 * Keeps the joint sets in a vector and the selection as three plain indices into it. Resizing and
 * the setters do not check those indices, so ValidateSelection has to run after a change that may
 * leave them out of range or equal. Labels, tooltip and report go from slot to index to pointer,
 * and a null pointer stands for a slot without a set. Slots count from 1 inside the class, but
 * FormatJointLabel and GetSelectedJointTooltip take them from 0 and add 1.
 */
#include "model/joint_set_list.h"

#include <algorithm>
#include <memory>

#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/text/printf_text.h"
#include "model/checked_index.h"
#include "model/report_context.h"

CJointSetList::CJointSetList()
{
    SetDefaults("");
}

void CJointSetList::SetDefaults(const std::string& jointPropertyName)
{
    m_sets.clear();
    // The three planes are equally steep and face directions 120, 116 and 124 degrees apart.
    for (double dipDirection : {180.0, 60.0, 296.0}) {
        CJointSet set;
        set.SetDip(45.0);
        set.SetDipDirection(dipDirection);
        set.SetJointPropertyName(jointPropertyName);
        m_sets.push_back(set);
    }
    m_joint_a = 0;
    m_joint_b = 1;
    m_joint_c = 2;
}

void CJointSetList::SetSize(int count)
{
    // Added sets have dip 10, dip direction 40 and no property name. The selection stays as it
    // was: after shrinking from 3 sets to 2, joint C still holds index 2, which no longer exists.
    m_sets.resize(static_cast<size_t>(std::max(count, 0)), CJointSet(0));
}

const CJointSet* CJointSetList::GetJointSet(int index) const
{
    return ElementAt(m_sets, index);
}

CJointSet* CJointSetList::GetJointSet(int index)
{
    return ElementAt(m_sets, index);
}

int CJointSetList::GetSelectedJoint(int slot) const
{
    switch (slot) {
    case 1:
        return m_joint_a;
    case 2:
        return m_joint_b;
    case 3:
        return m_joint_c;
    default:
        // No set has index -1, so GetJointSet turns an unknown slot into null.
        return -1;
    }
}

// The slot's own index stays among its candidates. With five sets and A, B, C at 0, 1, 2, the
// candidates for C are 2, 3 and 4.
std::vector<int> CJointSetList::CandidatesExcept(int first, int second) const
{
    std::vector<int> candidates;
    for (int i = 0; i < GetSize(); ++i) {
        if (i != first && i != second)
            candidates.push_back(i);
    }
    return candidates;
}

std::vector<int> CJointSetList::GetCandidatesForA() const
{
    return CandidatesExcept(m_joint_b, m_joint_c);
}

std::vector<int> CJointSetList::GetCandidatesForB() const
{
    return CandidatesExcept(m_joint_a, m_joint_c);
}

std::vector<int> CJointSetList::GetCandidatesForC() const
{
    return CandidatesExcept(m_joint_a, m_joint_b);
}

bool CJointSetList::ValidateSelection()
{
    // False means that nothing was reset, not that the selection is valid: with two sets no valid
    // selection exists.
    if (GetSize() < 3)
        return false;
    // A repeated joint cuts no wedge, so it is as invalid as a missing one.
    if (CombinationIndex(m_joint_a, m_joint_b, m_joint_c, GetSize()) >= 0)
        return false;
    m_joint_a = 0;
    m_joint_b = 1;
    m_joint_c = 2;
    return true;
}

bool CJointSetList::SelectCombination(int64_t k)
{
    // The triple goes into locals first, so a k out of range leaves the selection untouched. With
    // four sets, k = 1 selects 0, 1 and 3.
    int first = 0;
    int second = 0;
    int third = 0;
    if (!CombinationJoints(k, first, second, third, GetSize()))
        return false;
    m_joint_a = first;
    m_joint_b = second;
    m_joint_c = third;
    return true;
}

// Looks at every set, selected or not. An empty name matches the sets that have no property.
bool CJointSetList::IsJointPropertyUsed(const std::string& name) const
{
    return std::any_of(m_sets.begin(), m_sets.end(),
                       [&name](const CJointSet& set) { return set.GetJointPropertyName() == name; });
}

// Sets refer to a property by name alone, so this has to accompany a renaming of the property. If
// newName is already in use, the two groups of sets can't be told apart afterwards.
void CJointSetList::RenameJointProperty(const std::string& oldName, const std::string& newName)
{
    for (CJointSet& set : m_sets) {
        if (set.GetJointPropertyName() == oldName)
            set.SetJointPropertyName(newName);
    }
}

bool CJointSetList::IsEqual(const CJointSetList& other) const
{
    // The sizes must be compared first, because std::equal below reads as many sets from other as
    // this list has.
    if (GetSize() != other.GetSize() || m_joint_a != other.m_joint_a ||
        m_joint_b != other.m_joint_b || m_joint_c != other.m_joint_c)
        return false;
    return std::equal(m_sets.begin(), m_sets.end(), other.m_sets.begin(),
                      [](const CJointSet& a, const CJointSet& b) { return a.IsEqual(b); });
}

const CJointSet* CJointSetList::GetSelectedJointSet(int slot) const
{
    return GetJointSet(GetSelectedJoint(slot));
}

std::string CJointSetList::FormatSelectedJoint(int slot, const std::string& separator,
                                               const std::string& format) const
{
    const CJointSet* set = GetSelectedJointSet(slot);
    if (!set)
        return {};
    // With the default list, slot 2, separator ": " and no decimals this gives "2: 45/060".
    return FormatText("%d%s%s", GetSelectedJoint(slot) + 1, separator.c_str(),
                      set->FormatOrientation(format).c_str());
}

std::string CJointSetList::FormatJointLabel(const std::string& prefix, int slot,
                                            const std::string& format) const
{
    // A slot without a set adds nothing, which leaves the prefix alone.
    return prefix + FormatSelectedJoint(slot + 1, ": ", format);
}

std::string CJointSetList::GetSelectedJointTooltip(int slot, std::string& propertyName,
                                                   const std::string& format) const
{
    const CJointSet* set = GetSelectedJointSet(slot + 1);
    if (!set)
        return {};
    // Written only when the slot holds a set; otherwise the caller's string keeps its old content.
    propertyName = set->GetJointPropertyName();
    return FormatText("Joint %d\nDip: %s°\nDip Direction: %s°", GetSelectedJoint(slot + 1) + 1,
                      set->FormatDip(format).c_str(), set->FormatDipDirection(format).c_str());
}

void CJointSetList::AddToReport(CReport& report) const
{
    const std::string format = ReportDecimals(report).GetFormat(kQuantityAngle);
    CReportSection* section =
        report.AddSection(std::make_unique<CReportSection>(kReportSectionJointOrientations));
    section->AddLine(kReportFormatHeading, "Joint Orientations");
    CReportIndent body(section);
    section->AddBlankLine();
    for (int slot = 1; slot <= 3; ++slot) {
        // Numbered by slot, while the labels show the list index plus 1. The line comes before the
        // null check, so a slot without a set still shows its heading.
        section->AddFormattedLine(kReportFormatSubHeading, "Joint %d", slot);
        const CJointSet* set = GetSelectedJointSet(slot);
        if (!set)
            continue;
        CReportIndent joint(section);
        section->AddLine(kReportFormatText, "Dip: " + set->FormatDip(format) + "°");
        section->AddLine(kReportFormatText, "Dip Direction: " + set->FormatDipDirection(format) + "°");
    }
}
