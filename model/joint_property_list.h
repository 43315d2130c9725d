#pragma once

#include <string>
#include <vector>

#include "model/joint_property.h"

class CReport;

// The document's joint properties, in the order shown to the user and
// written to files. It always starts with one property.
class CJointPropertyList
{
public:
    CJointPropertyList();

    // Empties the list and adds the one default property for the unit system.
    void SetDefaults(int unitSystem);
    // Resets the unit-dependent strengths of every property.
    void SetUnitDefaults(int unitSystem);

    int GetSize() const { return static_cast<int>(m_properties.size()); }
    // Grows with the defaults of list index 0 and unit system 1, or drops the
    // surplus properties.
    void SetSize(int count);
    void Add(const CJointProperty& property) { m_properties.push_back(property); }
    void RemoveAt(int index);
    // The property at the index, null for an index out of range.
    const CJointProperty* GetProperty(int index) const;
    CJointProperty* GetProperty(int index);

    // The index of the first property with exactly this name (case counts);
    // -1 when the name is empty or no property has it.
    int FindByName(const std::string& name) const;
    // As FindByName, but a missing name falls back to the first property, as
    // the writers of older formats expect.
    int FindByNameOrFirst(const std::string& name) const;

    bool IsEqual(const CJointPropertyList& other) const;

    // The "Joint Properties" section with every property.
    void AddToReport(CReport& report) const;

private:
    std::vector<CJointProperty> m_properties;
};
