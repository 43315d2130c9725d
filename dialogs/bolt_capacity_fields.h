#pragma once

#include <span>

#include "document/model_value_ranges.h"
#include "model/bolt_type_params.h"

class CBoltProperty;

// What a capacity field's unit label shows.
enum class EBoltFieldUnit { kForce, kForcePerLength, kLength, kPercent };

// One numeric field of the Bolt Properties dialog that belongs to one bolt
// type's own values: which control it is, where it sits in its type's group,
// its name in the range message and the range it is checked against (the
// model reader's), and the value of the property it edits. Every type keeps its own values, so each field reads and writes
// its type's parameter set whatever the property's current type.
struct CBoltCapacityField {
  int control_id;
  int bolt_type;
  // The row of the field in its type's group; the bond length of a grouted
  // dowel sits in its own group below.
  int row;
  const char* caption;
  const char* name;
  SModelRange range;
  EBoltFieldUnit unit;
  double (*get)(const CBoltProperty&);
  void (*set)(CBoltProperty&, double);
};

// The sixteen fields in the order they are read, so that the first refused
// value of the type shown is the one the user is told about.
std::span<const CBoltCapacityField> BoltCapacityFields();

// The bond length of a grouted dowel, in percent of the bolt length and as
// a length; which of the two counts is the property's bond-length mode.
inline constexpr int kBondLengthPercentId = 16147;
inline constexpr int kBondLengthId = 16148;
inline bool IsBondLengthField(int control_id) {
  return control_id == kBondLengthPercentId || control_id == kBondLengthId;
}

// The bolt types the dialog offers, in the order of its Type list and of its
// pages of capacities (8005 is no bolt type).
inline constexpr int kBoltTypePages[] = {kBoltMechanicallyAnchored, kBoltGroutedDowel, kBoltCableBolt, kBoltSplitSet,
                                         kBoltSwellex,              kBoltSimpleForce,  kBoltUserDefined};
// The page of a type, -1 for none.
int BoltTypePage(int bolt_type);
