#pragma once

#include <cfloat>
#include <memory>
#include <string>

#include "drawing/graph_point.h"
#include "widgets/tips_dialog.h"

class CChart2D;
class CClipboard;
class CFlatButton;
class QFrame;
class QLabel;

// "Plot Function": one function drawn as a red line without markers under
// its name, with the axis titles, in a dialog the user may resize. "&Copy
// Chart" and Ctrl+C put the chart's picture on the clipboard; "Done" closes.
class CPlotFunctionDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10065;

  explicit CPlotFunctionDialog(QWidget* parent = nullptr);
  ~CPlotFunctionDialog() override;

  // -- Set by the caller before the dialog runs
  void SetName(const std::string& name) { m_name = name; }
  void SetXTitle(const std::string& title) { m_x_title = title; }
  void SetYTitle(const std::string& title) { m_y_title = title; }
  // Appends the points in order; the one range of all x and y values grows
  // with each.
  void AddPoints(const CGraphPointArray& points);
  // Both axes at the same scale: the x axis runs from the smallest value to
  // the largest times the chart's width / height, the y axis from the
  // smallest to the largest.
  void SetEqualScales() { m_equal_scales = true; }
  // The clipboard the chart is copied to; the system's when none is given.
  void SetClipboard(CClipboard* clipboard) { m_clipboard = clipboard; }

  const CGraphPointArray& GetPoints() const { return m_points; }
  double GetSmallest() const { return m_smallest; }
  double GetLargest() const { return m_largest; }
  double GetAspectRatio() const { return m_aspect_ratio; }

  // -- Controls, for tests
  CChart2D* GetChart() const { return m_chart; }
  CFlatButton* GetCopyButton() const { return m_copy; }
  CFlatButton* GetDoneButton() const { return m_done; }

  // Copies the chart's picture; false when the clipboard refused it.
  bool CopyChart();

 protected:
  bool OnInitDialog() override;
  bool DoDataExchange(CDataExchange& exchange) override;
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void DrawChart();
  void SetAxisRanges();
  CClipboard& Clipboard();

  std::string m_name;
  std::string m_x_title;
  std::string m_y_title;
  CGraphPointArray m_points;
  double m_smallest = DBL_MAX;
  double m_largest = -DBL_MAX;
  bool m_equal_scales = false;
  double m_aspect_ratio = 1.0;
  CClipboard* m_clipboard = nullptr;
  std::unique_ptr<CClipboard> m_own_clipboard;

  QLabel* m_name_label = nullptr;
  QFrame* m_frame = nullptr;
  CChart2D* m_chart = nullptr;
  CFlatButton* m_copy = nullptr;
  CFlatButton* m_done = nullptr;
};
