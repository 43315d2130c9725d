/*
 * Stores the view kinds' factories and icons in maps keyed by kind number, admitting a kind to
 * either the view map or the layout map, so that one icon map serves both without clashes.
 */
#include "widgets/view_kind_registry.h"

#include "model/view_kinds.h"
#include "widgets/view_layout.h"

bool CViewKindRegistry::RegisterView(int kind, ViewFactory factory, const QIcon& icon) {
  if (!IsViewKind(kind) || Is3DViewKind(kind) || !factory) return false;
  m_views[kind] = std::move(factory);
  m_icons[kind] = icon;
  return true;
}

bool CViewKindRegistry::RegisterLayout(int kind, LayoutFactory factory, const QIcon& icon) {
  if (!Is3DViewKind(kind) || !factory) return false;
  m_layouts[kind] = std::move(factory);
  m_icons[kind] = icon;
  return true;
}

bool CViewKindRegistry::Has(int kind) const { return m_views.contains(kind) || m_layouts.contains(kind); }

const CViewKindRegistry::ViewFactory* CViewKindRegistry::FindView(int kind) const {
  const auto found = m_views.find(kind);
  // The pointer leads into the map's own node: registering other kinds leaves it valid, while
  // registering this kind again changes the factory behind it.
  return found == m_views.end() ? nullptr : &found->second;
}

const CViewKindRegistry::LayoutFactory* CViewKindRegistry::FindLayout(int kind) const {
  const auto found = m_layouts.find(kind);
  return found == m_layouts.end() ? nullptr : &found->second;
}

QIcon CViewKindRegistry::GetIcon(int kind) const {
  const auto found = m_icons.find(kind);
  return found == m_icons.end() ? QIcon() : found->second;
}
