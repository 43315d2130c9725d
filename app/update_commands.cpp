/*
 * Puts the update commands into both menu bars and connects them to an update checker.
 * Registration supplies texts and menu places; the handlers are attached separately and meet them
 * through the same ids. The handlers hold the checker by reference, so it has to outlive the
 * command map.
 */
#include "app/update_commands.h"

#include "app/update_checker.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/command_map.h"

std::string ConfiguredUpdateHost() { return TESKRA_UPDATE_HOST; }

void RegisterUpdateCommands(CAppRegistry& registry) {
  registry.Commands().Add({kIdCheckForTeskraUpdates, "Check for Te&skra Updates", {},
                           "Check whether a newer version of Teskra is available", {}, {}});
  registry.Commands().Add({kIdCheckForStravikUpdates, "Check for Stravik &Updates", {},
                           "Show the history of Teskra updates", {}, {}});
  registry.Commands().Add({kIdCheckForUpdatesAutomatically, "Check for Updates &Automatically", {},
                           "Check for a newer version once a day at start-up", {}, {}});
  // Help > Product Updates of both menu bars, where the opt-in question
  // sends the user.
  for (const std::string help : {"6003/&Help", "6002/&Help"}) {
    // The same path string creates the popup and then receives its items, so the two uses have to
    // match to the letter, ampersand included.
    const std::string popup = help + "/Product &Updates";
    registry.Menus().AddSeparator(help);
    registry.Menus().AddPopup(help, popup, "Product &Updates");
    for (int id : {kIdCheckForTeskraUpdates, kIdCheckForStravikUpdates, kIdCheckForUpdatesAutomatically})
      registry.Menus().AddCommand(popup, id);
  }
}

void AddUpdateCommandHandlers(CCommandMap& commands, CUpdateChecker& checker) {
  // Tests the finished query address rather than the host text, so a host that gives no valid
  // address greys the item as well.
  const auto has_host = [&checker](CCmdUi& ui) { ui.Enable(checker.GetQueryAddress().isValid()); };
  commands.On(kIdCheckForTeskraUpdates, [&checker] { checker.StartManualUpdateCheck(); })
      .OnUpdate(kIdCheckForTeskraUpdates, has_host)
      .On(kIdCheckForStravikUpdates, [&checker] { checker.RunUpdaterProgram(); })
      .OnUpdate(kIdCheckForStravikUpdates,
                [&checker](CCmdUi& ui) { ui.Enable(!checker.GetUpdateHistoryAddress().empty()); })
      .On(kIdCheckForUpdatesAutomatically, [&checker] { checker.ToggleAutomaticUpdateCheck(); })
      .OnUpdate(kIdCheckForUpdatesAutomatically, [&checker, has_host](CCmdUi& ui) {
        // has_host is captured by copy because the local is gone when this runs. The check mark is
        // set even on a greyed item and still shows the stored setting.
        has_host(ui);
        ui.SetCheck(checker.IsAutomaticUpdateCheckOn() ? 1 : 0);
      });
}
