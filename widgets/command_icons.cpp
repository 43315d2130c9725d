/*
 * Dresses a button from a command: the icon comes from the command's action, the tip from its
 * table entry.
 */
#include "widgets/command_icons.h"

#include <QAction>

#include "widgets/command_table.h"
#include "widgets/flat_button.h"

void SetButtonIconFromCommand(CFlatButton* button, const CCommandTable& commands, int command_id,
                              bool first_line_only) {
  const CCommandEntry* entry = commands.Find(command_id);
  if (button == nullptr || entry == nullptr) return;
  button->SetIcon(CToolbarIconSource(commands).GetIcon(command_id));
  QString tip = entry->status_text;
  if (!first_line_only && !entry->tooltip.isEmpty()) tip += "\n" + entry->tooltip;
  // With no text at all the button keeps the tip it had, instead of getting an empty one.
  if (!tip.isEmpty()) button->SetTooltipText(tip, true);
}

QIcon CToolbarIconSource::GetIcon(int command_id) const {
  const QAction* action = m_commands.GetAction(command_id);
  return action != nullptr ? action->icon() : QIcon();
}
