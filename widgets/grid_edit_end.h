#pragma once

#include <QMetaType>
#include <QString>

// What a grid tells its parent when an in-place edit of one of its cells
// ends: the cell, the text the editor held and the key that ended the edit
// (a Qt::Key; 0 when no key did, as for a click elsewhere).
struct CGridEditEnd {
  // The code every end-of-edit notification carries.
  static constexpr int kEndLabelEdit = -105;

  int code = kEndLabelEdit;
  int row = -1;
  int col = -1;
  QString text;
  int last_key = 0;
};

Q_DECLARE_METATYPE(CGridEditEnd)
