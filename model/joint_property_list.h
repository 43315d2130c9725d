#pragma once

#include <string>

#include "model/joint_property.h"
#include "model/property_list_base.h"

class CReport;

// The document's joint properties, in the order shown to the user and
// written to files. It always starts with one property.
class CJointPropertyList : public CPropertyListBase<CJointProperty>
{
public:
    CJointPropertyList();

    // Empties the list and adds the one default property for the unit system.
    void SetDefaults(int unitSystem);

    // Grows with the defaults of list index 0 and the unit system, or drops
    // the surplus properties.
    void SetSize(int count, int unitSystem = 1);

    // The index of the first property with exactly this name (case counts);
    // -1 when the name is empty or no property has it.
    int FindByName(const std::string& name) const;
    // As FindByName, but a missing name falls back to the first property, as
    // the writers of older formats expect.
    int FindByNameOrFirst(const std::string& name) const;

    // The "Joint Properties" section with every property.
    void AddToReport(CReport& report) const;
};
