/*
 * Tests entities against a list of rules: the fields within a rule must all agree, while one
 * agreeing rule is enough for the filter.
 */
#include "drawing/entity_filter.h"

#include <algorithm>

#include "drawing/entity.h"

bool CFilterRule::Matches(const CEntity& entity) const {
  return (type_id == kAnyType || type_id == entity.GetTypeId()) &&
         (group_id == kAnyGroup || group_id == entity.GetGroupId()) &&
         (draw_level == kAnyDrawLevel || draw_level == entity.GetDrawLevelValue());
}

bool CEntityFilter::AddRule(const CFilterRule& rule, bool lock) {
  if (m_locked) return false;
  m_rules.push_back(rule);
  // The rule that locks the filter is itself kept.
  m_locked = lock;
  return true;
}

bool CEntityFilter::Matches(const CEntity& entity) const {
  // With no rules this is false, so an empty filter matches nothing.
  return std::any_of(m_rules.begin(), m_rules.end(),
                     [&](const CFilterRule& rule) { return rule.Matches(entity); });
}
