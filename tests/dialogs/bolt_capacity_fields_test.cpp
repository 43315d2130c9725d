// The sixteen capacity fields of the Bolt Properties dialog against the
// control ids and values of the dialog template, written out here by hand: a
// field wired to the wrong value (a plate capacity typed into the tensile
// capacity, a cable bolt's value into the dowel's set) would put a wrong
// capacity into every analysis of that bolt without any message.
#include <set>

#include <gtest/gtest.h>

#include "dialogs/bolt_capacity_fields.h"
#include "model/bolt_property.h"

namespace {

struct Expected {
  int id;
  int bolt_type;
  EBoltFieldUnit unit;
  double (*read)(const CBoltProperty&);
};

const Expected kTemplate[] = {
    {16149, 8000, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetMechanicallyAnchored().GetTensileCapacity(); }},
    {16150, 8000, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetMechanicallyAnchored().GetPlateCapacity(); }},
    {16151, 8000, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetMechanicallyAnchored().GetAnchorCapacity(); }},
    {16157, 8001, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetGroutedDowel().GetTensileCapacity(); }},
    {16175, 8001, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetGroutedDowel().GetPlateCapacity(); }},
    {16181, 8001, EBoltFieldUnit::kForcePerLength, [](const CBoltProperty& p) { return p.GetGroutedDowel().GetBondStrength(); }},
    {16147, 8001, EBoltFieldUnit::kPercent, [](const CBoltProperty& p) { return p.GetGroutedDowel().GetBondLengthPercent(); }},
    {16148, 8001, EBoltFieldUnit::kLength, [](const CBoltProperty& p) { return p.GetGroutedDowel().GetBondLengthPhysical(); }},
    {16158, 8002, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetCableBolt().GetTensileCapacity(); }},
    {16193, 8002, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetCableBolt().GetPlateCapacity(); }},
    {16199, 8002, EBoltFieldUnit::kForcePerLength, [](const CBoltProperty& p) { return p.GetCableBolt().GetBondStrength(); }},
    {16161, 8003, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetSplitSet().GetTensileCapacity(); }},
    {16205, 8003, EBoltFieldUnit::kForcePerLength, [](const CBoltProperty& p) { return p.GetSplitSet().GetBondStrength(); }},
    {16165, 8004, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetSwellex().GetTensileCapacity(); }},
    {16211, 8004, EBoltFieldUnit::kForcePerLength, [](const CBoltProperty& p) { return p.GetSwellex().GetBondStrength(); }},
    {16171, 8006, EBoltFieldUnit::kForce, [](const CBoltProperty& p) { return p.GetSimpleBoltForce().GetForce(); }},
};

const CBoltCapacityField* FindField(int id) {
  for (const CBoltCapacityField& field : BoltCapacityFields()) {
    if (field.control_id == id) return &field;
  }
  return nullptr;
}

// Each field written alone into a property of zeros: its own value of the
// template changes, and no other value of any set does.
TEST(BoltCapacityFields, EachFieldEditsItsOwnValueOfItsOwnType) {
  ASSERT_EQ(BoltCapacityFields().size(), std::size(kTemplate));
  CBoltProperty zeros;
  for (const CBoltCapacityField& field : BoltCapacityFields()) field.set(zeros, 0.0);
  for (const Expected& row : kTemplate) {
    SCOPED_TRACE(row.id);
    const CBoltCapacityField* field = FindField(row.id);
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->bolt_type, row.bolt_type);
    EXPECT_EQ(field->unit, row.unit);
    CBoltProperty property = zeros;
    field->set(property, 7.5);
    EXPECT_EQ(field->get(property), 7.5);
    for (const Expected& other : kTemplate) EXPECT_EQ(other.read(property), other.id == row.id ? 7.5 : 0.0) << other.id;
  }
}

// The order is the order the values are read in: the shown type's first
// refused value is the one the user is told about. Every type's rows are
// distinct within its group.
TEST(BoltCapacityFields, ReadInTheTemplatesOrderWithOneRowPerField) {
  const int order[] = {16171, 16151, 16181, 16199, 16205, 16211, 16147, 16148,
                       16193, 16175, 16150, 16158, 16157, 16149, 16161, 16165};
  const auto fields = BoltCapacityFields();
  ASSERT_EQ(fields.size(), std::size(order));
  std::set<std::pair<int, int>> places;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    EXPECT_EQ(fields[i].control_id, order[i]);
    const bool bond_length = IsBondLengthField(fields[i].control_id);
    EXPECT_TRUE(places.insert({fields[i].bolt_type * (bond_length ? -1 : 1), fields[i].row}).second)
        << fields[i].control_id;
  }
  EXPECT_EQ(BoltTypePage(8005), -1);
  EXPECT_EQ(BoltTypePage(kBoltUserDefined), 6);
}

}  // namespace
