#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QKeySequence>
#include <QObject>
#include <QString>

class QAction;

// What the program shows for one command id: menu text (with its "&"
// mnemonic), shortcut, status-bar text, tooltip and icon.
struct CCommandEntry {
  int id = 0;
  QString text;
  QKeySequence shortcut;
  QString status_text;
  QString tooltip;
  QString icon;  // a file or resource path; empty: none
};

// Every command of the program, one QAction per id, shared by the menus,
// the toolbars and the context menus that show the command, so the idle
// update pass sets each command's state once for all of them. Triggering an
// action hands its id to the dispatcher (the command router).
//
// A library adds its commands in its Register…(CAppRegistry&) function:
//   registry.Commands().Add({kIdZoomExtents, "Zoom &Extents", QKeySequence("F3"),
//                            "Zoom to show the whole model", "Zoom Extents", ":/icons/zoom_extents.png"});
class CCommandTable : public QObject {
 public:
  using Dispatcher = std::function<void(int id)>;

  explicit CCommandTable(QObject* parent = nullptr);

  // A second entry for an id replaces the first's texts, keeping its action.
  QAction* Add(const CCommandEntry& entry);
  // The command's action; null for an id that was never added.
  QAction* GetAction(int id) const;
  const CCommandEntry* Find(int id) const;
  // Every action, in the order of their ids.
  std::vector<QAction*> Actions() const;
  std::size_t Size() const { return m_commands.size(); }

  void SetDispatcher(Dispatcher dispatcher) { m_dispatcher = std::move(dispatcher); }

 private:
  struct Command {
    CCommandEntry entry;
    QAction* action = nullptr;
  };

  std::map<int, Command> m_commands;
  Dispatcher m_dispatcher;
};
