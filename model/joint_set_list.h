#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "model/joint_set.h"

class CReport;

// The document's joint sets and the three of them selected as joints A, B and
// C for the analysis. The combination operations number every choice of three
// different joint sets for the combination analysis.
class CJointSetList
{
public:
    // The default list with no property name.
    CJointSetList();

    // Three sets of dip 45 with the property name, dip directions 180, 60 and
    // 296, selected as A, B and C in that order.
    void SetDefaults(const std::string& jointPropertyName);

    // -- The joint sets
    int GetSize() const { return static_cast<int>(m_sets.size()); }
    // Grows with the defaults of list index 0 or drops the surplus sets.
    void SetSize(int count);
    void Add(const CJointSet& set) { m_sets.push_back(set); }
    // The set at the index, null for an index out of range.
    const CJointSet* GetJointSet(int index) const;
    CJointSet* GetJointSet(int index);

    // -- The selection: list indices of joints A, B and C
    int GetJointA() const { return m_joint_a; }
    int GetJointB() const { return m_joint_b; }
    int GetJointC() const { return m_joint_c; }
    void SetJointA(int index) { m_joint_a = index; }
    void SetJointB(int index) { m_joint_b = index; }
    void SetJointC(int index) { m_joint_c = index; }
    // The index held by slot 1 (A), 2 (B) or 3 (C); -1 for any other slot.
    int GetSelectedJoint(int slot) const;
    // Every joint index except the two held by the other slots, ascending.
    std::vector<int> GetCandidatesForA() const;
    std::vector<int> GetCandidatesForB() const;
    std::vector<int> GetCandidatesForC() const;
    // Resets the selection to 0, 1, 2 when an index is out of range or two
    // slots hold the same index; true when it did. With fewer than three sets
    // nothing changes.
    bool ValidateSelection();

    // -- Combinations of three different sets out of n, numbered from 0 in
    // lexicographic order of the sorted triples (0,1,2), (0,1,3), ...
    // Counted in 64 bits: 2346 sets give more than 2^31 - 1 combinations,
    // and a file may hold any number of sets.
    static int64_t CountCombinations(int n);
    // The number of the combination of the three indices in any order; -1
    // when two are equal or one lies outside 0 ... n-1.
    static int64_t CombinationIndex(int a, int b, int c, int n);
    // The sorted triple of combination k; false when k is out of range.
    static bool CombinationJoints(int64_t k, int& first, int& second, int& third, int n);
    // Selects combination k of this list's sets as A, B and C; false, with
    // nothing changed, when k is out of range.
    bool SelectCombination(int64_t k);

    // -- Joint property references (by exact name)
    bool IsJointPropertyUsed(const std::string& name) const;
    void RenameJointProperty(const std::string& oldName, const std::string& newName);

    // -- Labels of the selected joints; format is the angle format of the
    // decimal places. A slot that holds no joint set gives empty text.
    // "<index + 1><separator><dip>/<dip direction>" for slot 1, 2 or 3.
    std::string FormatSelectedJoint(int slot, const std::string& separator, const std::string& format) const;
    // prefix + FormatSelectedJoint(slot + 1, ": ") for slot 0, 1 or 2.
    std::string FormatJointLabel(const std::string& prefix, int slot, const std::string& format) const;
    // "Joint <n>\nDip: <dip>°\nDip Direction: <dip direction>°" for slot 0,
    // 1 or 2, with the joint's property name written to propertyName.
    std::string GetSelectedJointTooltip(int slot, std::string& propertyName, const std::string& format) const;

    bool IsEqual(const CJointSetList& other) const;

    // The "Joint Orientations" section: the joints selected as A, B and C
    // with the report's angle decimals.
    void AddToReport(CReport& report) const;

private:
    std::vector<int> CandidatesExcept(int first, int second) const;
    // The joint set held by slot 1, 2 or 3; null when the slot or the index
    // it holds is not valid.
    const CJointSet* GetSelectedJointSet(int slot) const;

    std::vector<CJointSet> m_sets;
    int m_joint_a = 0;
    int m_joint_b = 1;
    int m_joint_c = 2;
};
