// The Joint Orientations page of the Input Data roll-up: the three joints
// analysed (A, B, C) out of the joint table, the number of their combination
// with a spin that steps through all of them, and the Combination Analyzer.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QComboBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "dialogs/input_data_rollup.h"
#include "dialogs/page_button.h"
#include "document/planes_file_reader.h"
#include "document/teskra_doc.h"
#include "foundation/text/printf_text.h"
#include "model/model_limits.h"
#include "platform/prompts.h"
#include "platform_qt/qt_colour.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/dialog_messages.h"
#include "widgets/flat_button.h"
#include "widgets/joint_input_grid.h"
#include "widgets/numeric_spin_ctrl.h"
#include "widgets/plot_joint_planes.h"
#include "widgets/stereonet_widget.h"

namespace {

constexpr int kJointListIds[3] = {16443, 16444, 16445};
constexpr int kSwatchIds[3] = {16533, 16024, 16033};

constexpr const char* kPlanesFilter = "Orbel Planes File (*.obp)|*.obp|All Files (*.*)|*.*||";

}  // namespace

QWidget* CInputDataRollup::MakeJointOrientationsPage() {
  auto* page = new QWidget(m_pages);
  auto* layout = new QVBoxLayout(page);
  m_joint_grid = new CJointInputGrid(page);
  SetControlId(m_joint_grid, 16436);
  m_joint_grid->InitColumns();
  m_joint_grid->setMinimumHeight(120);
  layout->addWidget(m_joint_grid, 1);
  layout->addLayout(MakeJointTableButtons(page));
  layout->addWidget(MakeJointChoiceGroup(page));
  m_stereonet = new CStereonetWidget(page);
  SetControlId(m_stereonet, 16442);
  m_stereonet->Net().SetLabelScale(1.5);
  m_stereonet->Net().SetNetRadius(12000);
  m_stereonet->setMinimumHeight(160);
  layout->addWidget(m_stereonet, 1);
  connect(m_joint_grid, &CGridCtrl::selectionChange, this, [this] { OnJointTableChanged(); });
  connect(m_joint_grid, &CGridCtrl::endInPlaceEdit, this, [this] { OnJointTableChanged(); });
  return page;
}

QLayout* CInputDataRollup::MakeJointTableButtons(QWidget* page) {
  auto* buttons = new QHBoxLayout;
  auto* add = MakePageButton("Add", 16440, page);
  auto* remove = MakePageButton("Delete", 16441, page,
                                "To delete a joint select the whole row by clicking on a number in the Joint column");
  auto* import = MakePageButton("Import...", 16530, page, "Import Orbel planes .obp file");
  for (CFlatButton* button : {add, remove, import}) buttons->addWidget(button);
  buttons->addStretch(1);
  connect(add, &QPushButton::clicked, this, [this] {
    const int joints = m_joint_grid->GetRowCount() - 1;
    if (RoomLeft(kJointLimit, joints) == 0) {
      TellUser(RoomMessage(kJointLimit, joints), teskra::platform::MessageIcon::Warning);
      return;
    }
    m_joint_grid->AddJoint(m_properties);
    OnJointTableChanged();
  });
  connect(remove, &QPushButton::clicked, this, [this] {
    if (m_joint_grid->DeleteSelectedJoints()) OnJointTableChanged();
  });
  connect(import, &QPushButton::clicked, this, [this] { OnImportPlanes(); });
  return buttons;
}

QWidget* CInputDataRollup::MakeJointChoiceGroup(QWidget* page) {
  auto* group = new QGroupBox("Joint Combinations", page);
  auto* layout = new QVBoxLayout(group);
  auto* lists = new QHBoxLayout;
  for (std::size_t slot = 0; slot < 3; ++slot) {
    if (slot > 0) lists->addWidget(new QLabel("and", group));
    m_swatches[slot] = new QLabel(group);
    SetControlId(m_swatches[slot], kSwatchIds[slot]);
    m_swatches[slot]->setFixedSize(14, 14);
    m_swatches[slot]->setFrameShape(QFrame::Box);
    m_swatches[slot]->setAutoFillBackground(true);
    m_joint_lists[slot] = new QComboBox(group);
    SetControlId(m_joint_lists[slot], kJointListIds[slot]);
    lists->addWidget(m_swatches[slot]);
    lists->addWidget(m_joint_lists[slot]);
    connect(m_joint_lists[slot], &QComboBox::activated, this, [this] { OnJointChosen(); });
  }
  lists->addStretch(1);
  layout->addLayout(lists);
  layout->addWidget(MakeCombinationRow(group));
  return group;
}

