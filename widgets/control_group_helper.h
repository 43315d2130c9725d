#pragma once

#include <memory>
#include <vector>

#include <QList>
#include <QPointer>
#include <QWidget>

class QTabBar;

// Alternative pages of a form laid out side by side, each inside its own frame
// (a group box that stays hidden), and stacked on one spot at run time so that
// one shows at a time: the side bar shows the page of the active view's kind,
// some input dialogs the page of the selected tab.
//
// A group is a key and its controls, the frame first. The controls belong to
// the dialog; the helper keeps only guarded pointers to them.
class CControlGroupHelper {
 public:
  // The dialog whose controls are grouped and the control on whose top-left
  // corner every group is placed. With leave_first the frame of each group is
  // never shown, hidden, enabled or disabled.
  void Attach(QWidget* dialog, QWidget* placeholder, bool leave_first);
  // Attach with leave_first, the groups being the pages of a tab bar.
  void AttachTab(QWidget* dialog, QWidget* placeholder, QTabBar* tabs);

  // Collects the frame and every sibling control lying inside it (its
  // top-left and bottom-right corners within the frame; a control touching
  // the frame's right or bottom edge lies outside), hidden ones too, and
  // moves them together onto the placeholder. Nothing happens without a
  // dialog, a placeholder or a frame.
  void AddGroup(QWidget* frame, int key);
  // With a tab bar and a frame with a caption: a group keyed by its index
  // and a tab with the caption at that index.
  void AddTabPage(QWidget* frame);
  // Takes the control out of the first group with that key that holds it.
  void RemoveFromGroup(int key, QWidget* control);
  // Shows every group with the key and hides every other; a key no group has
  // hides them all.
  void ShowGroup(int key);
  // Enables or disables the first group with the key; the number of its
  // controls, 0 without groups, or the number of groups when no group has it.
  int EnableGroup(int key, bool enable);

  int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
  // The controls of the first group with the key, the frame first; empty when none.
  QList<QWidget*> GetGroupControls(int key) const;

 private:
  struct Group {
    int key = 0;
    std::vector<QPointer<QWidget>> controls;
  };

  void MoveOntoPlaceholder(const Group& group) const;
  // The controls of the group that ShowGroup and EnableGroup act on.
  std::vector<QWidget*> ActedOn(const Group& group) const;

  QPointer<QWidget> m_dialog;
  QPointer<QWidget> m_placeholder;
  QPointer<QTabBar> m_tabs;
  bool m_leave_first = false;
  std::vector<Group> m_groups;
};

// Resizes the dialog so that its right and bottom edges lie the margin that
// item b keeps from the dialog's left edge beyond item a's right and bottom
// edges.
void FitDialogToItem(QWidget* dialog, QWidget* a, QWidget* b);
// Resizes the dialog, keeping its position, so that its right edge lies dx
// beyond the item's right edge and its bottom edge dy below the item's.
void ResizeDialogToItem(QWidget* dialog, QWidget* item, int dx, int dy);
// Moves the items together so that the first one's top-left corner lands on
// the anchor's; with show each is shown, the first only when hide_first is not
// set. The number of items; 0 without a dialog or anchor.
int MoveItemsToAnchor(QWidget* dialog, QWidget* anchor, const QList<QWidget*>& items, bool show, bool hide_first);
