#pragma once

#include <QStringList>
#include <QTreeWidget>

// A list of rows with check boxes of which at most one is chosen: the chosen
// row is both selected and checked, every other row neither, so the check
// mark and the highlight never disagree. The user chooses a row by selecting
// it (click, arrow keys) or by ticking its box, and gives the choice up by
// clearing its box (click or space bar); every such change is told once.
class COneChoiceList : public QTreeWidget {
  Q_OBJECT

 public:
  explicit COneChoiceList(QWidget* parent = nullptr);

  // Replaces the rows (texts by column, aligned as their column headers);
  // no row is chosen afterwards.
  void SetRows(const QList<QStringList>& rows);
  // The chosen row, -1 for none.
  int GetChoice() const { return m_choice; }
  // Chooses the row (selected, checked and scrolled into view), or none for
  // an index outside the list; the owner set it, so nothing is told.
  void SetChoice(int row);
  bool IsChecked(int row) const;
  // The check box of a row in viewport coordinates (empty outside the list).
  QRect CheckBoxRect(int row) const;
  // Columns of these headers, aligned so, each at least as wide as its
  // header with a check box beside it; the room left over is shared
  // equally, and the list asks for no less than the columns need.
  void SetColumns(const QStringList& headers, Qt::Alignment alignment);

 signals:
  // The user changed the choice (-1: none).
  void choiceChanged(int row);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void OnSelectionChanged();
  // A click or the space bar on a row's check box.
  void ToggleCheck(int row);
  // Moves selection and check mark to the row (or off every row).
  void ShowChoice(int row);
  void Choose(int row);
  int CheckBoxAt(const QPoint& point) const;
  int NaturalColumnWidth(int column) const;
  void ShareColumnWidths();

  int m_choice = -1;
  bool m_updating = false;
  bool m_release_swallowed = false;
};
