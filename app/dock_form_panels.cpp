// The side bar's panels: one per view kind, stacked on one spot, their
// buttons sending the active view its commands and showing its states.

#include <QGroupBox>
#include <QLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>

#include "app/dock_form.h"
#include "app/main_frame.h"
#include "app/side_bar_buttons.h"
#include "app/side_bar_panel_grid.h"
#include "app/view_selection.h"
#include "document/optimization_settings.h"
#include "document/teskra_doc.h"
#include "document/wedge_selection.h"
#include "model/view_kinds.h"
#include "widgets/app_registry.h"
#include "widgets/cmd_ui.h"
#include "widgets/combo_items.h"
#include "widgets/command_icons.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"
#include "widgets/flat_combo_box_ex.h"
#include "widgets/master_view.h"
#include "widgets/rich_text_ctrl.h"
#include "widgets/whole_text_guard.h"

namespace {

using namespace side_bar_grid;

// Builds the panels that share one spot on the side bar and keeps their buttons in step with the
// active view. CreatePanels lays the frames side by side, puts buttons and lists over them by grid
// cell, and then hands them to m_panels, which shows a panel by its key. A click goes through
// OnPanelButton and TargetView to the view or the document, and the idle pass asks the same
// targets for the button states. Creation must come first, because later methods look controls up
// in m_controls and m_buttons with at(), which throws for an id not registered.
constexpr int kWedgeViewPanel = 105;
// The frames lie side by side before the helper stacks them on the anchor.
constexpr int kFrameSpacing = kPanelWidth + 20;
// No frame is registered under this key, so passing it to ShowGroup asks for no panel.
constexpr int kNoPanel = kViewNone;

// One panel: GetControl finds its frame by id, m_panels shows it by key, and rows sets its height.
struct Frame {
  int id;
  const char* caption;
  int key;
  int rows;
};

// In the order the panels are added.
constexpr Frame kFrames[] = {
    {16526, "Wedge View [ INVISIBLE ]", kWedgeViewPanel, kPanelRows},
    {16527, "Contour Plot View [ INVISIBLE ]", kViewOptimizationContours, 4},
    {16529, "Opening Section [ INVISIBLE ]", kViewOpeningSection, 3},
    {16532, "Support Designer [ INVISIBLE ]", kViewPerimeterDesigner, 4},
    {16069, "End Support [ INVISIBLE ]", kViewEndSupportDesigner, 4},
    {16090, "Stereonet [ INVISIBLE ]", kViewStereonet, 4},
    {16237, "InfoViewer [ INVISIBLE ]", kViewInfoViewer, 3},
};

// The perimeter designer has a panel of its own yet also offers the wedge list, so the list cannot
// simply come and go with the wedge panel.
bool ShowsWedgeVisibility(int view_kind) {
  return view_kind == kViewPerimeterDesigner || view_kind == kView3DWedges || view_kind == kViewFrontPerspective;
}

// Maps several view kinds to one panel: the chart borrows the contour panel and the 3D kinds share
// key 105. A kind without a frame keeps its own value, which then matches no group.
int PanelKey(int view_kind) {
  if (view_kind == kViewOptimizationChart) return kViewOptimizationContours;
  if (Is3DViewKind(view_kind)) return kWedgeViewPanel;
  return view_kind;
}

}  // namespace

