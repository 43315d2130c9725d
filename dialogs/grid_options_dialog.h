#pragma once

#include "platform/colour_ref.h"
#include "widgets/tips_dialog.h"

class CColourPicker;
class CFlatButton;
class QButtonGroup;
class QCheckBox;
class QLineEdit;
class QRadioButton;

// "Grid Options": whether the background grid of the 2D drawing shows, its
// horizontal and vertical spacing, its style (lines, dots or small crosses)
// and its colour. The caller fills it from the drawing database and writes
// the result back; the dialog holds only its own values.
class CGridOptionsDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10015;

  explicit CGridOptionsDialog(QWidget* parent = nullptr);

  void SetColour(COLORREF colour) { m_colour = colour; }
  void SetStyle(int style) { m_style = style; }
  void SetShow(bool show) { m_show = show; }
  void SetSpacing(double x, double y) {
    m_spacingX = x;
    m_spacingY = y;
  }
  COLORREF GetColour() const { return m_colour; }
  int GetStyle() const { return m_style; }
  bool GetShow() const { return m_show; }
  double GetSpacingX() const { return m_spacingX; }
  double GetSpacingY() const { return m_spacingY; }

  QCheckBox* ShowBox() const { return m_show_box; }
  QLineEdit* HorizontalEdit() const { return m_x_edit; }
  QLineEdit* VerticalEdit() const { return m_y_edit; }
  // The radio button of a style (8, 9 or 10), null for any other.
  QRadioButton* StyleButton(int style) const;
  CColourPicker* ColourPicker() const { return m_picker; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  QWidget* MakeStyleGroup();

  COLORREF m_colour = 0;
  double m_spacingX = 0.0;
  double m_spacingY = 0.0;
  bool m_show = false;
  int m_style = 10;
  QCheckBox* m_show_box;
  QLineEdit* m_x_edit;
  QLineEdit* m_y_edit;
  QButtonGroup* m_styles;
  CColourPicker* m_picker;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};
