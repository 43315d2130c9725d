#pragma once

#include "drawing/graph_point.h"

class CJointProperty;

// The shear strength envelope of a joint property, as the engineer plots it
// before trusting a result: shear stress against normal stress in the
// stress unit of the model, angles in degrees.

// The normal stress at and below which the joint carries no shear: minus the
// tensile strength for Mohr-Coulomb, minus d for the power curve, else 0.
double JointStrengthLowerStress(const CJointProperty& property);

// The upper end of the plot when the last analysis recorded no face stress:
// a round stress of the unit system's order (100 t/m2, 1 MPa, 10 tsf, 20 ksf;
// 1 for an unknown code).
double DefaultStrengthPlotUpperStress(int unitSystem);

// The shear strength at normal stress `sigma`, waviness included; 0 at or
// below the lower stress. The Hoek-Brown models of older files have no
// envelope of their own here: only their waviness term.
double JointShearStrength(const CJointProperty& property, double sigma);

// 51 points (sigma, tau) from just above the lower stress up to `upper`.
CGraphPointArray SampleJointStrengthEnvelope(const CJointProperty& property, double upper);
