#pragma once

#include <QIcon>
#include <QList>

#include "model/end_support_entities.h"
#include "widgets/tips_dialog.h"

class CFlatButton;
class CTeskraDoc;
class QTreeWidget;

// The shotcrete layers on both ends: properties on the left are added as
// layers on the right (one property may be installed more than once), and
// layers are removed. Apply puts the layers into the document and
// recomputes; OK applies and records one undo step when the layers differ
// from those at opening; Cancel puts back the layers as they were.
class CEndShotcreteDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10001;

  explicit CEndShotcreteDialog(QWidget* parent = nullptr);

  // Takes the document's layers twice: to edit and to restore.
  void SetDocument(CTeskraDoc& document);

  // -- Controls, for tests
  QTreeWidget* AvailableList() const { return m_available; }
  QTreeWidget* InstalledList() const { return m_installed; }
  CFlatButton* AddButton() const { return m_add; }
  CFlatButton* RemoveButton() const { return m_remove; }
  CFlatButton* ApplyButton() const { return m_apply; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool OnInitDialog() override;

 private:
  void FillLists();
  void FillInstalledList();
  void UpdateButtons();
  void OnAdd();
  void OnRemove();
  void OnApply();
  CEnt_Ends_Shotcrete& DocumentLayers() const;

  CTeskraDoc* m_document = nullptr;
  CEnt_Ends_Shotcrete m_saved;
  CEnt_Ends_Shotcrete m_working;
  bool m_changed = false;
  // Running list refills: their selection signals are not the user's.
  int m_updating = 0;
  QList<QIcon> m_swatches;

  QTreeWidget* m_available;
  QTreeWidget* m_installed;
  CFlatButton* m_add;
  CFlatButton* m_remove;
  CFlatButton* m_apply;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
