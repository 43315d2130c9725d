/*
 * Shows three switches of the drawing database as check boxes and writes them back on OK. The
 * values pass through three bool members: OnInitDialog loads them from the database,
 * DoDataExchange moves them to or from the boxes, and accept stores them. Cancel therefore leaves
 * the database untouched.
 */
#include "dialogs/snap_options_dialog.h"

#include <QCheckBox>
#include <QDialog>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "drawing/vtr_database.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"

namespace {

constexpr const char* kSnapTip = "Snap - the cursor will jump to vertices and line segments";
constexpr const char* kOrthoTip =
    "Ortho - Orthogonal Snap. The cursor will\njump to make horizontal and vertical\n"
    "lines when close to horizontal or vertical";
constexpr const char* kObjectSnapTip =
    "OSnap - Object Snap. When you hover the mouse over\na segment a parallel construction line is "
    "created. When\nyou hover the mouse over a vertex horizontal and vertical\nconstruction lines are "
    "drawn intersecting the vertex";

QCheckBox* SwitchBox(const char* text, int id, QWidget* parent) {
  auto* box = new QCheckBox(text, parent);
  SetControlId(box, id);
  return box;
}

}  // namespace

// The ampersands give the boxes Alt+S, Alt+O and Alt+N. The function keys in brackets are only
// text here; this dialog does not handle them.
CSnapOptionsDialog::CSnapOptionsDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_snap_box(SwitchBox("&Snap  ( F9 )", 16370, this)),
      m_ortho_box(SwitchBox("&Ortho ( F8 )", 16371, this)),
      m_osnap_box(SwitchBox("OS&nap ( F3 )", 16082, this)) {
  SetContextHelp(true);
  setWindowTitle("Snap Options");
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(m_snap_box);
  layout->addWidget(m_ortho_box);
  layout->addWidget(m_osnap_box);
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  m_cancel = buttons.cancel;
  layout->addLayout(buttons.row);
}

bool CSnapOptionsDialog::OnInitDialog() {
  // The members are loaded before the base class initialises the dialog, because nothing later in
  // this class copies them into the boxes. Without a database they keep their initial false.
  if (m_database != nullptr) {
    m_snap = m_database->GetOption(kOptionSnap);
    m_osnap = m_database->GetOption(kOptionObjectSnap);
    m_ortho = m_database->GetOption(kOptionOrtho);
  }
  CTipsDialog::OnInitDialog();
  ToolTips().AddToolForWindow(m_snap_box, kSnapTip);
  ToolTips().AddToolForWindow(m_ortho_box, kOrthoTip);
  ToolTips().AddToolForWindow(m_osnap_box, kObjectSnapTip);
  ToolTips().SetAutoPopDelay(kTipShowMs);
  return true;
}

bool CSnapOptionsDialog::DoDataExchange(CDataExchange& exchange) {
  // The chain stops at the first exchange that fails, and the failure is what makes UpdateData
  // return false.
  return DDX_Check(exchange, m_snap_box, m_snap) && DDX_Check(exchange, m_osnap_box, m_osnap) &&
         DDX_Check(exchange, m_ortho_box, m_ortho);
}

void CSnapOptionsDialog::accept() {
  // A failed exchange returns before the database is touched and keeps the dialog open.
  if (!UpdateData(true)) return;
  if (m_database != nullptr) {
    // All three switches are written, changed or not. SetOption takes an on/off value rather than
    // a bool, hence the conversion.
    m_database->SetOption(kOptionSnap, CVTRDatabase::BoolToOnOff(m_snap), true);
    m_database->SetOption(kOptionObjectSnap, CVTRDatabase::BoolToOnOff(m_osnap), true);
    m_database->SetOption(kOptionOrtho, CVTRDatabase::BoolToOnOff(m_ortho), true);
  }
  QDialog::accept();
}
