#pragma once

#include "drawing/dxf/stereonet_dxf_writer.h"
#include "widgets/tips_dialog.h"

class CFlatButton;
class QCheckBox;
class QLineEdit;

// "DXF File Properties": where and how large the stereonet lands in the DXF
// file, on which layer, and what else goes in (border, title, colours).
// It edits a copy of the settings; GetSettings holds the user's values
// after OK.
class CDxfPropertiesDlg : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 241;
  static constexpr const char* kMessageNoLayer = "Please enter a layer name.";

  explicit CDxfPropertiesDlg(const CStereonetDxfSettings& settings, QWidget* parent = nullptr);

  const CStereonetDxfSettings& GetSettings() const { return m_settings; }

  QLineEdit* LayerEdit() const { return m_layer; }
  QLineEdit* CentreXEdit() const { return m_x; }
  QLineEdit* CentreYEdit() const { return m_y; }
  QLineEdit* CentreZEdit() const { return m_z; }
  QLineEdit* RadiusEdit() const { return m_radius; }
  QCheckBox* BlackTextWhiteBox() const { return m_black_text_white; }
  QCheckBox* AllWhiteBox() const { return m_all_white; }
  QCheckBox* ColourLayersBox() const { return m_colour_layers; }
  QCheckBox* BorderBox() const { return m_border; }
  QCheckBox* TitleBox() const { return m_title; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 protected:
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  QWidget* MakeLocationGroup();
  QWidget* MakeOptionsGroup();
  // An empty layer name would make a file no CAD program reads.
  bool ExchangeLayerName(CDataExchange& exchange);

  CStereonetDxfSettings m_settings;
  QLineEdit* m_layer;
  QLineEdit* m_x;
  QLineEdit* m_y;
  QLineEdit* m_z;
  QLineEdit* m_radius;
  QCheckBox* m_black_text_white;
  QCheckBox* m_all_white;
  QCheckBox* m_colour_layers;
  QCheckBox* m_border;
  QCheckBox* m_title;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};

// The stereonet export's properties prompt: the dialog above, run modally
// over `parent`.
class CDxfPropertiesPrompt : public IDxfPropertiesPrompt {
 public:
  explicit CDxfPropertiesPrompt(QWidget* parent) : m_parent(parent) {}
  bool EditProperties(CStereonetDxfSettings& settings) override;

 private:
  QWidget* m_parent;
};
