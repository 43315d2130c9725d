#pragma once

#include <map>
#include <string>
#include <vector>

#include <QString>

class CCommandTable;
class QMenu;

// The items of every menu, by popup name: the menu bar's menus, their
// sub-menus and the context menus. An item is a command (shown through the
// command's one action, or under a caption of its own where one menu names
// the command otherwise), a separator, or a sub-menu named by its own popup.
//
// Libraries add their items in their Register…(CAppRegistry&) function;
// items of a popup appear in the order they were added:
//   registry.Menus().AddPopup("Document", "Document/&View", "&View");
//   registry.Menus().AddCommand("Document/&View", kIdZoomExtents);
//   registry.Menus().AddSeparator("Document/&View");
//   registry.Menus().AddCommand("6032", kIdAddBoltPattern);   // a context menu
//   registry.Menus().AddCommand("6036", kIdViewPerimeterSupport, "Switch to &Perimeter Support Designer");
class CMenuTable {
 public:
  struct Item {
    int command_id = 0;     // 0: a separator or a sub-menu
    std::string popup;      // the sub-menu's popup name; empty: a command or a separator
    QString title;          // the sub-menu's title ("Sele&ct View"), or a command's own caption here
  };

  void AddCommand(const std::string& popup, int command_id);
  // The command under a caption of its own in this popup; it runs and
  // enables as the command does (CCommandTable::MakeCaptionedAction).
  void AddCommand(const std::string& popup, int command_id, const QString& caption);
  void AddSeparator(const std::string& popup);
  void AddPopup(const std::string& popup, const std::string& sub_popup, const QString& title);

  bool Has(const std::string& popup) const { return m_popups.contains(popup); }
  // Empty for an unknown popup.
  const std::vector<Item>& Items(const std::string& popup) const;

  // Fills the menu with the popup's items, sub-menus included; commands the
  // table does not know are left out.
  void Fill(const std::string& popup, QMenu& menu, const CCommandTable& commands) const;

 private:
  void FillNested(const std::string& popup, QMenu& menu, const CCommandTable& commands,
                  std::vector<std::string>& open) const;

  std::map<std::string, std::vector<Item>> m_popups;
};
