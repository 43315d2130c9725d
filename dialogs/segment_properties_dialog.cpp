/*
 * Edits one opacity percentage and passes it to the selected segments of the view's document. The
 * arrows, the Apply button and the two presets all end in Apply(), which reads the edit into
 * m_alpha_blend before it touches the document. The edit is therefore the source of the value, and
 * a preset must fill it first.
 */
#include "dialogs/segment_properties_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "dialogs/ok_cancel_buttons.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/master_view.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

// Both ends serve three times: as the spin's limits, as the range the edit accepts and as the
// values of the two preset buttons.
constexpr int kSolid = 100;
constexpr int kInvisible = 0;
constexpr double kSpinStep = 10.0;

}  // namespace

CSegmentPropertiesDialog::CSegmentPropertiesDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_edit(new QLineEdit(this)),
      m_spin(new CNumericSpinCtrl(this)),
      m_solid(new CFlatButton("Solid", this)),
      m_invisible(new CFlatButton("Invisible", this)),
      m_apply(new CFlatButton("Apply", this)) {
  setWindowTitle("Segment Properties");
  SetControlId(m_edit, 16378);
  SetControlId(m_spin, 16381);
  SetControlId(m_solid, 16380);
  SetControlId(m_invisible, 16394);
  SetControlId(m_apply, 16379);
  auto* layout = new QVBoxLayout(this);
  auto* value_row = new QHBoxLayout;
  value_row->addWidget(new QLabel("Alpha-blend:", this));
  value_row->addWidget(m_edit);
  value_row->addWidget(m_spin);
  value_row->addWidget(new QLabel("%", this));
  layout->addLayout(value_row);
  auto* transparency = new QGroupBox("Transparency", this);
  auto* buttons = new QHBoxLayout(transparency);
  buttons->addWidget(m_solid);
  buttons->addWidget(m_invisible);
  layout->addWidget(transparency);
  const COkCancelButtons foot = MakeOkCancelButtons(*this);
  m_ok = foot.ok;
  m_cancel = foot.cancel;
  foot.row->addWidget(m_apply);
  layout->addLayout(foot.row);
  // The arrows write the stepped value into the edit, then it applies.
  connect(m_spin, &CNumericSpinCtrl::deltaPos, this, [this] { Apply(); });
  connect(m_apply, &QPushButton::clicked, this, [this] { Apply(); });
  connect(m_solid, &QPushButton::clicked, this, [this] { SetAndApply(kSolid); });
  connect(m_invisible, &QPushButton::clicked, this, [this] { SetAndApply(kInvisible); });
}

bool CSegmentPropertiesDialog::OnInitDialog() {
  // The format shows no decimals, to match the whole number that DoDataExchange reads back from
  // the edit.
  m_spin->Setup(kInvisible, kSolid, kSpinStep, m_edit, "%.0f");
  CTipsDialog::OnInitDialog();
  m_spin->SetPosFromValue(m_alpha_blend);
  return true;
}

bool CSegmentPropertiesDialog::DoDataExchange(CDataExchange& exchange) {
  return DDX_IntInRange(exchange, m_edit, m_alpha_blend, kInvisible, kSolid);
}

bool CSegmentPropertiesDialog::Apply() {
  // The edit is read first, so m_alpha_blend takes an accepted value even without a view. A view
  // with no document or no wedges counts as success with nothing to change.
  if (!UpdateData(true) || m_view == nullptr) return false;
  CTeskraDoc* document = m_view->GetDocument();
  if (document == nullptr || document->GetWedges() == nullptr) return true;
  document->GetWedges()->SetSelectedSegmentsOpacity(m_alpha_blend);
  document->RedrawOpenGLViews();
  return true;
}

// The edit must show the new value before Apply() reads it back, or the old text would win.
// "Solid" puts 100 in the member and the edit, and Apply() then reads 100.
void CSegmentPropertiesDialog::SetAndApply(int percent) {
  m_alpha_blend = percent;
  UpdateData(false);
  m_spin->SetPosFromValue(percent);
  Apply();
}

// A refused value keeps the dialog open. The result of Apply() is ignored, so a missing view does
// not stop OK from closing.
void CSegmentPropertiesDialog::accept() {
  if (!UpdateData(true)) return;
  Apply();
  QDialog::accept();
}
