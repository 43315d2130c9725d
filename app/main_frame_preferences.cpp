// The main window's Preferences: the dialog filled from what the window
// keeps, and after OK the choices applied at once and stored.
#include <QDockWidget>

#include "app/main_frame.h"
#include "app/preferences_command.h"
#include "dialogs/preferences_dialog.h"
#include "document/registry_paths.h"
#include "document/undo_files.h"
#include "foundation/registry/registry_key.h"
#include "widgets/app_registry.h"
#include "widgets/dialog_environment.h"

namespace {

// Every "do not show this warning again", and the welcome screen's.
constexpr const char* kWarningValues[] = {"DoNotShowElevationWater", "DoNotShowGravityFieldStress",
                                          "DoNotShowFieldStressWarning", "GettingStartedScreen"};

}  // namespace

// The command table and the View menu are tied together only by kIdPreferences, so both entries
// must carry the same id.
void RegisterPreferencesCommand(CAppRegistry& registry) {
  registry.Commands().Add({CMainFrame::kIdPreferences, "P&references...", {},
                           "Change the program's preferences", "Preferences", {}});
  registry.Menus().AddSeparator("6003/&View");
  registry.Menus().AddCommand("6003/&View", CMainFrame::kIdPreferences);
}

// The dialog edits a copy of the values, so leaving it without OK changes nothing: neither the
// window nor what is stored has been touched by then.
void CMainFrame::OnPreferences() {
  CPreferencesDialog::Values values;
  values.chart_copy_format = m_preferences.chart_copy_format;
  // The side is read from the dock itself, since dragging the bar across moves it without updating
  // the stored preference. 1 stands for left and 0 for right, as ApplyPreferences reads it back.
  values.side_bar_location = IsSideBarOnLeft() ? 1 : 0;
  values.initial_data_tips = m_preferences.initial_data_tip_state;
  values.initial_view = m_preferences.initial_view_kind;
  values.xp_style_menus = m_preferences.flat_menus;
  values.clear_undo_after_save = GetClearUndosAfterSave();
  values.maximize_perspective = m_preferences.maximize_perspective;
  values.mdi_tabs = m_tabs.IsOn();
  values.dxf_arc_discretizations = m_preferences.dxf_arc_disc;
  values.dxf_epsilon = m_preferences.dxf_epsilon;
  CPreferencesDialog dialog(this);
  dialog.SetValues(values);
  if (RunModal(dialog) == QDialog::Accepted) ApplyPreferences(dialog);
}

// The menus look the same in either style, so the style is only kept.
void CMainFrame::ApplyPreferences(const CPreferencesDialog& dialog) {
  const CPreferencesDialog::Values& values = dialog.GetValues();
  // This choice goes through its own setter because it is not a field of m_preferences, so the
  // Write below does not cover it.
  SetClearUndosAfterSave(values.clear_undo_after_save);
  m_preferences.flat_menus = values.xp_style_menus;
  m_preferences.chart_copy_format = values.chart_copy_format;
  m_preferences.initial_data_tip_state = values.initial_data_tips;
  m_preferences.initial_view_kind = values.initial_view;
  m_preferences.maximize_perspective = values.maximize_perspective;
  m_preferences.dxf_arc_disc = values.dxf_arc_discretizations;
  m_preferences.dxf_epsilon = values.dxf_epsilon;
  m_preferences.side_bar_on_left = values.side_bar_location == 1;
  // Written once, after the last field is set; a field assigned below this line would miss the
  // store.
  m_preferences.Write();
  // The choice is compared with where the bar is docked now, so an unchanged side leaves the
  // layout alone. With the bar on the right and 1 chosen, true differs from false and the bar
  // moves to the left.
  if (m_preferences.side_bar_on_left != IsSideBarOnLeft()) {
    addDockWidget(m_preferences.side_bar_on_left ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea, m_side_bar);
    m_side_bar->show();
  }
  // A request to act once, not a setting: it is not kept in m_preferences.
  if (values.reset_warnings) ResetWarnings();
}

void CMainFrame::ResetWarnings() {
  CRegistryKey key;
  if (key.OpenKey(kWarningsRegistryKey, true)) {
    for (const char* name : kWarningValues) key.DeleteValue(name);
  }
  // The flags held in memory are cleared even when the key does not open, so the reset still
  // counts for the running session.
  m_elevation_water_warned = false;
  m_gravity_stress_warned = false;
}
