/*
 * Swaps a unit system's label prefix and suffix on construction and puts the saved pair back on
 * destruction. The unit system must outlive the scope, and nested scopes must end in reverse
 * order.
 */
#include "foundation/units/unit_label_scope.h"

#include "foundation/units/unit_system.h"

CUnitLabelScope::CUnitLabelScope(CUnitSystem* unitSystem, const std::string& prefix, const std::string& suffix)
    : m_unitSystem(unitSystem)
{
    if (!m_unitSystem)
        return;
    m_savedPrefix = m_unitSystem->GetLabelPrefix();
    m_savedSuffix = m_unitSystem->GetLabelSuffix();
    m_unitSystem->SetLabelPrefix(prefix);
    m_unitSystem->SetLabelSuffix(suffix);
}

CUnitLabelScope::~CUnitLabelScope()
{
    if (!m_unitSystem)
        return;
    m_unitSystem->SetLabelPrefix(m_savedPrefix);
    m_unitSystem->SetLabelSuffix(m_savedSuffix);
}
