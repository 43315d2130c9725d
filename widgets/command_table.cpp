#include "widgets/command_table.h"

#include <QAction>
#include <QIcon>

CCommandTable::CCommandTable(QObject* parent) : QObject(parent) {}

QAction* CCommandTable::Add(const CCommandEntry& entry) {
  Command& command = m_commands[entry.id];
  command.entry = entry;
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
  action->setShortcut(entry.shortcut);
  action->setStatusTip(entry.status_text);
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
