#pragma once

#include <QStyledItemDelegate>

class CGridCtrl;

// Opens the grid's in-place editors and draws its cells. The grid makes
// each editor (a text cell an edit box, a drop-down cell its list) and
// stores the text itself when the edit ends, so the delegate writes nothing
// into the cells. Keys that end an edit go to the editor, which hands the
// focus back to the grid. The focus cell gets a thin frame in the text
// colour whether or not the grid has the keyboard focus.
class CGridCellDelegate : public QStyledItemDelegate {
  Q_OBJECT

 public:
  explicit CGridCellDelegate(CGridCtrl* grid);

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                        const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
  void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                            const QModelIndex& index) const override;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

 protected:
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
  bool eventFilter(QObject* object, QEvent* event) override;

 private:
  CGridCtrl* m_grid;
};
