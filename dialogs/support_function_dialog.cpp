/*
 * Lets the user name a bolt force diagram and type its points into a grid that a chart mirrors.
 * The creator fills in the diagram, the names in use and the units first; OnInitDialog then loads
 * the grid and ties the chart to it, and from there grid signals make the chart read its points
 * again. OK reads the grid into a local array, checks name, points and room in turn, and only then
 * overwrites the dialog's diagram. EditSupportFunction wraps the whole run and copies the diagram
 * back on success.
 */
#include "dialogs/support_function_dialog.h"

#include <algorithm>

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QVBoxLayout>

#include "dialogs/dialog_icons.h"
#include "dialogs/ok_cancel_buttons.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"
#include "foundation/text/unique_name.h"
#include "foundation/units/unit_system.h"
#include "model/model_limits.h"
#include "platform/prompts.h"
#include "platform_qt/qt_clipboard.h"
#include "widgets/control_id.h"
#include "widgets/dialog_environment.h"
#include "widgets/editable_grid_ctrl.h"
#include "widgets/flat_button.h"
#include "widgets/graph_grid_ctrl.h"
#include "widgets/grid_full_size.h"

namespace {

constexpr int kGridPlaceholder = 16031;
constexpr int kChartPlaceholder = 16036;
constexpr const char* kDistanceLabel = "Distance ";
constexpr const char* kCapacityLabel = "Capacity ";
// Two distances closer than this make no usable force diagram.
constexpr double kMinimumStep = 0.00001;

using teskra::platform::MessageButtons;
using teskra::platform::MessageIcon;

void Tell(const std::string& text, MessageIcon icon, const std::string& caption = "") {
  GetDialogPrompts().ShowMessage({text, caption, MessageButtons::Ok, icon});
}

}  // namespace

CSupportFunctionDialog::CSupportFunctionDialog(QWidget* parent)
    : CTipsDialog(kTemplateId, parent),
      m_name(new QLineEdit(this)),
      m_grid(new CEditableGridCtrl(this)),
      m_chart(new CGridGraphCtrl(this)),
      m_copy(new CFlatButton("&Copy Chart", this)) {
  SetContextHelp(true);
  setWindowTitle("User Defined Support Function");
  setSizeGripEnabled(true);
  // Shown once it takes the placeholder's place.
  m_chart->hide();
  auto* name_label = new QLabel("&Name:", this);
  name_label->setBuddy(m_name);
  SetControlId(name_label, 16368);
  SetControlId(m_name, 16369);
  SetControlId(m_grid, kGridPlaceholder);
  SetControlId(m_copy, 16382);
  // Holds the chart's place in the layout, which the chart itself is not added to: OnInitDialog
  // passes this frame's id to CreateOverPlaceholder, so the two ids must stay the same.
  auto* chart_frame = new QFrame(this);
  SetControlId(chart_frame, kChartPlaceholder);
  chart_frame->setMinimumSize(360, 280);

  auto* name_row = new QHBoxLayout;
  name_row->addWidget(name_label);
  name_row->addWidget(m_name, 1);
  const COkCancelButtons buttons = MakeOkCancelButtons(*this);
  m_ok = buttons.ok;
  m_cancel = buttons.cancel;
  auto* left = new QVBoxLayout;
  left->addLayout(name_row);
  left->addWidget(m_grid, 1);
  left->addLayout(buttons.row);
  auto* copy_row = new QHBoxLayout;
  copy_row->addWidget(m_copy);
  copy_row->addStretch(1);
  auto* right = new QVBoxLayout;
  right->addLayout(copy_row);
  right->addWidget(chart_frame, 1);
  // The chart takes the extra width; the table keeps its own.
  auto* layout = new QHBoxLayout(this);
  layout->addLayout(left, 0);
  layout->addLayout(right, 1);
  resize(700, 440);

  connect(m_grid, &CGridCtrl::selectionChange, this, &CSupportFunctionDialog::OnGridChanged);
  connect(m_grid, &CGridCtrl::endInPlaceEdit, this, &CSupportFunctionDialog::OnGridChanged);
  connect(m_copy, &QPushButton::clicked, this, [this] {
    if (m_clipboard != nullptr) {
      m_chart->CopyToClipboard(*m_clipboard);
    } else {
      m_chart->OnEditCopy();
    }
  });
}

