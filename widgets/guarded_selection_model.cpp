#include "widgets/guarded_selection_model.h"

#include <QScopedValueRollback>
#include <QSet>

namespace {

QSet<int> RowsOf(const QModelIndexList& indexes) {
  QSet<int> rows;
  for (const QModelIndex& index : indexes) rows.insert(index.row());
  return rows;
}

}  // namespace

CGuardedSelectionModel::CGuardedSelectionModel(QAbstractItemModel* model, QObject* parent)
    : QItemSelectionModel(model, parent) {}

void CGuardedSelectionModel::SelectRowQuietly(int row) {
  const QScopedValueRollback<bool> passing(m_passing, true);
  QItemSelectionModel::setCurrentIndex(model()->index(row, 0),
                                       QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The selection moves first and the current row after it, as the base class
// does; a refused move changes neither.
void CGuardedSelectionModel::setCurrentIndex(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  if (m_passing || command == QItemSelectionModel::NoUpdate) {
    QItemSelectionModel::setCurrentIndex(index, command);
    return;
  }
  if (!Allows(QItemSelection(index, index), command)) return;
  const QScopedValueRollback<bool> passing(m_passing, true);
  QItemSelectionModel::setCurrentIndex(index, command);
}

void CGuardedSelectionModel::select(const QModelIndex& index, QItemSelectionModel::SelectionFlags command) {
  select(QItemSelection(index, index), command);
}

// A click moves the current row before it selects; when the selection is
// refused the current row goes back to the selected one.
void CGuardedSelectionModel::select(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) {
  if (!m_passing && !Allows(selection, command)) {
    KeepCurrentOnSelection();
    return;
  }
  const QScopedValueRollback<bool> passing(m_passing, true);
  QItemSelectionModel::select(selection, command);
}

// The rows the command would leave selected, worked out as the base class
// would apply it to a list of whole rows.
bool CGuardedSelectionModel::Allows(const QItemSelection& selection, QItemSelectionModel::SelectionFlags command) {
  if (m_passing || model() == nullptr || model()->rowCount() == 0) return true;
  const QSet<int> before = RowsOf(selectedIndexes());
  QSet<int> after = command.testFlag(QItemSelectionModel::Clear) ? QSet<int>() : before;
  for (const int row : RowsOf(selection.indexes())) {
    if (command.testFlag(QItemSelectionModel::Select)) after.insert(row);
    if (command.testFlag(QItemSelectionModel::Deselect)) after.remove(row);
    if (command.testFlag(QItemSelectionModel::Toggle) && !after.remove(row)) after.insert(row);
  }
  if (after == before) return true;
  if (after.isEmpty()) return false;
  return !m_guard || m_guard();
}

void CGuardedSelectionModel::KeepCurrentOnSelection() {
  const QModelIndexList selected = selectedRows();
  if (selected.isEmpty()) return;
  const QScopedValueRollback<bool> passing(m_passing, true);
  QItemSelectionModel::setCurrentIndex(selected.front(), QItemSelectionModel::NoUpdate);
}
