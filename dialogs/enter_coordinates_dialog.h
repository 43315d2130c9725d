#pragma once

#include <vector>

#include "drawing/graph_point.h"
#include "foundation/geometry/point2d.h"
#include "widgets/tips_dialog.h"

class CEditableGridCtrl;
class CFlatButton;

// "Enter Coordinates": the vertices of the opening section as a table of x
// and y values, typed, pasted, or imported from and exported to the boundary
// coordinates text file. The table shows the points given and 100 empty rows
// below them; OK reads the rows down to the first empty one and stays open
// on a cell that is no number or lies beyond the coordinates a model keeps. The rows change only on OK. The table shows
// six significant digits; a cell left as it was shown keeps its value
// exactly, typed over or not the other cell of its row, so opening the table
// and pressing OK never moves a vertex, and typing one coordinate rounds no
// other.
class CEnterCoordinatesDialog : public CTipsDialog {
  Q_OBJECT

 public:
  static constexpr int kTemplateId = 10020;
  // Empty rows offered below the points for typing more.
  static constexpr int kEmptyRows = 100;

  explicit CEnterCoordinatesDialog(QWidget* parent = nullptr);

  void SetPoints(const std::vector<CPoint2D>& points);
  void GetPoints(std::vector<CPoint2D>& points) const;
  // Kept for the callers that set it; the table does not depend on it.
  void SetOptionFlag(int value) { m_option_flag = value; }
  int GetOptionFlag() const { return m_option_flag; }

  // "Comma, Tab or Space Delimited Text Files" into the table; a file that
  // cannot be read is told and the table stays as it was.
  void OnImport();
  // The table's rows, once they all read, into a comma-delimited file.
  void OnExport();

  CEditableGridCtrl* Grid() const { return m_grid; }
  CFlatButton* ImportButton() const { return m_import; }
  CFlatButton* ExportButton() const { return m_export; }
  CFlatButton* OkButton() const { return m_ok; }
  CFlatButton* CancelButton() const { return m_cancel; }

 public slots:
  void accept() override;

 protected:
  bool OnInitDialog() override;

 private:
  // Every point within the coordinates a model file keeps; the first cell
  // beyond them is told with the range message and opened again.
  bool AreWithinModelExtent(const CGraphPointArray& rows) const;

  CGraphPointArray m_rows;
  int m_option_flag = 1;
  CEditableGridCtrl* m_grid;
  CFlatButton* m_import;
  CFlatButton* m_export;
  CFlatButton* m_ok = nullptr;
  CFlatButton* m_cancel = nullptr;
};
