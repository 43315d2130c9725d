/*
 * Keeps one QAction per command id in an ordered map and makes captioned actions that follow it.
 * Adding stores the entry and then pushes its texts, keys and icon to the action; further keys are
 * kept beside the entry, so replacing the entry does not lose them. Both kinds of action look up
 * the dispatcher when triggered, so it can be set after they are made.
 */
#include "widgets/command_table.h"

#include <QAction>
#include <QIcon>

CCommandTable::CCommandTable(QObject* parent) : QObject(parent) {}

QAction* CCommandTable::Add(const CCommandEntry& entry) {
  Command& command = m_commands[entry.id];
  command.entry = entry;
  // The action is made and connected only once per id; connecting again for a second entry would
  // run the command twice on each trigger.
  if (command.action == nullptr) {
    command.action = new QAction(this);
    command.action->setData(entry.id);
    const int id = entry.id;
    connect(command.action, &QAction::triggered, this, [this, id] {
      if (m_dispatcher) m_dispatcher(id);
    });
  }
  QAction* action = command.action;
  action->setText(entry.text);
  ApplyKeys(command);
  action->setStatusTip(entry.status_text);
  // Without a tooltip the menu text stands in, less its mnemonic mark: "Zoom &Extents" becomes
  // "Zoom Extents".
  action->setToolTip(entry.tooltip.isEmpty() ? QString(entry.text).remove('&') : entry.tooltip);
  action->setIcon(entry.icon.isEmpty() ? QIcon() : QIcon(entry.icon));
  return action;
}

QAction* CCommandTable::GetAction(int id) const {
  const auto found = m_commands.find(id);
  return found == m_commands.end() ? nullptr : found->second.action;
}

const CCommandEntry* CCommandTable::Find(int id) const {
  const auto found = m_commands.find(id);
  return found == m_commands.end() ? nullptr : &found->second.entry;
}

std::vector<QAction*> CCommandTable::Actions() const {
  std::vector<QAction*> actions;
  actions.reserve(m_commands.size());
  for (const auto& [id, command] : m_commands) actions.push_back(command.action);
  return actions;
}

void CCommandTable::AddKey(int id, const QKeySequence& key) {
  const auto found = m_commands.find(id);
  if (found == m_commands.end()) return;
  Command& command = found->second;
  if (!command.more_keys.contains(key)) command.more_keys.push_back(key);
  ApplyKeys(command);
}

void CCommandTable::ApplyKeys(const Command& command) {
  QList<QKeySequence> keys;
  // The entry's own key goes first, because menus show the first of an action's shortcuts.
  if (!command.entry.shortcut.isEmpty()) keys.push_back(command.entry.shortcut);
  for (const QKeySequence& key : command.more_keys) {
    if (!keys.contains(key)) keys.push_back(key);
  }
  command.action->setShortcuts(keys);
}

QAction* CCommandTable::MakeCaptionedAction(int id, const QString& caption, QObject* parent) const {
  const auto found = m_commands.find(id);
  if (found == m_commands.end()) return nullptr;
  QAction* command = found->second.action;
  auto* action = new QAction(caption, parent);
  action->setData(id);
  action->setProperty(kOwnCaptionProperty, true);
  action->setStatusTip(command->statusTip());
  action->setToolTip(QString(caption).remove('&'));
  // The command's action is what the idle pass keeps up to date; a context
  // menu is not watched, so the item takes the state from there.
  const auto follow = [action, command] {
    action->setEnabled(command->isEnabled());
    action->setCheckable(command->isCheckable());
    action->setChecked(command->isChecked());
  };
  follow();
  // The new action is the context of the connection, so deleting it, for instance with its menu,
  // also ends the following.
  connect(command, &QAction::changed, action, follow);
  connect(action, &QAction::triggered, action, [this, id] {
    if (m_dispatcher) m_dispatcher(id);
  });
  return action;
}
