#include "dialogs/input_data_rollup.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMetaObject>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "document/teskra_doc.h"
#include "widgets/control_id.h"
#include "widgets/data_exchange.h"
#include "widgets/dialog_messages.h"
#include "widgets/flat_button.h"
#include "widgets/guarded_tab_bar.h"
#include "widgets/main_frame_interface.h"

namespace {

// The help topic of each page; the template's topic otherwise.
constexpr int kPageHelpIds[CInputDataRollup::kPageCount] = {10053, 10054, 10055};
constexpr const char* kPageTitles[CInputDataRollup::kPageCount] = {"General", "Joint Orientations",
                                                                   "Joint Properties"};
constexpr int kIdApply = 16335;

}  // namespace

CInputDataRollup::CInputDataRollup(QWidget* parent) : CModeless_Rollup(kTemplateId, parent) {
  setWindowTitle("Input Data");
  SetRegistryName(kRegistryName);
  SetContextHelp(true);
  SetUpControls();
}

CInputDataRollup::~CInputDataRollup() = default;

// -- Attaching

void CInputDataRollup::SetDocument(CTeskraDoc* document) {
  m_attached = document;
  SetContext(GetView(), document);
  if (document == nullptr) return;
  const CModelContent& content = document->GetContent();
  m_seismic = m_saved_seismic = content.seismic;
  m_properties = m_saved_properties = content.joint_properties;
  m_joints = m_saved_joints = content.joint_sets;
  m_project = m_saved_project = content.project_settings;
  m_display = document->GetDisplayOptions();
  m_known_trend = m_project.GetTrend();
  m_known_plunge = m_project.GetPlunge();
  m_modified_at_attach = document->IsModified();
  m_page = std::clamp(document->GetInputDataPage(), 0, kPageCount - 1);
  m_property_index = 0;
  // The strength plot reaches twice the largest face stress of the last
  // analysis, so the envelope covers the stresses the wedges carry.
  m_plot_upper.reset();
  if (const std::optional<double> ratio = document->GetMaxFaceRatio()) m_plot_upper = 2.0 * *ratio;
}

bool CInputDataRollup::OnInitDialog() {
  CModeless_Rollup::OnInitDialog();
  SetUnitLabels();
  SetPropertyUnitLabels();
  SelectPage(m_page);
  RestorePosition(kRegistryName);
  return true;
}

void CInputDataRollup::showEvent(QShowEvent* event) {
  CModeless_Rollup::showEvent(event);
  SetMainFrameShown(true);
}

void CInputDataRollup::SetMainFrameShown(bool shown) {
  if (m_main_frame != nullptr) m_main_frame->SetInputDataRollupShown(shown);
}

// -- Pages

void CInputDataRollup::SelectPage(int page) {
  m_page = std::clamp(page, 0, kPageCount - 1);
  ++m_update_depth;
  m_tabs->SelectTabQuietly(m_page);
  m_pages->setCurrentIndex(m_page);
  SetHelpId(kPageHelpIds[m_page]);
  if (m_page == kGeneralPage) LoadGeneralPage();
  if (m_page == kJointOrientationsPage) LoadJointPage();
  if (m_page == kJointPropertiesPage) LoadPropertyPage(true);
  --m_update_depth;
}

bool CInputDataRollup::ReadCurrentPage() {
  if (!UpdateData(true)) return false;
  if (m_page == kGeneralPage) ReadGeneralPage();
  if (m_page == kJointOrientationsPage) return ReadJointPage(true);
  if (m_page == kJointPropertiesPage) ReadPropertyPage();
  return true;
}

