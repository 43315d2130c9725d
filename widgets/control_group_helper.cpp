/*
 * Stacks groups of dialog controls on one placeholder, so that one group can be shown at a time. A
 * group is a frame and the siblings lying inside it, found by geometry when it is added; Attach
 * must therefore come first, and the controls must still stand in their designed places. Showing
 * and enabling then go by the group's key. Controls are held by QPointer, so a deleted one is
 * simply skipped.
 */
#include "widgets/control_group_helper.h"

#include <QGroupBox>
#include <QTabBar>

namespace {

// A control's rectangle in the dialog's coordinates, whatever its parent.
QRect RectInDialog(const QWidget* control, const QWidget* dialog) {
  // A widget's geometry is relative to its parent, so a nested control has to be mapped; mapTo
  // needs the dialog to be an ancestor of that parent.
  const QWidget* parent = control->parentWidget();
  if (parent == nullptr || parent == dialog) return control->geometry();
  return QRect(parent->mapTo(dialog, control->pos()), control->size());
}

// Both corners inside, the bottom-right one taken just outside the control as
// window rectangles count it, so a control on the frame's right or bottom
// edge is left out (and the frame never contains itself).
bool LiesInside(const QRect& control, const QRect& frame) {
  // In a frame at 0, 0 that is 100 wide, a control at x 90 with width 9 ends at 99 and is inside;
  // with width 10 it ends at 100 and is not.
  return frame.contains(control.topLeft()) &&
         frame.contains(QPoint(control.x() + control.width(), control.y() + control.height()));
}

// An offset measured in dialog coordinates also holds in the parent's, since the two differ only
// by a shift.
void MoveBy(QWidget* control, const QPoint& offset) { control->move(control->pos() + offset); }

}  // namespace

void CControlGroupHelper::Attach(QWidget* dialog, QWidget* placeholder, bool leave_first) {
  m_dialog = dialog;
  m_placeholder = placeholder;
  m_leave_first = leave_first;
}

void CControlGroupHelper::AttachTab(QWidget* dialog, QWidget* placeholder, QTabBar* tabs) {
  Attach(dialog, placeholder, true);
  m_tabs = tabs;
}

void CControlGroupHelper::AddGroup(QWidget* frame, int key) {
  if (!m_dialog || !m_placeholder || frame == nullptr) return;
  // The frame goes in first: the move onto the placeholder is measured from it, and ActedOn can
  // leave it out by position.
  Group group{key, {frame}};
  const QRect frame_rect = RectInDialog(frame, m_dialog);
  if (QWidget* parent = frame->parentWidget()) {
    // Only direct children are taken, because deeper ones move with their parents and would
    // otherwise be shifted twice.
    for (QWidget* sibling : parent->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
      if (sibling != frame && !sibling->isWindow() && LiesInside(RectInDialog(sibling, m_dialog), frame_rect)) {
        group.controls.emplace_back(sibling);
      }
    }
  }
  MoveOntoPlaceholder(group);
  m_groups.push_back(std::move(group));
}

void CControlGroupHelper::AddTabPage(QWidget* frame) {
  const auto* box = qobject_cast<QGroupBox*>(frame);
  if (!m_tabs || box == nullptr || box->title().isEmpty()) return;
  // The group count serves both as key and as tab position, so a tab's index can be passed to
  // ShowGroup as it is.
  const int index = GetGroupCount();
  AddGroup(frame, index);
  m_tabs->insertTab(index, box->title());
}

void CControlGroupHelper::RemoveFromGroup(int key, QWidget* control) {
  for (Group& group : m_groups) {
    if (group.key != key) continue;
    for (auto it = group.controls.rbegin(); it != group.controls.rend(); ++it) {
      if (*it == control) {
        // The base of a reverse iterator lies one past its element, so the next one's base is the
        // element itself. The search runs from the end, and only the last match goes.
        group.controls.erase(std::next(it).base());
        return;
      }
    }
  }
}

void CControlGroupHelper::ShowGroup(int key) {
  for (const Group& group : m_groups) {
    // Every other group is hidden in the same pass, so a key that no group has hides them all.
    for (QWidget* control : ActedOn(group)) control->setVisible(group.key == key);
  }
}

int CControlGroupHelper::EnableGroup(int key, bool enable) {
  for (const Group& group : m_groups) {
    if (group.key != key) continue;
    for (QWidget* control : ActedOn(group)) control->setEnabled(enable);
    // Counts the whole group, including a frame that was left out and controls since deleted.
    return static_cast<int>(group.controls.size());
  }
  return GetGroupCount();
}

QList<QWidget*> CControlGroupHelper::GetGroupControls(int key) const {
  QList<QWidget*> controls;
  for (const Group& group : m_groups) {
    if (group.key != key) continue;
    for (const QPointer<QWidget>& control : group.controls) {
      if (control) controls.append(control);
    }
    break;
  }
  return controls;
}

void CControlGroupHelper::MoveOntoPlaceholder(const Group& group) const {
  // With the placeholder at 20, 40 and the frame at 220, 40 the offset is -200, 0, and the whole
  // group moves left by 200 with its layout kept.
  const QPoint offset = RectInDialog(m_placeholder, m_dialog).topLeft() -
                        RectInDialog(group.controls.front(), m_dialog).topLeft();
  if (offset.isNull()) return;
  for (const QPointer<QWidget>& control : group.controls) {
    if (control) MoveBy(control, offset);
  }
}

std::vector<QWidget*> CControlGroupHelper::ActedOn(const Group& group) const {
  std::vector<QWidget*> controls;
  for (std::size_t i = m_leave_first ? 1 : 0; i < group.controls.size(); ++i) {
    if (group.controls[i]) controls.push_back(group.controls[i]);
  }
  return controls;
}

void FitDialogToItem(QWidget* dialog, QWidget* a, QWidget* b) {
  if (dialog == nullptr || a == nullptr || b == nullptr) return;
  // The left edge of b serves as the margin on both sides: with b at x 12 and a ending at 300, 200
  // the dialog becomes 312 by 212.
  const int margin = RectInDialog(b, dialog).left();
  ResizeDialogToItem(dialog, a, margin, margin);
}

void ResizeDialogToItem(QWidget* dialog, QWidget* item, int dx, int dy) {
  if (dialog == nullptr || item == nullptr) return;
  const QRect rect = RectInDialog(item, dialog);
  dialog->resize(rect.x() + rect.width() + dx, rect.y() + rect.height() + dy);
}

int MoveItemsToAnchor(QWidget* dialog, QWidget* anchor, const QList<QWidget*>& items, bool show, bool hide_first) {
  if (dialog == nullptr || anchor == nullptr) return 0;
  // The offset is measured from the first item, so without one nothing moves, and the list's size
  // is still returned.
  if (items.isEmpty() || items.front() == nullptr) return static_cast<int>(items.size());
  const QPoint offset = RectInDialog(anchor, dialog).topLeft() - RectInDialog(items.front(), dialog).topLeft();
  for (qsizetype i = 0; i < items.size(); ++i) {
    QWidget* item = items[i];
    if (item == nullptr) continue;
    MoveBy(item, offset);
    // With hide_first the first item still moves but is not shown; its visibility stays as it was.
    if (show && !(i == 0 && hide_first)) item->show();
  }
  return static_cast<int>(items.size());
}
