#pragma once

#include "model/bolt_property_list.h"
#include "model/installed_bolt.h"

#include <cfloat>
#include <string>
#include <vector>

// Where along the tunnel axis (z' of the section frame) the model is to
// place its bolts: the range covered by the perimeter wedges' excavation
// faces (the pattern rings are laid out over it) and the analysis's axial
// extent (its ends are the end faces for the end bolts).
struct CBoltPlacementRange {
    double wedge_minimum = DBL_MAX;
    double wedge_maximum = -DBL_MAX;
    double extent_minimum = DBL_MAX;
    double extent_maximum = -DBL_MAX;
};

// The model's bolts as one analysis installs them, in section frame
// coordinates. A record's position in its array is the index the bolt
// models refer back to, so the order is fixed:
// - perimeter: one record per perimeter bolt pattern in pattern order (left
//   empty when a pattern exports nothing), then the perimeter spot bolts;
// - end: the end bolt pattern's record, then the end spot bolts.
struct CInstalledSupport {
    CBoltPropertyList bolt_properties;
    CInstalledBoltArray perimeter_bolts;
    CInstalledBoltArray end_bolts;
    // What the model has but could not install, each a message for the user
    // (the analysis reports them, so a result never quietly lacks support).
    std::vector<std::string> omissions;
};