// The field exchange of the page in front; the other pages' fields are not
// shown and so never refuse a value.
bool CInputDataRollup::DoDataExchange(CDataExchange& exchange) {
  if (m_page == kJointPropertiesPage) return ExchangePropertyFields(exchange);
  if (m_page != kGeneralPage) return true;
  namespace range = model_range;
  return DDX_DoubleInRange(exchange, m_trend_edit, m_trend, "Trend", range::kAxisTrend) &&
         DDX_DoubleInRange(exchange, m_plunge_edit, m_plunge, "Plunge", range::kAxisPlunge) &&
         DDX_DoubleInRange(exchange, m_design_fs_edit, m_design_fs, "Required Factor of Safety",
                           range::kPositiveMagnitude) &&
         DDX_DoubleInRange(exchange, m_rock_edit, m_rock_weight, "Unit Weight of Rock", range::kPositiveMagnitude) &&
         DDX_DoubleInRange(exchange, m_water_edit, m_water_weight, "Unit Weight of Water",
                           range::kPositiveMagnitude) &&
         DDX_DoubleInRange(exchange, m_length_edit, m_tunnel_length, "Tunnel Length", range::kPositiveLength) &&
         DDX_Check(exchange, m_seismic_box, m_seismic_on) &&
         DDX_DoubleInRange(exchange, m_coefficient_edits[0], m_coefficient, "Seismic Coefficient",
                           range::kSignedMagnitude) &&
         DDX_DoubleInRange(exchange, m_coefficient_edits[1], m_coefficient_2, "Seismic Coefficient 2",
                           range::kSignedMagnitude) &&
         DDX_DoubleInRange(exchange, m_coefficient_edits[2], m_coefficient_3, "Seismic Coefficient 3",
                           range::kSignedMagnitude) &&
         DDX_DoubleInRange(exchange, m_seismic_trend_edit, m_seismic_trend, "Trend", range::kAxisTrend) &&
         DDX_DoubleInRange(exchange, m_seismic_plunge_edit, m_seismic_plunge, "Plunge", range::kAxisPlunge);
}

// -- Commit

bool CInputDataRollup::ApplyToDocument() {
  CTeskraDoc* document = m_attached;
  if (document == nullptr) return true;
  NoteOwnAxis();
  bool refused = false;
  if (document->ApplyInputData(WorkingRecords(), &refused)) m_applied = true;
  return !refused;
}

// Our own axis, not one changed outside, when the refresh comes back here.
void CInputDataRollup::NoteOwnAxis() {
  m_known_trend = m_project.GetTrend();
  m_known_plunge = m_project.GetPlunge();
}

CInputDataRecords CInputDataRollup::WorkingRecords() const { return {m_project, m_properties, m_joints, m_seismic}; }

bool CInputDataRollup::WorkingCopiesFit(const std::string& refusal) {
  if (m_attached == nullptr) return true;
  const std::optional<std::string> why = m_attached->DescribeOversizedModel(m_attached->WithInputData(WorkingRecords()));
  if (why) TellUser(refusal + ": " + *why + ".", teskra::platform::MessageIcon::Warning);
  return !why;
}

void CInputDataRollup::OnApply() {
  if (ReadCurrentPage()) ApplyToDocument();
}

// Data the model's file has no room for keep the roll-up open with them.
void CInputDataRollup::OnOK() {
  if (IsDestroying() || !ReadCurrentPage() || !ApplyToDocument()) return;
  DestroyWindow();
}

// What the roll-up began with comes back whatever the model's size: it held
// that when the roll-up opened, and the modified flag is put back with it.
void CInputDataRollup::OnCancel() {
  if (IsDestroying()) return;
  m_project = m_saved_project;
  m_properties = m_saved_properties;
  m_joints = m_saved_joints;
  m_seismic = m_saved_seismic;
  if (m_attached != nullptr) {
    NoteOwnAxis();
    m_attached->RestoreInputData(WorkingRecords());
    m_attached->SetModifiedFlag(m_modified_at_attach);
  }
  m_applied = false;
  DestroyWindow();
}

// Reads the page and, when it reads, opens the Combination Analyzer on the
// committed data once the roll-up has closed through OK.
void CInputDataRollup::OnCombinationAnalyzer() {
  if (!ReadCurrentPage() || !ApplyToDocument()) return;
  if (m_main_frame != nullptr) {
    IMainFrame* main_frame = m_main_frame;
    QMetaObject::invokeMethod(
        main_frame->GetWindow(), [main_frame] { main_frame->RouteCommand(kIdCombinationAnalyzer); },
        Qt::QueuedConnection);
  }
  OnOK();
}