QWidget* CInputDataRollup::MakeCombinationRow(QWidget* page) {
  auto* row = new QWidget(page);
  auto* rows = new QVBoxLayout(row);
  rows->setContentsMargins(0, 0, 0, 0);
  auto* layout = new QHBoxLayout;
  m_combination_label = new QLabel("Combination:", row);
  m_combination_edit = new QLineEdit(row);
  SetControlId(m_combination_edit, 16538);
  m_combination_edit->setReadOnly(true);
  m_combination_edit->setMaximumWidth(60);
  m_combination_spin = new CNumericSpinCtrl(row);
  SetControlId(m_combination_spin, 16539);
  // Whole numbers in every digit: the shortest text of 2000000 is "2e+06".
  m_combination_spin->Setup(1.0, 1.0, 1.0, m_combination_edit, "%.0f");
  m_combination_count = new QLabel(row);
  SetControlId(m_combination_count, 16061);
  m_analyzer = new CFlatButton("Combination Analyzer", row);
  SetControlId(m_analyzer, 16797);
  layout->addWidget(m_combination_label);
  layout->addWidget(m_combination_edit);
  layout->addWidget(m_combination_spin);
  layout->addWidget(m_combination_count);
  layout->addStretch(1);
  rows->addLayout(layout);
  rows->addWidget(m_analyzer, 0, Qt::AlignRight);
  connect(m_combination_spin, &CNumericSpinCtrl::deltaPos, this, [this] { OnCombinationSpin(); });
  connect(m_analyzer, &QPushButton::clicked, this, [this] { OnCombinationAnalyzer(); });
  return row;
}

void CInputDataRollup::LoadJointPage() {
  UpdateSwatches();
  LoadJointGrid();
  RefreshStereonet();
}

void CInputDataRollup::LoadJointGrid() {
  ++m_update_depth;
  m_joint_grid->FillJoints(m_joints, m_properties);
  --m_update_depth;
  FillCombinationControls(true);
}

// The joint table reads itself back; the choice comes from the three lists
// and is made valid (joints 1, 2, 3 for a choice that is not). A table that
// cannot be read leaves the working joints as they were.
bool CInputDataRollup::ReadJointPage(bool report_errors) {
  const int current[3] = {m_joints.GetJointA(), m_joints.GetJointB(), m_joints.GetJointC()};
  if (!m_joint_grid->GetJoints(m_joints, report_errors)) return false;
  int chosen[3];
  for (std::size_t slot = 0; slot < 3; ++slot) {
    const QVariant data = m_joint_lists[slot]->currentData();
    chosen[slot] = data.isValid() ? data.toInt() : current[slot];
  }
  m_joints.SetJointA(chosen[0]);
  m_joints.SetJointB(chosen[1]);
  m_joints.SetJointC(chosen[2]);
  m_joints.ValidateSelection();
  return true;
}

// Each list holds every joint but the two chosen in the other lists.
void CInputDataRollup::FillCombinationControls(bool set_spin_range) {
  ++m_update_depth;
  const std::vector<int> candidates[3] = {m_joints.GetCandidatesForA(), m_joints.GetCandidatesForB(),
                                          m_joints.GetCandidatesForC()};
  for (std::size_t slot = 0; slot < 3; ++slot) {
    QComboBox* list = m_joint_lists[slot];
    list->clear();
    for (const int index : candidates[slot]) list->addItem(QString::number(index + 1), index);
    list->setCurrentIndex(list->findData(m_joints.GetSelectedJoint(static_cast<int>(slot) + 1)));
  }
  const int64_t count = CJointSetList::CountCombinations(m_joints.GetSize());
  const int64_t index = CJointSetList::CombinationIndex(m_joints.GetJointA(), m_joints.GetJointB(),
                                                        m_joints.GetJointC(), m_joints.GetSize());
  // Doubles hold every combination number exactly (up to 2^53).
  if (set_spin_range) m_combination_spin->SetRange(1.0, static_cast<double>(std::max<int64_t>(count, 1)), 1.0);
  m_combination_spin->SetPos(static_cast<double>(index + 1));
  m_combination_spin->setEnabled(m_joints.GetSize() > 3);
  m_combination_edit->setToolTip(QString("Combination number (of %1 possible combinations)").arg(count));
  HighlightChosenJoints();
  --m_update_depth;
  UpdateCombinationControls();
}

void CInputDataRollup::UpdateCombinationControls() {
  const int64_t count = CJointSetList::CountCombinations(m_joints.GetSize());
  m_combination_count->setText(QString("of %1").arg(count));
  const bool several = count > 1;
  for (QWidget* control : {static_cast<QWidget*>(m_combination_label), static_cast<QWidget*>(m_combination_edit),
                           static_cast<QWidget*>(m_combination_count), static_cast<QWidget*>(m_combination_spin)}) {
    control->setVisible(several);
  }
  const CTeskraDoc* document = m_attached;
  m_analyzer->setVisible(count >= 2 && document != nullptr && document->HasOpeningSection());
}

