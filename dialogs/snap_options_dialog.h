#pragma once

#include "widgets/tips_dialog.h"

class CFlatButton;
class CVTRDatabase;
class QCheckBox;

// "Snap Options": the three snapping aids of the 2D drawing switched on or
// off together. It reads and sets the drawing database's switches and saves
// them to the user's settings, from which every new document takes them.
// Without a database it changes nothing.
class CSnapOptionsDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10022;
  // How long a tip stays up: the object-snap tip takes a while to read.
  static constexpr int kTipShowMs = 7000;

  explicit CSnapOptionsDialog(QWidget* parent = nullptr);

  void SetDatabase(CVTRDatabase* database) { m_database = database; }

  QCheckBox* SnapBox() const { return m_snap_box; }
  QCheckBox* OrthoBox() const { return m_ortho_box; }
  QCheckBox* ObjectSnapBox() const { return m_osnap_box; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  CVTRDatabase* m_database = nullptr;
  bool m_snap = false;
  bool m_osnap = false;
  bool m_ortho = false;
  QCheckBox* m_snap_box;
  QCheckBox* m_ortho_box;
  QCheckBox* m_osnap_box;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};
