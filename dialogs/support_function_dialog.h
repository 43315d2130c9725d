#pragma once

#include <memory>
#include <string>
#include <vector>

#include "model/bolt_force_diagram.h"
#include "widgets/tips_dialog.h"

class CClipboard;
class CEditableGridCtrl;
class CFlatButton;
class CGridGraphCtrl;
class CUnitSystem;
class QLineEdit;

// "User Defined Support": one user-defined bolt force diagram, its name and
// its (distance, capacity) points typed into a table and shown at once as a
// curve whose points can be dragged; a dragged point is written into its
// row, and the distances stay in order. OK refuses a name in use, an empty
// name, fewer than two points and distances that do not increase by at
// least 0.00001; the diagram changes only on OK.
class CSupportFunctionDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10021;
  // Empty rows offered below the points for typing more.
  static constexpr int kEmptyRows = 20;

  explicit CSupportFunctionDialog(QWidget* parent = nullptr);
  ~CSupportFunctionDialog() override;

  // -- Filled by the creator before the dialog runs
  // The other diagrams' names (the edited one's own name left out).
  void SetNamesInUse(std::vector<std::string> names) { m_names_in_use = std::move(names); }
  // Empty for a new diagram.
  void SetDiagram(const CBoltForceDiagram& diagram) { m_diagram = diagram; }
  // The points of the model's other diagrams: OK refuses a diagram that
  // would take the points of all together past their limit.
  void SetOtherDiagramPoints(int points) { m_other_points = points; }
  // The length and force labels, long form.
  void SetUnits(const std::string& distance_unit, const std::string& capacity_unit);
  // The clipboard the chart is copied to; the system's when none is given.
  void SetClipboard(CClipboard* clipboard) { m_clipboard = clipboard; }

  // The diagram as OK took it.
  const CBoltForceDiagram& GetDiagram() const { return m_diagram; }

  // -- Controls, for tests
  QLineEdit* NameEdit() const { return m_name; }
  CEditableGridCtrl* Grid() const { return m_grid; }
  CGridGraphCtrl* Chart() const { return m_chart; }
  CFlatButton* CopyButton() const { return m_copy; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;

 private:
  void OnGridChanged();
  bool CheckName(const std::string& name);
  bool CheckPoints(const CPoint2DArray& points);
  bool CheckPointRoom(const CPoint2DArray& points);
  void RefuseName(const char* message);

  std::vector<std::string> m_names_in_use;
  CBoltForceDiagram m_diagram;
  int m_other_points = 0;
  std::string m_distance_unit;
  std::string m_capacity_unit;
  CClipboard* m_clipboard = nullptr;
  // Grid notifications while the dialog fills the grid are its own.
  int m_updating = 0;

  QLineEdit* m_name;
  CEditableGridCtrl* m_grid;
  CGridGraphCtrl* m_chart;
  CFlatButton* m_copy;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};

// Runs the dialog on a copy of the diagram: true, with the diagram replaced
// by the one entered, after OK; false, with it untouched, after Cancel.
// `names_in_use` are the other diagrams' names and `other_points` their
// points; the units label the axes (length and long-form force).
bool EditSupportFunction(QWidget* parent, CBoltForceDiagram& diagram, const std::vector<std::string>& names_in_use,
                         int other_points, const CUnitSystem& units);