CSupportFunctionDialog::~CSupportFunctionDialog() = default;

// Has to come before the dialog runs, since the labels are built into the grid and chart titles
// once, in OnInitDialog.
void CSupportFunctionDialog::SetUnits(const std::string& distance_unit, const std::string& capacity_unit) {
  m_distance_unit = distance_unit;
  m_capacity_unit = capacity_unit;
}

bool CSupportFunctionDialog::OnInitDialog() {
  // While this is above zero OnGridChanged returns at once, so filling the grid does not make the
  // chart read half-loaded points. It must drop back before the function returns, or later typing
  // would not reach the curve.
  ++m_updating;
  CTipsDialog::OnInitDialog();
  setWindowTitle("User Defined Support");
  // A new diagram gets a free name here, and it also becomes the name CheckName treats as
  // unchanged.
  if (m_diagram.name.empty()) m_diagram.name = MakeUniqueName("User Defined", m_names_in_use, "%s %d", true);
  m_name->setText(QString::fromStdString(m_diagram.name));

  m_grid->SetFirstColumnTitle("Point");
  // The inner brackets build a std::string first; without them two character pointers would be
  // added, which does not compile. With the unit "m" the title reads "Distance (m)".
  m_grid->SetColumnTitles(QString::fromStdString(kDistanceLabel + ("(" + m_distance_unit + ")")),
                          QString::fromStdString(kCapacityLabel + ("(" + m_capacity_unit + ")")));
  m_grid->InitColumns();
  // The three columns whole beside a vertical scroll bar, kept when the
  // dialog grows.
  m_grid->setFixedWidth(GridFullWidth(*m_grid) + m_grid->verticalScrollBar()->sizeHint().width());
  m_grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  m_grid->SetPoints2D(m_diagram.points, true);
  if (!m_diagram.points.empty()) m_grid->AppendRows(kEmptyRows);

  m_chart->CreateOverPlaceholder(this, kChartPlaceholder);
  SGraphSettings& chart = m_chart->Settings();
  chart.y_title = kCapacityLabel + (" (" + m_capacity_unit + ")");
  chart.x_title = kDistanceLabel + (" (" + m_distance_unit + ")");
  chart.keep_x_order = true;
  // The grid is attached before the points are read from it, and the read is explicit because the
  // grid's own signals are still being ignored.
  m_chart->SetGrid(m_grid);
  m_chart->ReadPointsFromGrid();

  m_copy->SetIcon(CopyChartIcon());
  m_copy->setMinimumWidth(m_copy->fontMetrics().horizontalAdvance("Copy Chart") + 44);
  m_copy->SetFlatBorder(true, true);
  ToolTips().AddToolForWindow(m_copy, "Copy chart to clipboard");
  --m_updating;
  return true;
}

// Typing, pasting or removing rows redraws the curve; the chart's own
// write-back of a dragged point is left alone, so the row's shortened text
// does not move the point under the mouse.
void CSupportFunctionDialog::OnGridChanged() {
  // Besides a drag, this skips signals sent during loading and those that arrive before the chart
  // has a grid to read.
  if (m_updating > 0 || m_chart->DraggedPoint() >= 0 || m_chart->GetGrid() == nullptr) return;
  m_chart->ReadPointsFromGrid();
}

