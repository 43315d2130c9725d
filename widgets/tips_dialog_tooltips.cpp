/*
 * Keeps a list of tools, each a tip text with a control or a rectangle, and answers the owner's
 * tooltip events from it. The event filter hands the mouse position to ToolAt, and the tip found
 * is shown for the area given by GetToolRect. Create must run before anything is registered, since
 * it installs the filter and opens the list for additions.
 */
#include "widgets/tips_dialog_tooltips.h"

#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>
#include <QWidget>

#include "widgets/control_id.h"

namespace {

CTipsDialogToolTips::ToolKind KindOf(const QWidget* control) {
  if (qobject_cast<const QLabel*>(control) != nullptr) return CTipsDialogToolTips::kStaticTool;
  if (qobject_cast<const QGroupBox*>(control) != nullptr) return CTipsDialogToolTips::kGroupBoxTool;
  return CTipsDialogToolTips::kWindowTool;
}

}  // namespace

CTipsDialogToolTips::CTipsDialogToolTips(QWidget* owner) : QObject(owner), m_owner(owner) {}

CTipsDialogToolTips::~CTipsDialogToolTips() = default;

void CTipsDialogToolTips::Create() {
  if (m_created || m_owner == nullptr) return;
  // Qt passes a tooltip event that a child leaves unhandled up to its parents in their
  // coordinates, so one filter on the owner is enough.
  m_owner->installEventFilter(this);
  m_created = true;
  OnToolTipCreated();
}

bool CTipsDialogToolTips::AddToolForItem(int item_id, const QString& text) {
  QWidget* control = FindControl(m_owner, item_id);
  return control != nullptr && AddToolForWindow(control, text);
}

bool CTipsDialogToolTips::AddToolsForItems(const QString& text, std::initializer_list<int> item_ids) {
  bool all = true;
  // The call stands before the && so that a failed id does not keep the later ones from being
  // registered.
  for (const int id : item_ids) all = AddToolForItem(id, text) && all;
  return all;
}

bool CTipsDialogToolTips::AddToolForWindow(QWidget* control, const QString& text) {
  if (!m_created || control == nullptr || control == m_owner) return false;
  for (auto it = m_tools.begin(); it != m_tools.end(); ++it) {
    // Rectangle tools hold the owner as their window and are matched by rectangle instead, in
    // AddToolForRect.
    if (it->kind == kRectTool || it->window != control) continue;
    if (it->kind != kWindowTool) return true;  // its rectangle follows the control by itself
    // Erasing invalidates the iterator, so the loop must end here.
    m_tools.erase(it);
    break;
  }
  const ToolKind kind = KindOf(control);
  m_tools.push_back({kind, control, text, kind == kWindowTool ? 0 : NextFreeToolId(), {}});
  return true;
}

bool CTipsDialogToolTips::AddToolForRect(const QRect& rect, const QString& text) {
  bool removed = false;
  for (auto it = m_tools.begin(); it != m_tools.end(); ++it) {
    if (it->kind == kRectTool && it->rect == rect) {
      m_tools.erase(it);
      removed = true;
      break;
    }
  }
  // An empty text reports whether a tool was removed, even before Create.
  if (text.isEmpty()) return removed;
  if (!m_created) return false;
  m_tools.push_back({kRectTool, m_owner, text, NextFreeToolId(), rect});
  return true;
}

void CTipsDialogToolTips::RemoveAllTools() { m_tools.clear(); }

QRect CTipsDialogToolTips::GetToolRect(const Tool& tool) const {
  if (tool.kind == kRectTool) return tool.rect;
  if (!tool.window || m_owner == nullptr) return {};
  const QWidget* control = tool.window;
  // mapTo requires the owner to be an ancestor of the control.
  QRect rect(control->mapTo(m_owner, QPoint(0, 0)), control->size());
  const auto* group = qobject_cast<const QGroupBox*>(control);
  // A group box's tip covers its caption line only; the controls inside it
  // keep their own tips.
  if (group != nullptr && !group->title().isEmpty()) rect.setHeight(group->fontMetrics().height());
  return rect;
}

// The result points into m_tools, so it must not be kept across a registration or removal.
const CTipsDialogToolTips::Tool* CTipsDialogToolTips::ToolAt(const QPoint& point) const {
  if (m_owner == nullptr) return nullptr;
  // The deepest control under the point and its parents, disabled ones
  // included, so that a disabled control shows its tip too.
  for (QWidget* under = m_owner->childAt(point); under != nullptr && under != m_owner;
       under = under->parentWidget()) {
    // Walking up from the deepest child lets a compound control's tip show over its inner parts,
    // and the innermost registered control wins.
    for (const Tool& tool : m_tools) {
      if (tool.kind == kWindowTool && tool.window == under) return &tool;
    }
  }
  // The remaining kinds are matched by area in the order of registration, so of two overlapping
  // ones the earlier shows.
  for (const Tool& tool : m_tools) {
    if (tool.kind == kWindowTool) continue;
    if (tool.kind != kRectTool && (!tool.window || !tool.window->isVisible())) continue;
    if (GetToolRect(tool).contains(point)) return &tool;
  }
  return nullptr;
}

bool CTipsDialogToolTips::eventFilter(QObject* watched, QEvent* event) {
  if (watched == m_owner && event->type() == QEvent::ToolTip) {
    const auto* help = static_cast<QHelpEvent*>(event);
    // False lets the event go on to the owner's own handling.
    return ShowTipAt(help->pos(), help->globalPos());
  }
  return QObject::eventFilter(watched, event);
}

bool CTipsDialogToolTips::ShowTipAt(const QPoint& point, const QPoint& global_point) {
  const Tool* tool = ToolAt(point);
  if (tool == nullptr) {
    QToolTip::hideText();
    return false;
  }
  QToolTip::showText(global_point, tool->text, m_owner, GetToolRect(*tool), m_auto_pop_ms);
  return true;
}

// Ids are reused: with 1 and 3 taken, the next tool gets 2. The search ends because the list is
// finite.
int CTipsDialogToolTips::NextFreeToolId() const {
  for (int id = 1;; ++id) {
    bool used = false;
    for (const Tool& tool : m_tools) used = used || (tool.kind != kWindowTool && tool.id == id);
    if (!used) return id;
  }
}
