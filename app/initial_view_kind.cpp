#include "app/initial_view_kind.h"

#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "model/view_kinds.h"

int InitialViewKindFromTitle(const std::string& title) {
  // The order of the preference's choices; the first equal title wins.
  constexpr int kChoices[] = {kViewOpeningSection,    kViewStereonet,        kViewInfoViewer,
                              kView3DWedges,          kViewFrontPerspective, kViewMultiPerspective,
                              kViewEndWedges,         kViewPerimeterDesigner, kViewEndSupportDesigner,
                              kViewOptimizationContours, kViewOptimizationChart};
  for (const int kind : kChoices) {
    if (title == GetViewKindTitle(kind)) return kind;
  }
  return kView3DWedges;
}

int ReadInitialViewKind() {
  CRegistryKey key;
  if (!key.OpenKey(std::string(kAppRegistryKey) + "\\Preferences", false, KEY_READ)) return kView3DWedges;
  return InitialViewKindFromTitle(key.ReadString("InitialView", GetViewKindTitle(kView3DWedges)));
}
