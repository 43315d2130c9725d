#pragma once

#include "model/property_list_base.h"
#include "model/shotcrete_property.h"

class CReport;

// The document's shotcrete properties. Shotcrete layers on the perimeter and
// on the ends hold plain indices into it.
class CShotcretePropertyList : public CPropertyListBase<CShotcreteProperty>
{
public:
    // One default property of unit system 2.
    CShotcretePropertyList();

    // Leaves one property, "Shotcrete Property 1", of the unit system.
    void SetDefaults(int unitSystem);

    // Grows with default properties of the unit system named after their
    // position, or drops the surplus.
    void SetSize(int count, int unitSystem = 2);

    // The "Shotcrete Properties" section, values with the report's decimals.
    void AddToInfoReport(CReport& report) const;
};
