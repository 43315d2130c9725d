#include "widgets/own_tip.h"

#include <QPoint>
#include <QWidget>

#include "widgets/tips_dialog.h"

namespace {

// The dialog, page or roll-up whose tips cover the widget: the nearest one
// around it, which need not be its window (a roll-up sits in the main one).
CTipsDialog* TipsOwnerOf(QWidget& widget) {
  for (QWidget* around = widget.parentWidget(); around != nullptr; around = around->parentWidget()) {
    if (auto* owner = qobject_cast<CTipsDialog*>(around)) return owner;
  }
  return nullptr;
}

}  // namespace

bool HasOwnTip(QWidget& widget, QPoint at) {
  if (!widget.toolTip().isEmpty()) return true;
  CTipsDialog* owner = TipsOwnerOf(widget);
  return owner != nullptr && owner->ToolTips().ToolAt(widget.mapTo(owner, at)) != nullptr;
}
