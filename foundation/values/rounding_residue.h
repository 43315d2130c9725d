#pragma once

// A value built from larger numbers (low + k x step, a radius times the
// cosine of a right angle) carries the rounding of those numbers: 0 comes
// out as 1.38778e-17 or 1.53081e-16. Shown as it is, the residue reads as
// a real number. Within 1e-14 of the scale it came from (a legend's range,
// a section's size) such a value is zero.
double WithoutRoundingResidue(double value, double scale);
