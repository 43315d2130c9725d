/*
 * Edits a list of x and y points in a grid and hands them back when OK succeeds. SetPoints fills
 * m_rows before the dialog opens, OnInitDialog copies them into the grid, and accept reads the
 * grid back into m_rows for GetPoints. Import and Export work on the grid alone, so cancelling
 * after an import leaves m_rows as they were.
 */
#include "dialogs/enter_coordinates_dialog.h"

#include <string>
#include <utility>

#include <QDialog>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "dialogs/dialog_icons.h"
#include "dialogs/ok_cancel_buttons.h"
#include "document/model_value_ranges.h"
#include "drawing/boundary_coordinates_file.h"
#include "foundation/text/range_label.h"
#include "platform/prompts.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/file_prompts.h"
#include "widgets/flat_button.h"
#include "widgets/wait_cursor.h"

namespace {

constexpr const char* kImportFilter =
    "Comma, Tab or Space Delimited Text Files|*.csv;*.prn;*.txt|All Files (*.*)|*.*||";
constexpr const char* kExportFilter = "Comma delimited text file (*.txt)|*.txt|All Files(*.*)|*.*||";
constexpr const char* kExportName = "Boundary Coordinates";

void TellFileFailure(const std::string& text) {
  GetDialogPrompts().ShowMessage(
      {text, "", teskra::platform::MessageButtons::Ok, teskra::platform::MessageIcon::Warning});
}

CFlatButton* FileButton(const char* text, int id, const QIcon& icon, QWidget* parent) {
  auto* button = new CFlatButton(text, parent);
  SetControlId(button, id);
  button->SetIcon(icon);
  return button;
}

}  // namespace

CEnterCoordinatesDialog::CEnterCoordinatesDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_grid(new CEditableGridCtrl(this)),
      m_import(FileButton("&Import...", 16366, OpenFolderIcon(), this)),
      m_export(FileButton("&Export...", 16365, DisketteIcon(), this)) {
  setWindowTitle("Enter Coordinates");
  setSizeGripEnabled(true);
  SetControlId(m_grid, 16367);
  m_grid->SetFirstColumnTitle("Point");
  m_grid->SetColumnTitles("X", "Y");
  m_grid->InitColumns();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_grid, 1);
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  m_cancel = buttons.cancel;
  // Inserted at 0 and 1, the file buttons stand ahead of OK and Cancel in the shared row.
  buttons.row->insertWidget(0, m_import);
  buttons.row->insertWidget(1, m_export);
  layout->addLayout(buttons.row);
  resize(320, 420);
  connect(m_import, &QPushButton::clicked, this, &CEnterCoordinatesDialog::OnImport);
  connect(m_export, &QPushButton::clicked, this, &CEnterCoordinatesDialog::OnExport);
}

// The grid takes these rows in OnInitDialog, so this has to be called before the dialog opens.
void CEnterCoordinatesDialog::SetPoints(const std::vector<CPoint2D>& points) {
  m_rows.clear();
  for (const CPoint2D& point : points) m_rows.push_back({point.x, point.y});
}

// Replaces what the caller's vector held. After a Cancel it gives the points that SetPoints
// received.
void CEnterCoordinatesDialog::GetPoints(std::vector<CPoint2D>& points) const {
  points.clear();
  for (const CGraphPoint& row : m_rows) points.emplace_back(row.x, row.y);
}

bool CEnterCoordinatesDialog::OnInitDialog() {
  CTipsDialog::OnInitDialog();
  // The points go in first, so that the empty rows end up below them.
  m_grid->SetPoints(m_rows, false);
  // The focus goes to the first empty row, where typing goes on.
  m_grid->AppendRows(kEmptyRows);
  return true;
}

void CEnterCoordinatesDialog::accept() {
  CGraphPointArray rows;
  // The grid must be read before the range check has rows to look at. If either fails, m_rows is
  // untouched and the dialog stays open, because QDialog::accept is not reached.
  if (!m_grid->GetPoints(rows, true) || !AreWithinModelExtent(rows)) return;
  m_rows = std::move(rows);
  QDialog::accept();
}

bool CEnterCoordinatesDialog::AreWithinModelExtent(const CGraphPointArray& rows) const {
  // Built once, on the first call. The label carries the limits: CheckValueAgainstLabel takes them
  // from its text and writes the message for a value outside them.
  static const std::string kLabels[] = {ModelRangeLabel("X", model_range::kSignedLength),
                                        ModelRangeLabel("Y", model_range::kSignedLength)};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const double values[] = {rows[i].x, rows[i].y};
    for (int column = 0; column < 2; ++column) {
      std::string message;
      if (CheckValueAgainstLabel(values[column], kLabels[column], message)) continue;
      // Grid cells count from 1 here, as column 0 holds the point titles: a bad y in rows[0] is
      // reported at row 1, column 2. The check stops at this first cell, going row by row with X
      // before Y.
      m_grid->ReportCellError(static_cast<int>(i) + 1, column + 1, QString::fromStdString(message));
      return false;
    }
  }
  return true;
}

void CEnterCoordinatesDialog::OnImport() {
  std::string path;
  if (!PromptOpenFileName("Import Coordinates", path, kImportFilter, "txt", "")) return;
  // Made after the file prompt, so the user does not choose a file under a wait cursor. It lasts
  // until the method returns.
  const CWaitCursor wait;
  // Read into a local array first, so that a failed import leaves the grid alone.
  CGraphPointArray rows;
  // The path as chosen: on Linux a lower-cased name is another file.
  std::string reason;
  if (ImportBoundaryCoordinates(path, rows, &reason) != EBoundaryFileResult::kOk) {
    TellFileFailure("Could not open file\n" + reason);
    return;
  }
  m_grid->SetPoints(rows, true);
}

void CEnterCoordinatesDialog::OnExport() {
  CGraphPointArray rows;
  // Read before the prompt, so that a bad cell is reported before the user is asked for a file
  // name. The model extent is not checked here, as it is in accept.
  if (!m_grid->GetPoints(rows, true)) return;
  // Goes in as the suggested name and comes back as the chosen path.
  std::string path = kExportName;
  if (!PromptSaveFileName("Export Coordinates", path, kExportFilter, "txt", "", nullptr)) return;
  if (ExportBoundaryCoordinates(path, rows) != EBoundaryFileResult::kOk) {
    TellFileFailure("Could not open file for writing!");
  }
}
