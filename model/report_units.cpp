/*
 * Returns the report's unit system, or a static fallback when the report has none.
 */
#include "model/report_units.h"

#include "foundation/report/report.h"
#include "foundation/units/unit_system.h"

const CUnitSystem& ReportUnits(const CReport& report)
{
    static const CUnitSystem unknown(0);
    const CUnitSystem* units = report.GetUnitSystem();
    return units ? *units : unknown;
}
