#include "widgets/toolbar_drop_down.h"

#include <QToolBar>
#include <QToolButton>

void SetToolbarDropDown(QToolBar* toolbar, QAction* command) {
  if (toolbar == nullptr || command == nullptr) return;
  if (auto* button = qobject_cast<QToolButton*>(toolbar->widgetForAction(command))) {
    button->setPopupMode(QToolButton::MenuButtonPopup);
  }
}
