#pragma once

#include <QIcon>

class CCommandTable;
class CFlatButton;

// A dialog button that stands for a command: the command's icon as its icon
// and the command's text as its tip (the status-bar text alone with
// `first_line_only`, else the status text and the tooltip on two lines).
// Nothing happens for a command the table does not hold. Callers then place
// icon and caption with CFlatButton::kIconLeftTextLeft.
void SetButtonIconFromCommand(CFlatButton* button, const CCommandTable& commands, int command_id,
                              bool first_line_only);

// The icons of commands, for the image lists of drop-down lists (the side
// bar's visibility lists, the document's lists).
class CToolbarIconSource {
 public:
  explicit CToolbarIconSource(const CCommandTable& commands) : m_commands(commands) {}
  // The command's icon; a null icon when the command is unknown or has none.
  QIcon GetIcon(int command_id) const;

 private:
  const CCommandTable& m_commands;
};
