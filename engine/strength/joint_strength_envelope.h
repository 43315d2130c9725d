#pragma once

#include "drawing/graph_point.h"

class CJointProperty;

// The shear strength envelope of a joint property as the engineer plots it
// before trusting a result: shear stress against normal stress in the stress
// unit of the model. It is the envelope the analysis uses (JointShearStrength),
// so the plot shows what the factors of safety rest on.

// The upper end of the plot when the last analysis recorded no face stress:
// a round stress of the unit system's order (100 t/m2, 1 MPa, 10 t/ft2,
// 20 ksf; 1 for an unknown code).
double DefaultStrengthPlotUpperStress(int unitSystem);

// 51 points (sigma, tau) from just above the joint's tensile cut-off up to
// `upper`: the first at (cut-off + 1e-9) x 0.99999, then 50 equal steps.
// When none of those lies above the cut-off (the cut-off at or above
// `upper`), 51 points from the cut-off up to the cut-off + `upper`; none at
// all when the stresses there cannot resolve such steps.
CGraphPointArray SampleJointStrengthEnvelope(const CJointProperty& property, double upper);
