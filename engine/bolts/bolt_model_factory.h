#pragma once

#include <memory>

#include "engine/bolts/bolt_model.h"

class CBoltProperty;
class CBoltPropertyList;

// The force model of the property's bolt type for one bolt from collar to
// toe, set up with the values of the type's parameter set. None for a type
// without a force law, for a user-defined bolt whose force diagram does not
// exist, and for capacities that are unset (DBL_MAX), negative or not a
// number, which no force law could use.
std::unique_ptr<CBoltModel> CreateBoltModel(const CBoltProperty& property, const CBoltPropertyList& list,
                                            const CPoint3D& collar, const CPoint3D& toe);