void CSupportFunctionDialog::accept() {
  const std::string name = m_name->text().toStdString();
  CPoint2DArray points;
  if (!m_grid->GetPoints2D(points, true)) return;
  // The checks stop at the first refusal, so the user gets one message at a time. CheckName
  // compares with m_diagram.name, so the assignments must stay below; until then a refused OK
  // leaves the diagram as it was.
  if (!CheckName(name) || !CheckPoints(points) || !CheckPointRoom(points)) return;
  m_diagram.name = name;
  m_diagram.points = std::move(points);
  QDialog::accept();
}

// Leaves the whole name selected, so the next key typed replaces it.
void CSupportFunctionDialog::RefuseName(const char* message) {
  Tell(message, MessageIcon::Warning);
  m_name->setFocus(Qt::OtherFocusReason);
  m_name->selectAll();
}

// Names are compared exactly: "curve" and "Curve" are two names.
bool CSupportFunctionDialog::CheckName(const std::string& name) {
  if (std::find(m_names_in_use.begin(), m_names_in_use.end(), name) != m_names_in_use.end()) {
    RefuseName("This name has already been used\nPlease choose another name");
    return false;
  }
  if (name.empty()) {
    RefuseName("Please enter a function name");
    return false;
  }
  // A name left as it was passes even with a character Windows-1252 lacks, so an existing diagram
  // can have its points edited without being renamed.
  if (const std::string refusal = RefuseCharacterLackingInWindows1252("name", name);
      name != m_diagram.name && !refusal.empty()) {
    RefuseName(refusal.c_str());
    return false;
  }
  return true;
}

bool CSupportFunctionDialog::CheckPoints(const CPoint2DArray& points) {
  if (points.size() < 2) {
    Tell("Please define at least 2 points", MessageIcon::Warning);
    return false;
  }
  for (std::size_t k = 1; k < points.size(); ++k) {
    // Equal and falling distances fail the same test. For 0, 0.5, 0.5 the step at k = 2 is 0,
    // below 0.00001, and grid row 3 is selected, since k counts from 0 and the rows of points from
    // 1.
    if (points[k].x - points[k - 1].x >= kMinimumStep) continue;
    const int row = static_cast<int>(k) + 1;
    m_grid->EnsureVisible(row, 1);
    m_grid->SetSelectedRange({row, 1, row, 1});
    m_grid->SetFocusCell(row, 1);
    Tell(FormatText("Values in the first column must increase by at least %.5f %s\n", kMinimumStep,
                    m_distance_unit.c_str()),
         MessageIcon::Warning, "Input Error");
    // The cell is opened after the message, leaving the user in the value to correct.
    m_grid->EditCell(row, 1);
    return false;
  }
  return true;
}

// The room is that of the other diagrams: this one's points are all to come.
bool CSupportFunctionDialog::CheckPointRoom(const CPoint2DArray& points) {
  if (FitsInRoom(kForceDiagramPointLimit, m_other_points, static_cast<long long>(points.size()))) return true;
  // Changes the wording on a copy, so the shared limit keeps its own. The count in the message is
  // that of the other diagrams, without the points being entered.
  SItemLimit others = kForceDiagramPointLimit;
  others.holder = "The other bolt force diagrams hold";
  Tell(RoomMessage(others, m_other_points), MessageIcon::Warning);
  return false;
}

bool EditSupportFunction(QWidget* parent, CBoltForceDiagram& diagram, const std::vector<std::string>& names_in_use,
                         int other_points, const CUnitSystem& units) {
  CSupportFunctionDialog dialog(parent);
  dialog.SetNamesInUse(names_in_use);
  dialog.SetDiagram(diagram);
  dialog.SetOtherDiagramPoints(other_points);
  dialog.SetUnits(units.GetLengthLabel(), units.GetLongForceLabel());
  // The setters above must come first: OnInitDialog reads the diagram, names and units as the
  // dialog opens, and OK needs the other diagrams' point count.
  if (RunModal(dialog) != QDialog::Accepted) return false;
  diagram = dialog.GetDiagram();
  return true;
}
