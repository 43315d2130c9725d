#pragma once

#include <string>

// A pressure or a diameter as the support pressure estimator shows it: three
// decimals, or none when they would all be zero ("12", not "12.000"); from
// 1e15 on, and for what is no number, six digits in exponent form ("5.78e+279").
std::string FormatEstimateNumber(double value);

// The value as shown: what FormatEstimateNumber prints, read back, so that
// what the estimator hands on is exactly what the user saw.
double ShownEstimateNumber(double value);

// A diameter as the estimator shows it: as FormatEstimateNumber when that
// text reads back as the diameter itself ("6", "7.500"), otherwise with the
// fewest significant digits that do ("0.0001", not "0"; "6.12345", not
// "6.123"). The field so never shows a diameter other than the one in use,
// and never one that OK would refuse.
std::string FormatEstimateDiameter(double diameter);