void CInputDataRollup::OnJointChosen() {
  if (IsRefilling()) return;
  ReadJointPage(false);
  FillCombinationControls(false);
  UpdateSwatches();
  RefreshStereonet();
}

// A change of the table (its selection, an edit, a row added or deleted)
// reads it quietly, so that the lists, the combination number and the
// preview follow the joints as they now stand.
void CInputDataRollup::OnJointTableChanged() {
  if (IsRefilling()) return;
  ReadJointPage(false);
  FillCombinationControls(true);
  RefreshStereonet();
}

void CInputDataRollup::HighlightChosenJoints() {
  m_joint_grid->HighlightJointRows(m_joints.GetJointA(), m_joints.GetJointB(), m_joints.GetJointC(),
                                   m_display.GetJointColour(0), m_display.GetJointColour(1),
                                   m_display.GetJointColour(2));
}

// The preview shows the working joints: the table as read now, or, while a
// cell does not read (a "nan" being typed over), the joints as last read, so
// that the net never goes empty under an edit.
void CInputDataRollup::RefreshStereonet() {
  m_stereonet->Net().RemoveAllPlanes();
  ReadJointPage(false);
  PlotJointPlanes(m_stereonet->Net(), m_joints, m_project, m_display);
  m_stereonet->update();
}

// The planes of a planes file replace every joint, each of the first joint
// property; a file that cannot be read changes nothing and says why.
void CInputDataRollup::OnImportPlanes() {
  teskra::platform::FilePromptRequest request;
  request.title = "Import Planes";
  request.filters = teskra::platform::FileFiltersFromText(kPlanesFilter);
  request.default_extension = "obp";
  const std::optional<std::string> path = GetDialogPrompts().PromptOpenFile(request);
  if (!path) return;
  CPlanesFileReader reader;
  if (!reader.Read(*path)) {
    teskra::platform::MessageRequest message;
    message.text = reader.GetError();
    message.icon = teskra::platform::MessageIcon::Warning;
    GetDialogPrompts().ShowMessage(message);
    return;
  }
  // The planes replace the joints, so the whole list is theirs.
  const std::size_t planes = reader.GetPlanes().size();
  if (planes > static_cast<std::size_t>(kJointLimit.most)) {
    TellUser(FormatText("No planes were imported: the file holds %zu planes, and a model takes at most %d joints.",
                        planes, kJointLimit.most),
             teskra::platform::MessageIcon::Warning);
    return;
  }
  const std::string property = m_properties.GetSize() > 0 ? m_properties.GetProperty(0)->GetName() : std::string();
  const CJointSetList before = m_joints;
  m_joints.SetSize(0);
  for (const CPlaneRecord& plane : reader.GetPlanes()) {
    CJointSet joint(m_joints.GetSize());
    joint.SetDip(plane.dip);
    joint.SetDipDirection(plane.dip_direction);
    joint.SetJointPropertyName(property);
    m_joints.Add(joint);
  }
  // Each joint names its property in the file: with a long name, the
  // planes alone can pass what a model file may hold.
  if (!WorkingCopiesFit("No planes were imported")) {
    m_joints = before;
    return;
  }
  LoadJointGrid();
  RefreshStereonet();
  UpdateCombinationControls();
}

// One step of the spin chooses the neighbouring combination and commits it
// at once, so that the views follow the spin without OK.
void CInputDataRollup::OnCombinationSpin() {
  if (IsRefilling()) return;
  const int n = m_joints.GetSize();
  const int64_t count = CJointSetList::CountCombinations(n);
  const int64_t wanted = std::clamp<int64_t>(std::llround(m_combination_spin->GetPos()) - 1, 0,
                                             std::max<int64_t>(count - 1, 0));
  int first = 0;
  int second = 0;
  int third = 0;
  if (!CJointSetList::CombinationJoints(wanted, first, second, third, n)) return;
  if (wanted == CJointSetList::CombinationIndex(m_joints.GetJointA(), m_joints.GetJointB(), m_joints.GetJointC(), n))
    return;
  m_joints.SetJointA(first);
  m_joints.SetJointB(second);
  m_joints.SetJointC(third);
  FillCombinationControls(false);
  RefreshStereonet();
  if (ReadCurrentPage()) ApplyToDocument();
}

void CInputDataRollup::UpdateSwatches() {
  for (std::size_t slot = 0; slot < 3; ++slot) {
    QPalette colours = m_swatches[slot]->palette();
    colours.setColor(QPalette::Window, ToQColor(m_display.GetJointColour(static_cast<int>(slot))));
    m_swatches[slot]->setPalette(colours);
  }
}
