/*
 * Enters the orientation chart view in the application registry: its commands, its two context
 * menu popups and a factory for its view kind. The popups name commands by id only, which is why
 * they can list Copy and Close Menu although no text for these is added here. The factory runs
 * later, once per requested view, and hands the view the same registry the menus were added to.
 */
#include <initializer_list>

#include "model/view_kinds.h"
#include "views/olectra_view.h"
#include "views/olectra_view_commands.h"
#include "widgets/app_registry.h"
#include "widgets/view_kind_icons.h"
#include "widgets/view_kind_registry.h"

namespace {

void RegisterOlectraCommands(CCommandTable& commands) {
  const struct {
    int id;
    const char* text;
    const char* status;
  } table[] = {
      {kIdOrientTunnelToPoint, "RUN TIME", "Orient the tunnel to the orientation under the mouse"},
      {kIdOrientToMinimum, "Orient Tunnel to Minimize Value", "Orient the tunnel to the smallest value shown"},
      {kIdOrientToMaximum, "Orient Tunnel to Maximize Value", "Orient the tunnel to the largest value shown"},
      {kIdShowTunnelOrientation, "Show Tunnel Orientation", "Show or hide the present tunnel orientation"},
      {kIdVertexMarkers, "Vertex Markers", "Show or hide the markers at the chart's points"},
      {kIdVertexLines, "Lines", "Show or hide the lines between the chart's points"},
      {kIdCloseOlectraView, "&Close View", "Close this view"},
  };
  for (const auto& command : table) {
    // The tip is the menu text without its mnemonic mark: "&Close View" gives "Close View", while
    // the command's own text keeps the ampersand.
    QString tip = QString::fromUtf8(command.text);
    tip.remove(QLatin1Char('&'));
    commands.Add({command.id, QString::fromUtf8(command.text), {}, QString::fromUtf8(command.status), tip, {}});
  }
}

// The context menu's two popups; 0 is a separator.
void RegisterOlectraMenus(CMenuTable& menus) {
  const struct {
    const char* popup;
    // The list does not own its numbers: they live as long as the local popups array, so an entry
    // must not be kept beyond this function.
    std::initializer_list<int> items;
  } popups[] = {
      {COlectraView::kPopupSurface,
       {kIdOrientTunnelToPoint, 0, kIdOrientToMinimum, kIdOrientToMaximum, 0, kIdShowTunnelOrientation, 0,
        kIdOlectraCopy, 0, kIdOlectraCloseMenu}},
      {COlectraView::kPopupSingleAxis,
       {kIdOrientToMinimum, kIdOrientToMaximum, 0, kIdVertexMarkers, kIdVertexLines, kIdShowTunnelOrientation, 0,
        kIdOlectraCopy, 0, kIdOlectraCloseMenu}},
  };
  for (const auto& popup : popups)
    for (const int id : popup.items) {
      if (id == 0)
        menus.AddSeparator(popup.popup);
      else
        menus.AddCommand(popup.popup, id);
    }
}

}  // namespace

void RegisterOlectraView(CAppRegistry& registry) {
  RegisterOlectraCommands(registry.Commands());
  RegisterOlectraMenus(registry.Menus());
  // The factory keeps this pointer, so the registry must still exist whenever a view is created.
  const CAppRegistry* menus = &registry;
  registry.ViewKinds().RegisterView(
      kViewOptimizationChart, [menus](const CViewContext& context) { return new COlectraView(context, menus); },
      MakeViewKindIcon(kViewOptimizationChart));
}
