#pragma once

#include <QListWidget>

// A list whose items carry check boxes, as the information filter dialogs
// show the data to report. A click on the check box of a selected item
// applies to every selected item; each click or space bar press that changes
// checks tells the owner once, naming the lowest item it changed.
class CMultiCheckListBox : public QListWidget {
  Q_OBJECT

 public:
  explicit CMultiCheckListBox(QWidget* parent = nullptr);

  // Appends an item with a check box (0 clear, 1 checked, 2 indeterminate); its index.
  int AddItem(const QString& text, int state = 0);
  // 0 clear, 1 checked, 2 indeterminate; -1 for an index outside the list.
  int GetCheck(int index) const;
  void SetCheck(int index, int state);
  // The item's check box in viewport coordinates (empty outside the list).
  QRect CheckBoxRect(int index) const;

 signals:
  // The lowest item whose check a click or the space bar changed, and its
  // new state (0 clear, 1 checked, 2 indeterminate).
  void checkChanged(int index, int state);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  int CheckBoxAt(const QPoint& point) const;
  // Toggles the item, or every selected item when it is selected, and tells
  // the owner about the first item that changed.
  void ToggleFrom(int index);

  bool m_release_swallowed = false;
};
