#pragma once

#include <vector>

#include <QApplication>
#include <QMouseEvent>

#include "widgets/input_grid_rules.h"

// What the input dialogs' tables add to a grid of the kit: rows deleted
// only as whole rows, the whole table copied at once, no cut or select-all,
// pastes at a single cell and never into the columns that hold no typed
// text, a click beside the cells letting go of the selection, and the
// window's spare width given to one column.
template <class Grid>
class CInputGridBase : public Grid {
 public:
  explicit CInputGridBase(QWidget* parent = nullptr) : Grid(parent) {}

  std::vector<int> GetSelectedRows() const { return WholeSelectedRows(*this); }

  void OnEditCopy() override { CopyDataArea(*this); }
  void OnEditCut() override {}
  void OnEditSelectAll() override {}
  void OnEditPaste() override {
    const CCellID focus = CollapseSelectionToFirstCell(*this);
    if (focus.IsValid() && !AcceptsPaste(focus.col)) {
      QApplication::beep();
      return;
    }
    Grid::OnEditPaste();
  }

 protected:
  // Whether text may be pasted into the column.
  virtual bool AcceptsPaste(int col) const = 0;
  // The column that takes the width the others leave.
  virtual int StretchColumn() const = 0;

  void FitToContent() {
    this->AutoSize();
    FitStretchColumn();
  }

  // The stretch column as wide as its content or the width the others
  // leave, whichever is more; the headers are placed first, so the spare
  // width is right before the table is first shown.
  void FitStretchColumn() {
    this->updateGeometries();
    this->AutoSizeColumn(StretchColumn());
    this->ExpandColumnToFit(StretchColumn());
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->button() == Qt::LeftButton && !this->indexAt(event->position().toPoint()).isValid()) {
      this->SetSelectedRange({});
      this->setFocus(Qt::MouseFocusReason);
      event->accept();
      return;
    }
    Grid::mousePressEvent(event);
  }

  void resizeEvent(QResizeEvent* event) override {
    Grid::resizeEvent(event);
    FitStretchColumn();
  }
};
