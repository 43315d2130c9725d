#pragma once

#include <functional>

#include <QItemSelectionModel>

// The selection of a single-selection list whose owner may refuse to let the
// selected row go: a page that shows the selected item's fields reads them
// back first, and a value it refuses keeps the row selected. Any change of the
// selected rows, by mouse, keyboard or code, asks the guard once; a refused
// change leaves the selection and the current row as they were. The selection
// is never emptied while the list holds rows, so one item is always shown.
class CGuardedSelectionModel : public QItemSelectionModel {
  Q_OBJECT

 public:
  explicit CGuardedSelectionModel(QAbstractItemModel* model, QObject* parent = nullptr);

  // Asked before the selected row changes; none lets every change through.
  void SetLeaveGuard(std::function<bool()> guard) { m_guard = std::move(guard); }
  // The owner selects a row itself (after refilling the list): no guard.
  void SelectRowQuietly(int row);

  void setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
  void select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) override;
  void select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) override;

 private:
  bool Allows(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command);
  void KeepCurrentOnSelection();

  std::function<bool()> m_guard;
  bool m_passing = false;
};
