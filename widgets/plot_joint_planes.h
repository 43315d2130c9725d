#pragma once

class CDisplayOptions;
class CJointSetList;
class CProjectSettings;
class CStereonetCtrl;

// Light grey of the joints that are not among A, B and C.
inline constexpr unsigned kUnusedJointColour = 0xC0C0C0;

// A trend brought into -360..360 by whole turns, as the net labels it: -400
// becomes -40 and 370 becomes 10; a whole number of turns other than none
// stays a full turn (720 gives 360), never 0.
double WrapTrendForNet(double trend);

// Adds a model's tunnel axis and joints to a stereonet in the document's
// projection: the axis as a black line labelled "Tunnel" (its trend
// wrapped by WrapTrendForNet), then each joint as a plane labelled with its
// number, joints A, B and C in their display colours and the others in
// light grey when unused joints are shown. The caller repaints.
void PlotJointPlanes(CStereonetCtrl& net, const CJointSetList& joints, const CProjectSettings& project,
                     const CDisplayOptions& display);
