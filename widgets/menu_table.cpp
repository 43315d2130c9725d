/*
 * Collects menu items under popup names and builds a QMenu from them on request. The Add methods
 * append to a vector in a map, so the first item added for a name creates that popup, and a
 * sub-menu may be named before it has items of its own. Fill walks these vectors recursively and
 * takes its actions from the command table.
 */
#include "widgets/menu_table.h"

#include <algorithm>

#include <QMenu>

#include "widgets/command_table.h"

void CMenuTable::AddCommand(const std::string& popup, int command_id) {
  m_popups[popup].push_back({command_id, {}, {}});
}

void CMenuTable::AddCommand(const std::string& popup, int command_id, const QString& caption) {
  m_popups[popup].push_back({command_id, {}, caption});
}

void CMenuTable::AddSeparator(const std::string& popup) { m_popups[popup].push_back({}); }

void CMenuTable::AddPopup(const std::string& popup, const std::string& sub_popup, const QString& title) {
  m_popups[popup].push_back({0, sub_popup, title});
}

const std::vector<CMenuTable::Item>& CMenuTable::Items(const std::string& popup) const {
  // One empty vector serves unknown names, so the returned reference outlives the call and a
  // lookup adds no entry to the map.
  static const std::vector<Item> kNone;
  const auto found = m_popups.find(popup);
  return found == m_popups.end() ? kNone : found->second;
}

void CMenuTable::Fill(const std::string& popup, QMenu& menu, const CCommandTable& commands) const {
  std::vector<std::string> open;
  FillNested(popup, menu, commands, open);
}

void CMenuTable::FillNested(const std::string& popup, QMenu& menu, const CCommandTable& commands,
                            std::vector<std::string>& open) const {
  // A popup inside itself (through any number of sub-menus) is left out, not
  // filled for ever.
  if (std::find(open.begin(), open.end(), popup) != open.end()) return;
  open.push_back(popup);
  for (const Item& item : Items(popup)) {
    // The order of the tests matters: a sub-menu also has command_id 0 and may have a title, so
    // its popup name is looked at first.
    if (!item.popup.empty()) {
      FillNested(item.popup, *menu.addMenu(item.title), commands, open);
    } else if (item.command_id == 0) {
      menu.addSeparator();
    } else if (!item.title.isEmpty()) {
      if (QAction* action = commands.MakeCaptionedAction(item.command_id, item.title, &menu)) menu.addAction(action);
    } else if (QAction* action = commands.GetAction(item.command_id)) {
      menu.addAction(action);
    }
  }
  // Only the path down to the current popup stays in `open`, so two neighbouring entries may show
  // the same sub-menu.
  open.pop_back();
}
