#pragma once

#include <vector>

#include "drawing/entity_codes.h"

class CEntity;

// One (draw level, type id, group id) rule; each field matches any entity
// while it holds its wildcard (20, 22, 21).
struct CFilterRule {
  int type_id = kAnyType;
  int group_id = kAnyGroup;
  int draw_level = kAnyDrawLevel;

  bool Matches(const CEntity& entity) const;
};

// A set of rules: an entity matches when any rule does. Once locked the
// filter takes no further rules, so a companion filter set up by the
// document cannot be widened by accident.
class CEntityFilter {
 public:
  // False, with nothing added, when the filter is locked.
  bool AddRule(const CFilterRule& rule, bool lock);
  bool Matches(const CEntity& entity) const;
  bool HasRules() const { return !m_rules.empty(); }
  bool IsLocked() const { return m_locked; }

 private:
  bool m_locked = false;
  std::vector<CFilterRule> m_rules;
};
