#pragma once

#include <QString>

class CGridCtrl;
class QRect;
class QWidget;

// The part every in-place editor of a grid cell shares: the cell it edits,
// the text the cell held when editing began and the last key that ended
// the edit. An editor ends in one of two ways: a key (Tab, Enter, Escape,
// the up and down arrows) hands the focus back to the grid, or the editor
// loses the focus by a click elsewhere; either way the grid closes it and
// EndEdit sends the end-of-edit notification.
class CInPlaceEditor {
 public:
  CInPlaceEditor(CGridCtrl* grid, int row, int col, const QString& initial_text);
  virtual ~CInPlaceEditor() = default;

  int Row() const { return m_row; }
  int Col() const { return m_col; }
  const QString& InitialText() const { return m_initial_text; }
  int LastKey() const { return m_last_key; }

  // The text the editor holds now.
  virtual QString EditText() const = 0;
  // Sets the editor's geometry over the cell's rectangle (viewport pixels).
  virtual void PlaceOver(const QRect& cell) = 0;
  // Whether a key ends the edit rather than going to the editor: Tab,
  // Enter, Escape and, unless the editor uses them itself, the up and down
  // arrows.
  virtual bool IsEndKey(int key) const;
  // A key that ends the edit; Escape first puts the initial text back.
  virtual void OnEndKey(int key);
  // The initial text back and the edit marked as escaped, so that closing
  // the editor stores nothing.
  void DropEditedText();
  // Tells the grid that the edit ended, with the editor's text and last key.
  virtual void EndEdit();

  // Set once the grid has closed the editor (it is deleted later).
  bool IsClosed() const { return m_closed; }
  void MarkClosed() { m_closed = true; }

 protected:
  virtual QWidget* Widget() = 0;
  virtual void RestoreInitialText() = 0;
  void SetLastKey(int key) { m_last_key = key; }
  CGridCtrl* Grid() const { return m_grid; }

 private:
  CGridCtrl* m_grid;
  int m_row;
  int m_col;
  QString m_initial_text;
  int m_last_key = 0;
  bool m_closed = false;
};
