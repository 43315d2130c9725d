#pragma once

#include <functional>
#include <map>
#include <vector>

#include <QKeySequence>
#include <QList>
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

  // Items that show a command under a caption of their own carry this
  // property; the update pass leaves their text alone.
  static constexpr const char* kOwnCaptionProperty = "teskra_own_caption";

  // A second entry for an id replaces the first's texts and key, keeping its
  // action and the further keys.
  QAction* Add(const CCommandEntry& entry);
  // A further key for a command already added (Copy answers Ctrl+Insert as
  // well as Ctrl+C); the menus show the entry's own key.
  void AddKey(int id, const QKeySequence& key);
  // An action of its own for one menu place that names the command
  // otherwise ("Switch to &Perimeter Support Designer" for the Perimeter
  // Support view): choosing it routes the command, and it follows the
  // command's enabled and checked state. Null for an id never added.
  QAction* MakeCaptionedAction(int id, const QString& caption, QObject* parent) const;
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
    QList<QKeySequence> more_keys;
  };

  static void ApplyKeys(const Command& command);

  std::map<int, Command> m_commands;
  Dispatcher m_dispatcher;
};