QWidget* CDockForm::CreatePanels() {
  m_panel_host = new QWidget(this);
  m_panel_host->setObjectName("Panels");
  // The height is fixed, so what lies below does not move when a panel with fewer rows is shown.
  m_panel_host->setFixedHeight(kPanelRows * kRowHeight + 2);
  m_panel_host->setMinimumWidth(kPanelWidth + 2);
  auto* anchor = new QLabel("ANCHOR", m_panel_host);
  anchor->setGeometry(0, 0, 1, 1);
  anchor->hide();
  std::map<int, QGroupBox*> frames;
  for (int i = 0; i < static_cast<int>(std::size(kFrames)); ++i) {
    const Frame& frame = kFrames[i];
    frames[frame.key] = AddFrame(m_panel_host, frame.caption, i, frame.rows);
    m_controls[frame.id] = frames[frame.key];
  }
  m_opening_frame = frames[kViewOpeningSection];
  // The buttons come before CreateWedgeViewPanel, which takes the reset rotation button out of
  // m_buttons.
  AddPanelButtons(m_panel_host, frames);
  // Created before CreateWedgeViewPanel as well, since CreateVisibilityRow gives this list its
  // images and connects it.
  m_end_wedge_list = new CFlatComboBoxEx(m_panel_host);
  AddListRow(frames[kViewEndSupportDesigner], 0, {16088, "End Wedge Visibility:"},
             {kEndWedgeVisibilityList, m_end_wedge_list}, kLabelWidth);
  CreateWedgeViewPanel(m_panel_host, frames[kWedgeViewPanel]);
  AddListRow(frames[kViewOptimizationContours], 2, {16027, "Bubble Size:"},
             {kBubbleSizeList, new CCJFlatComboBox(m_panel_host)}, kLabelWidth);
  AddListRow(frames[kViewOptimizationContours], 3, {16433, "Data to Plot:"},
             {kDataToPlotList, new CCJFlatComboBox(m_panel_host)}, kLabelWidth);
  // One cell stretched by two row heights covers rows 0 to 2 of the four in this frame.
  CreateJointPanel(m_panel_host)->setGeometry(Cell(frames[kViewStereonet], 0, 0, 2).adjusted(0, 0, 0, 2 * kRowHeight));

  // The controls are children of the host, not of the frames, and AddGroup is told just a frame
  // and a key. They therefore have to be in position before the groups are made.
  m_panels.Attach(m_panel_host, anchor, true);
  for (const Frame& frame : kFrames) m_panels.AddGroup(frames[frame.key], frame.key);
  // These three also serve the perimeter designer, so they leave the wedge group and
  // ShowSingleControls decides when they appear.
  for (QWidget* single : {m_controls[16059], m_controls[kWedgeVisibilityList], m_controls[kEditVisibleWedges]}) {
    m_panels.RemoveFromGroup(kWedgeViewPanel, single);
    single->hide();
  }
  m_panels.ShowGroup(kNoPanel);
  // Needs both quantity lists in m_controls, where it looks them up by id.
  ConnectQuantityLists();
  return m_panel_host;
}

QGroupBox* CDockForm::AddFrame(QWidget* host, const char* caption, int index, int rows) {
  auto* frame = new QGroupBox(caption, host);
  // Frames start kPanelWidth + 20 apart and are kPanelWidth + 2 wide, which leaves 18 pixels free
  // between neighbours.
  frame->setGeometry(index * kFrameSpacing, 0, kPanelWidth + 2, rows * kRowHeight + 2);
  frame->hide();
  return frame;
}

QLabel* CDockForm::AddListRow(QGroupBox* frame, int row, std::pair<int, const char*> label,
                              std::pair<int, QWidget*> list, int label_width) {
  const QRect cell = Cell(frame, row, 0, 2);
  auto* caption = new QLabel(label.second, m_panel_host);
  caption->setGeometry(cell.x(), cell.y(), label_width, cell.height());
  list.second->setGeometry(cell.x() + label_width, cell.y(), cell.width() - label_width, cell.height());
  // A label id of 0 means the caption is never looked up, as with "Bolt Visibility:".
  if (label.first != 0) m_controls[label.first] = caption;
  m_controls[list.first] = list.second;
  return caption;
}

