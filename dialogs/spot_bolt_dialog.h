#pragma once

#include <QIcon>
#include <QList>

#include "dialogs/support_dialog_parts.h"
#include "model/spot_bolt.h"
#include "widgets/tips_dialog.h"

class CEnt_SpotBolts;
class CFlatButton;
class CFlatComboBoxEx;
class CTeskraDoc;
class QLabel;
class QLineEdit;

// One spot bolt: its property and length, and when it is added the note
// that it goes in normal to the opening section. It works straight on the
// entity's record of the bolt (index -1: the bolt being placed). Editing,
// Apply writes the bolt and recomputes, and Cancel after an Apply puts the
// bolt back as it was when the dialog opened. The caller records the undo
// step after OK.
class CSpotBoltDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10028;

  CSpotBoltDialog(CTeskraDoc& document, CEnt_SpotBolts& bolts, int index, int help_id, QWidget* parent = nullptr);

  // -- Controls, for tests
  CFlatComboBoxEx* InPlaneCombo() const { return m_in_plane_combo; }
  QLabel* NormalNote() const { return m_normal_note; }
  QLabel* ApexNote() const { return m_apex_note; }
  QLineEdit* LengthEdit() const { return m_length.edit; }
  QLabel* UnitsLabel() const { return m_units; }
  CFlatComboBoxEx* PropertyCombo() const { return m_property_combo; }
  CFlatButton* ApplyButton() const { return m_apply; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  void BuildLayout();
  CSpotBolt* Bolt() const;
  void ShowBolt();
  void SaveBolt();
  void OnApply();
  void Recompute();
  QString ApexNoteText() const;

  CTeskraDoc& m_document;
  CEnt_SpotBolts& m_bolts;
  int m_index;
  CSpotBolt m_saved;
  bool m_applied = false;
  double m_bolt_length = 2.0;
  // Kept as the bolt has them: nothing visible edits them.
  double m_local_trend = 0.0;
  double m_local_plunge = 0.0;
  int m_out_of_plane = 0;
  QList<QIcon> m_swatches;

  CFlatComboBoxEx* m_in_plane_combo;
  QLabel* m_normal_picture;
  QLabel* m_normal_note;
  QLabel* m_apex_note;
  CSpinField m_length;
  QLabel* m_units;
  CFlatComboBoxEx* m_property_combo;
  CFlatButton* m_apply;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
