#pragma once

#include <string>

// A pressure or a diameter as the support pressure estimator shows it: three
// decimals, or none when they would all be zero ("12", not "12.000"); from
// 1e15 on, and for what is no number, six digits in exponent form ("5.78e+279").
std::string FormatEstimateNumber(double value);

// The value as shown: what FormatEstimateNumber prints, read back, so that
// what the estimator hands on is exactly what the user saw.
double ShownEstimateNumber(double value);
