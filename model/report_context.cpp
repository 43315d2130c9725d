/*
 * Gives report writers a unit system and decimal places by reference, with a shared fallback for
 * whatever the report lacks.
 */
#include "model/report_context.h"

#include "foundation/report/report.h"
#include "foundation/settings/decimal_places.h"
#include "foundation/units/unit_system.h"

const CUnitSystem& ReportUnits(const CReport& report)
{
    // Being static, it outlives the call that returns a reference to it.
    static const CUnitSystem unknown(0);
    const CUnitSystem* units = report.GetUnitSystem();
    return units ? *units : unknown;
}

const CDecimalPlaces& ReportDecimals(const CReport& report)
{
    static const CDecimalPlaces defaults;
    const CDecimalPlaces* decimals = report.GetDecimalPlaces();
    return decimals ? *decimals : defaults;
}