void CDockForm::AddPanelButtons(QWidget* host, const std::map<int, QGroupBox*>& frames) {
  for (const CSideBarButton& entry : SideBarButtons()) {
    CFlatButton* button = MakeButton(entry, host);
    // A negative row leaves the button unplaced. Otherwise the entry's panel must be a key of
    // kFrames, or at() throws.
    if (entry.row >= 0) button->setGeometry(Cell(frames.at(entry.panel), entry.row, entry.column, 1));
  }
}

CFlatButton* CDockForm::MakeButton(const CSideBarButton& entry, QWidget* parent) {
  auto* button = new CFlatButton(entry.caption, parent);
  button->setObjectName(QString("Button%1").arg(entry.control));
  SetButtonIconFromCommand(button, m_main_frame.GetRegistry().Commands(), entry.icon_command, !entry.whole_tip);
  button->SetAlign(CFlatButton::kIconLeftTextLeft, false);
  button->SetCheckMode(entry.check_mode);
  // The lambda keeps a reference to the entry, so the table behind SideBarButtons() has to outlive
  // the button.
  connect(button, &QAbstractButton::clicked, this, [this, &entry] { OnPanelButton(entry); });
  m_buttons[entry.control] = button;
  m_controls[entry.control] = button;
  return button;
}

CMasterView* CDockForm::TargetView(const CSideBarButton& entry) const {
  if (m_view == nullptr) return nullptr;
  const int kind = m_view->GetViewKind();
  switch (entry.target) {
    case CSideBarTarget::kView:
      // The kind is compared directly, not through PanelKey: an entry for
      // kViewOptimizationContours has no target while the chart is active, although the chart
      // shows the same panel.
      return kind == entry.panel ? m_view : nullptr;
    case CSideBarTarget::k3DView:
      return Is3DViewKind(kind) ? m_view : nullptr;
    case CSideBarTarget::kDocument:
      return nullptr;
  }
  return nullptr;
}

// A button meant for a view of another kind sends nothing.
void CDockForm::OnPanelButton(const CSideBarButton& entry) {
  CCommandRouter& router = m_main_frame.GetRouter();
  // Tested before the target, because OnPlotButton also carries the chosen quantity over to the
  // plot it brings up.
  if (entry.command == kIdViewTunnelAxisContours || entry.command == kIdViewTunnelAxisHistogram) {
    OnPlotButton(entry.command);
  } else if (entry.target == CSideBarTarget::kDocument) {
    if (m_document != nullptr) router.RouteToDocument(*m_document, entry.command);
  } else if (CMasterView* view = TargetView(entry)) {
    router.RouteToView(*view, entry.command);
  }
}

// A button whose view is not the active one keeps the state it last had.
void CDockForm::UpdatePanelButtonStates() {
  CCommandRouter& router = m_main_frame.GetRouter();
  for (const CSideBarButton& entry : SideBarButtons()) {
    CCmdUi ui(entry.command, m_buttons.at(entry.control));
    // Chooses the target as OnPanelButton does, so a button shows the state reported by whatever
    // would receive its command.
    if (entry.target == CSideBarTarget::kDocument) {
      if (m_document != nullptr) router.UpdateDocumentCommandUi(*m_document, ui);
    } else if (CMasterView* view = TargetView(entry)) {
      router.UpdateViewCommandUi(*view, ui);
    }
  }
}

void CDockForm::ShowPanelOf(int view_kind) { m_panels.ShowGroup(PanelKey(view_kind)); }

// The opening-section buttons show their view's modes at once, and are
// disabled for any other view.
void CDockForm::EnableForViewKind(int view_kind) {
  // 16433 is the "Data to Plot:" label. Its list is left to FillDataLists, which also requires
  // study results.
  for (int id : {16433, 16528, 16555}) m_controls.at(id)->setEnabled(IsOrientationViewKind(view_kind));
  if (view_kind == kViewOpeningSection) {
    UpdatePanelButtonStates();
    return;
  }
  for (const CSideBarButton& entry : SideBarButtons()) {
    if (entry.panel == kViewOpeningSection) m_buttons.at(entry.control)->setEnabled(false);
  }
}

