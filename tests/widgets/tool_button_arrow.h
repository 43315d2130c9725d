#pragma once

#include <QPoint>
#include <QStyle>
#include <QStyleOptionToolButton>
#include <QToolButton>

// The middle of a drop-down button's arrow part, where the user clicks to
// open its menu or list.
inline QPoint ArrowOf(QToolButton& button) {
  QStyleOptionToolButton option;
  option.initFrom(&button);
  option.subControls = QStyle::SC_ToolButton | QStyle::SC_ToolButtonMenu;
  option.features = QStyleOptionToolButton::MenuButtonPopup;
  return button.style()->subControlRect(QStyle::CC_ToolButton, &option, QStyle::SC_ToolButtonMenu, &button).center();
}
