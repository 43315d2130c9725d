/*
 * Edits a working copy of a 3D pane's lighting and writes it back when applied. A change of
 * context loads the pane's record into the copy and from there into the edits. Applying goes the
 * other way: the edits are checked and stored in the copy, the trackbar positions are added, and
 * the whole record is assigned to the pane's renderer before the views redraw. The field table,
 * the edit and spin arrays and the Field enum share one order, which the index loops rely on.
 */
#include "dialogs/lighting_options_rollup.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QVBoxLayout>

#include "document/teskra_doc.h"
#include "view3d/opengl_view.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/flat_button.h"
#include "widgets/main_frame_interface.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/trackbar_fraction.h"

namespace {

constexpr int kIdApply = 16335;

// One edit with its arrows: caption, ids, the range the exchange checks
// (written in the label, as every range of the program's fields is), and
// the arrows' range, step and format.
struct CFieldSpec {
  const char* caption;
  int edit_id;
  int spin_id;
  const char* range_label;
  // These limit the arrows, while typed text is checked against the range in the label, so a
  // changed limit has to be changed in both places.
  double minimum;
  double maximum;
  double step;
  const char* format;
};

// Ambient and diffuse are grey levels of a light, so they are checked in
// [0, 1] like the arrows that step them.
constexpr std::array<CFieldSpec, 4> kFields = {{
    {"Ambient:", 16286, 16287, "Ambient [0,1]", 0.0, 1.0, 0.05, "%.2f"},
    {"Diffuse:", 16262, 16214, "Diffuse [0,1]", 0.0, 1.0, 0.05, "%.2f"},
    {"Spot Cutoff [0->90]:", 16619, 16621, "Spot Cutoff [0,90]", 0.0, 90.0, 1.0, "%.0f"},
    {"Spot Exponent [0-128]:", 16620, 16622, "Spot Exponent [0,128]", 0.0, 128.0, 1.0, "%.0f"},
}};

// In the order of the trackbars: entry 0 is the one Apply stores as fraction 1, entry 2 as
// fraction 3.
constexpr std::array<int, 3> kTrackbarIds = {16590, 16587, 16588};

}  // namespace

CLightingOptionsRollup::CLightingOptionsRollup(QWidget* parent) : CModeless_Rollup(kTemplateId, parent) {
  setWindowTitle("Lighting Options");
  SetRegistryName(kRegistryName);
  SetUpControls();
}

CLightingOptionsRollup::~CLightingOptionsRollup() = default;

void CLightingOptionsRollup::SetUpControls() {
  auto* layout = new QVBoxLayout(GetClientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  auto* grid = new QGridLayout;
  // The loop index serves as table row, grid row and Field value at once, so a row of kFields out
  // of the enum's order would put a caption and range on the wrong value.
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    const CFieldSpec& field = kFields[i];
    m_edits[i] = new QLineEdit(GetClientArea());
    m_spins[i] = new CNumericSpinCtrl(GetClientArea());
    SetControlId(m_edits[i], field.edit_id);
    SetControlId(m_spins[i], field.spin_id);
    m_spins[i]->Setup(field.minimum, field.maximum, field.step, m_edits[i], field.format);
    const int row = static_cast<int>(i);
    grid->addWidget(new QLabel(field.caption, GetClientArea()), row, 0);
    grid->addWidget(m_edits[i], row, 1);
    grid->addWidget(m_spins[i], row, 2);
  }
  layout->addLayout(grid);
  // The grey levels apply with every step of their arrows.
  for (const Field field : {kAmbient, kDiffuse})
    connect(m_spins[field], &CNumericSpinCtrl::deltaPos, this, [this] { Apply(); });
  for (std::size_t i = 0; i < m_trackbars.size(); ++i) {
    m_trackbars[i] = new QSlider(Qt::Horizontal, GetClientArea());
    SetControlId(m_trackbars[i], kTrackbarIds[i]);
    layout->addWidget(m_trackbars[i]);
    // A new position applies; painting the trackbar does not.
    connect(m_trackbars[i], &QSlider::valueChanged, this, [this] { Apply(); });
  }
  m_apply = new CFlatButton("Apply", GetClientArea());
  m_done = new CFlatButton("Done", GetClientArea());
  SetControlId(m_apply, kIdApply);
  SetControlId(m_done, 1);
  m_done->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  row->addWidget(m_apply);
  row->addWidget(m_done);
  layout->addLayout(row);
  connect(m_apply, &QPushButton::clicked, this, [this] { Apply(); });
  connect(m_done, &QPushButton::clicked, this, [this] { OnOK(); });
}

