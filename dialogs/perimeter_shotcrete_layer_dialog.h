#pragma once

#include <QIcon>
#include <QList>

#include "model/shotcrete_property_list.h"
#include "widgets/tips_dialog.h"

class CEnt_ShotcreteLayers;
class CFlatButton;
class CFlatComboBoxEx;
class CTeskraDoc;
class QCheckBox;

// The shotcrete property of one layer on the perimeter. Adding, it only
// returns the chosen property (the view then places the layer). Editing, it
// changes the layer the shotcrete layers entity is editing: Apply sets the
// property and recomputes, OK does so and records one undo step, Cancel puts
// back the layer saved when its edit began, and "Adjust end points" hands
// the layer to the view to move its ends with the mouse.
class CShotcreteLayerDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10042;
  static constexpr const char* kMessageNoProperty = "Please select shotcrete property for this layer";

  // A help id above 0 replaces the template's.
  explicit CShotcreteLayerDialog(int help_id, QWidget* parent = nullptr);

  // -- Set by the caller before the dialog runs
  void SetDocument(CTeskraDoc& document) { m_document = &document; }
  void SetEditMode(bool edit) { m_edit = edit; }
  void SetProperties(const CShotcretePropertyList& properties) { m_properties = properties; }
  void SetSelectedIndex(int index) { m_selected = index; }
  // The chosen property after OK (a list index; -1 for none).
  int GetSelectedIndex() const { return m_selected; }
  // 1 when "Adjust end points" closed the dialog.
  int m_adjust_requested = 0;

  // -- Controls, for tests
  CFlatComboBoxEx* PropertyCombo() const { return m_combo; }
  QCheckBox* HideOthersCheck() const { return m_hide_others; }
  CFlatButton* AdjustButton() const { return m_adjust; }
  CFlatButton* ApplyButton() const { return m_apply; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }
  const QList<QIcon>& PropertySwatches() const { return m_swatches; }

 public slots:
  void accept() override;
  void reject() override;

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  CEnt_ShotcreteLayers& Entity() const;
  bool ApplyLayer(bool recompute);
  void OnAdjust();
  void OnHideOthers();

  CTeskraDoc* m_document = nullptr;
  bool m_edit = false;
  CShotcretePropertyList m_properties;
  int m_selected = -1;
  QList<QIcon> m_swatches;

  CFlatComboBoxEx* m_combo;
  QCheckBox* m_hide_others;
  CFlatButton* m_adjust;
  CFlatButton* m_apply;
  CFlatButton* m_ok;
  CFlatButton* m_cancel;
};
