#pragma once

class CFlatButton;
class QDialog;
class QHBoxLayout;

// The OK and Cancel buttons at the foot of a dialog, right-aligned, with the
// template ids 1 and 2. OK is the default button and accepts (so the
// dialog's own accept validates); Cancel rejects.
struct COkCancelButtons {
  CFlatButton* ok;
  CFlatButton* cancel;
  QHBoxLayout* row;
};

COkCancelButtons MakeOkCancelButtons(QDialog& dialog);