// The trackbars take their range and middle position before the refresh
// shows the pane's values, so setting them applies nothing yet.
bool CLightingOptionsRollup::OnInitDialog() {
  for (QSlider* trackbar : m_trackbars) {
    // QSlider emits valueChanged for positions set by code too. Unblocked, that would run Apply
    // before the pane's lighting has been loaded. The blocker lasts for one pass of the loop, so
    // later moves by the user are heard.
    const QSignalBlocker quiet(trackbar);
    SetTrackbarRangeCentred(trackbar, kTrackbarMaximum);
  }
  CModeless_Rollup::OnInitDialog();
  OnContextChanged();
  RestorePosition(kRegistryName);
  return true;
}

COpenGLView* CLightingOptionsRollup::GetPane() const { return dynamic_cast<COpenGLView*>(GetView()); }

// Without a document or a 3D pane the working copy and the edits keep what they last held.
// Otherwise the copy is replaced, and edits not yet applied are lost.
void CLightingOptionsRollup::OnContextChanged() {
  COpenGLView* pane = GetPane();
  if (GetDocument() == nullptr || pane == nullptr || IsDestroying()) return;
  m_working = pane->GetRenderer().GetLighting();
  ShowWorkingValues();
}

void CLightingOptionsRollup::ShowWorkingValues() {
  // Listed in the order of Field, since the index picks the spin.
  const std::array<double, kFieldCount> values = {m_working.GetAmbient(), m_working.GetDiffuse(),
                                                  m_working.GetSpotCutOff(), m_working.GetSpotExponent()};
  for (std::size_t i = 0; i < values.size(); ++i) m_spins[i]->SetPos(values[i]);
}

// All four are read and checked before any reaches the working record.
bool CLightingOptionsRollup::DoDataExchange(CDataExchange& exchange) {
  if (!exchange.m_bSaveAndValidate) {
    ShowWorkingValues();
    return true;
  }
  // Starts from the current values and collects into a local array, so a refusal leaves the record
  // whole: with ambient 0.3 and diffuse 1.5 typed, diffuse is refused and the new ambient is not
  // stored either.
  std::array<double, kFieldCount> values = {m_working.GetAmbient(), m_working.GetDiffuse(),
                                            m_working.GetSpotCutOff(), m_working.GetSpotExponent()};
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (!DDX_DoubleInRange(exchange, m_edits[i], values[i], kFields[i].range_label)) return false;
  }
  m_working.SetAmbient(values[kAmbient]);
  m_working.SetDiffuse(values[kDiffuse]);
  m_working.SetSpotCutOff(values[kCutOff]);
  m_working.SetSpotExponent(values[kExponent]);
  return true;
}

// Takes in all the controls whichever one triggered it, so a step of the ambient arrows also
// applies a spot cut-off typed but not yet applied. When the pane is missing, the working copy has
// already taken the edits although nothing is drawn.
bool CLightingOptionsRollup::Apply() {
  if (IsDestroying() || !UpdateData(true)) return false;
  CTeskraDoc* document = GetDocument();
  COpenGLView* pane = GetPane();
  if (document == nullptr || pane == nullptr) return false;
  m_working.SetFraction1(GetTrackbarFraction(m_trackbars[0]));
  m_working.SetFraction2(GetTrackbarFraction(m_trackbars[1]));
  m_working.SetFraction3(GetTrackbarFraction(m_trackbars[2]));
  CWedgeViewRenderer& renderer = pane->GetRenderer();
  // GetLighting gives access to the renderer's own record, so this assignment changes the pane; it
  // has to come before the redraw below.
  renderer.GetLighting() = m_working;
  renderer.SetLightingEnabled(true);
  document->RedrawOpenGLViews();
  document->UpdateAllViewsAndSideBar();
  if (IMainFrame* frame = pane->GetMainFrame()) frame->UpdateModelessDialogs(*document);
  return true;
}

// A refused value keeps the window open. Once the values pass, the window closes whatever Apply
// returns, so it can still be closed when no 3D pane is left.
void CLightingOptionsRollup::OnOK() {
  if (IsDestroying() || !UpdateData(true)) return;
  Apply();
  DestroyWindow();
}

void CLightingOptionsRollup::PostNcDestroy() {
  // Cleared only while it still points here, so a pointer already set to another roll-up is left
  // alone.
  if (m_back_pointer != nullptr && *m_back_pointer == this) *m_back_pointer = nullptr;
}
