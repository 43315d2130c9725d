#pragma once

#include "widgets/tips_dialog.h"

class CFlatButton;
class QLineEdit;

// "View Limits": the world rectangle a 2D view is to show, typed as its
// minimum and maximum corners. Nothing orders the corners; the view does.
class CViewLimitsDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10050;
  // The farthest a typed corner may lie from the origin.
  static constexpr double kLimit = 300000.0;

  explicit CViewLimitsDialog(QWidget* parent = nullptr);

  // Each value is shown cut toward zero to three decimals.
  void SetMinX(double value) { m_minX = CutToThreeDecimals(value); }
  void SetMinY(double value) { m_minY = CutToThreeDecimals(value); }
  void SetMaxX(double value) { m_maxX = CutToThreeDecimals(value); }
  void SetMaxY(double value) { m_maxY = CutToThreeDecimals(value); }
  double GetMinX() const { return m_minX; }
  double GetMinY() const { return m_minY; }
  double GetMaxX() const { return m_maxX; }
  double GetMaxY() const { return m_maxY; }

  // In double throughout, so a view of any size keeps its value; the range
  // check on OK then refuses what lies beyond the limit.
  static double CutToThreeDecimals(double value);

  QLineEdit* MinXEdit() const { return m_min_x_edit; }
  QLineEdit* MinYEdit() const { return m_min_y_edit; }
  QLineEdit* MaxXEdit() const { return m_max_x_edit; }
  QLineEdit* MaxYEdit() const { return m_max_y_edit; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 protected:
  bool DoDataExchange(CDataExchange& exchange) override;

 private:
  double m_maxX = 0.0;
  double m_minX = 0.0;
  double m_maxY = 0.0;
  double m_minY = 0.0;
  QLineEdit* m_min_x_edit;
  QLineEdit* m_min_y_edit;
  QLineEdit* m_max_x_edit;
  QLineEdit* m_max_y_edit;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};