void CDockForm::ShowSingleControls(int view_kind) {
  // Requires a document: m_document is used here without a test.
  const int range = m_document->GetOptimizationSettings().GetRangeType();
  // Bubbles apply when one angle was studied. With kRangeOfTrendAndPlunge both controls stay
  // hidden, even in an orientation view.
  const bool bubbles = IsOrientationViewKind(view_kind) && (range == kRangeOfTrend || range == kRangeOfPlunge);
  m_controls.at(16027)->setVisible(bubbles);
  m_controls.at(kBubbleSizeList)->setVisible(bubbles);
  const bool wedge_list = ShowsWedgeVisibility(view_kind);
  m_wedge_list_label->setVisible(wedge_list);
  m_wedge_list->setVisible(wedge_list);
  m_edit_visible->setVisible(wedge_list && ComboGetSelectedItemData(m_wedge_list) == kWedgeSelectionUserDefined);
  // The list is fitted to its longest text as it shows, and then only as
  // its items change; after a start that recovered a model it showed before
  // the form had its place. Once "..." is placed, it takes the room left.
  if (wedge_list) CWholeTextGuard::FitCombo(*m_wedge_list);
  m_controls.at(kResetRotation)->setVisible(Is3DViewKind(view_kind));
  m_end_wedge_list->setVisible(view_kind == kViewEndSupportDesigner);
  ComboSelectItemData(m_bolt_list, m_document->GetDisplayOptions().GetBoltVisibility());
}

void CDockForm::OnIdleUpdate() {
  const bool present = !m_main_frame.GetMdiArea()->subWindowList().isEmpty();
  // m_document_present starts as false, so a start without windows would not count as a change;
  // the first-pass flag makes the empty state apply then too.
  if (present != m_document_present || m_first_idle_pass) {
    m_document_present = present;
    ApplyDocumentPresence(present);
    // Without a document the next pass does the same again.
    if (!present) return;
  }
  UpdatePanelButtonStates();
  m_first_idle_pass = false;
}

void CDockForm::ApplyDocumentPresence(bool present) {
  if (!present) {
    // These are outside the panel groups, so showing kNoPanel would not hide them.
    for (QWidget* single : {static_cast<QWidget*>(m_wedge_list_label), static_cast<QWidget*>(m_wedge_list),
                            static_cast<QWidget*>(m_edit_visible)}) {
      single->hide();
    }
    m_panels.ShowGroup(kNoPanel);
    // The closed model's orientation and joints go with it.
    for (int i = 0; i < kInputCount; ++i) SetEditText(static_cast<Input>(i), {});
    // Cleared together with the box. If the old text stayed here, a model reopened with the same
    // text would find it unchanged and leave the box empty.
    m_last_wedge_text.clear();
    m_box->clear();
    SetBoxBackground(palette().color(QPalette::Base));
  }
  for (QWidget* control : m_document_controls) control->setEnabled(present);
  // The axis arrows just enabled stay off while the Input Data roll-up shows.
  if (present) ApplyReadOnlyState();
}

int CDockForm::GetPreferredWidth() const {
  const QMargins margins = layout()->contentsMargins();
  // AddFrame gives the frames one common width, so the opening section frame can stand for the
  // widest.
  return m_opening_frame->width() + margins.left() + margins.right();
}

QWidget* CDockForm::GetControl(int id) const {
  const auto found = m_controls.find(id);
  return found == m_controls.end() ? nullptr : found->second;
}

CFlatButton* CDockForm::GetPanelButton(int id) const {
  const auto found = m_buttons.find(id);
  return found == m_buttons.end() ? nullptr : found->second;
}

void CDockForm::mouseDoubleClickEvent(QMouseEvent* event) {
  m_main_frame.ToggleSideBarShrink();
  QWidget::mouseDoubleClickEvent(event);
}
