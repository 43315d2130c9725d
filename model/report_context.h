#pragma once

class CDecimalPlaces;
class CReport;
class CUnitSystem;

// The unit system whose labels a report's writers print. A report made
// without one gets a unit system of no known code, whose labels are empty:
// no label rather than a wrong one.
const CUnitSystem& ReportUnits(const CReport& report);
// The decimal places a report's writers print with; the defaults when the
// report was made without any.
const CDecimalPlaces& ReportDecimals(const CReport& report);