// The last steps, run as the window closes: the main frame forgets the
// roll-up before the undo step, whose own refresh of the modeless dialogs
// must not reach it. Whatever closes it (OK, a dialog, a direct change or a
// command's own step, which closes the roll-ups before it is written), the
// applied data is a step of its own holding nothing else, so each Undo takes
// back only the step it names.
void CInputDataRollup::PostNcDestroy() {
  if (m_back_pointer != nullptr && *m_back_pointer == this) *m_back_pointer = nullptr;
  SetMainFrameShown(false);
  CTeskraDoc* document = m_attached;
  if (document == nullptr) return;
  document->FinishInputDataEdit(m_applied);
  document->SetInputDataPage(m_page);
}

// -- Refreshes from the document

void CInputDataRollup::OnContextChanged() {
  CTeskraDoc* document = m_attached;
  if (document == nullptr || IsDestroying()) return;
  const CProjectSettings& current = document->GetProjectSettings();
  if (current.GetTrend() == m_known_trend && current.GetPlunge() == m_known_plunge) return;
  const double old_trend = m_project.GetTrend();
  const double old_plunge = m_project.GetPlunge();
  m_known_trend = current.GetTrend();
  m_known_plunge = current.GetPlunge();
  // The model changed outside the roll-up: Cancel must not mark it saved.
  m_modified_at_attach = true;
  for (CProjectSettings* copy : {&m_project, &m_saved_project}) {
    copy->SetTrend(m_known_trend);
    copy->SetPlunge(m_known_plunge);
  }
  ShowAxisFields(old_trend, old_plunge);
}

void CInputDataRollup::OnDisplayOptionsChanged(CTeskraDoc* document) {
  if (document == nullptr || document != m_attached) return;
  m_display = document->GetDisplayOptions();
  UpdateSwatches();
  if (m_page != kJointOrientationsPage) return;
  HighlightChosenJoints();
  RefreshStereonet();
}

// -- Window

void CInputDataRollup::SetUpControls() {
  auto* layout = new QVBoxLayout(GetClientArea());
  layout->setContentsMargins(6, 6, 6, 6);
  m_tabs = new CGuardedTabBar(GetClientArea());
  m_tabs->setExpanding(false);
  m_pages = new QStackedWidget(GetClientArea());
  SetControlId(m_pages, 16026);
  for (const char* title : kPageTitles) m_tabs->addTab(title);
  m_pages->addWidget(MakeGeneralPage());
  m_pages->addWidget(MakeJointOrientationsPage());
  m_pages->addWidget(MakeJointPropertiesPage());
  m_tabs->SetLeaveGuard([this] { return ReadCurrentPage(); });
  connect(m_tabs, &CGuardedTabBar::tabSelected, this, [this](int page) {
    if (!IsRefilling()) SelectPage(page);
  });
  layout->addWidget(m_tabs);
  layout->addWidget(m_pages, 1);
  MakeButtons();
}

void CInputDataRollup::MakeButtons() {
  m_ok = new CFlatButton("OK", GetClientArea());
  m_cancel = new CFlatButton("Cancel", GetClientArea());
  m_apply = new CFlatButton("Apply", GetClientArea());
  SetControlId(m_ok, 1);
  SetControlId(m_cancel, 2);
  SetControlId(m_apply, kIdApply);
  m_ok->setDefault(true);
  auto* row = new QHBoxLayout;
  row->addStretch(1);
  for (CFlatButton* button : {m_ok, m_cancel, m_apply}) row->addWidget(button);
  static_cast<QVBoxLayout*>(GetClientArea()->layout())->addLayout(row);
  connect(m_ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(m_cancel, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(m_apply, &QPushButton::clicked, this, [this] { OnApply(); });
}
