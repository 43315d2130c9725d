/*
 * Maps a stored title to a view kind by exact comparison with a fixed list of kinds, and
 * separately reads the kind held in the user's preferences.
 */
#include "app/initial_view_kind.h"

#include "app/app_preferences.h"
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

// Loads the preferences afresh on each call, so a changed setting counts from the next one.
int ReadInitialViewKind() {
  CAppPreferences preferences;
  preferences.Read();
  return preferences.initial_view_kind;
}
