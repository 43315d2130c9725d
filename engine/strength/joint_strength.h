#pragma once

class CJointProperty;

// The one evaluation of a joint's shear strength models; the factor of safety
// and the stress sampling on the joint faces both go through it. Normal
// stresses are compression-positive.

// The normal stress at which the joint parts: zero or negative for valid
// inputs (minus the tensile strength, the power curve's -d, the Hoek-Brown
// tensile strength; 0 for Barton-Bandis and unknown models).
double JointTensileCutoff(const CJointProperty& joint);

// The joint's shear strength at a normal stress: 0 unless the stress exceeds
// the tensile cut-off; otherwise the strength model's value plus the
// waviness term sigma_n tan(waviness).
double JointShearStrength(const CJointProperty& joint, double normalStress);
