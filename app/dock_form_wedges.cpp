// The side bar's wedge information, the wedge and bolt visibility lists and
// the trackbar that moves the wedges out of the opening.

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextCursor>
#include <QVBoxLayout>

#include "app/dock_form.h"
#include "app/main_frame.h"
#include "app/side_bar_icons.h"
#include "app/side_bar_panel_grid.h"
#include "dialogs/information_filters.h"
#include "document/scene/wedges_entity.h"
#include "document/side_bar_rtf.h"
#include "document/teskra_doc.h"
#include "document/wedge_selection.h"
#include "foundation/settings/bolt_failure_modes.h"
#include "model/view_kinds.h"
#include "platform_qt/qt_colour.h"
#include "view3d/opengl_view.h"
#include "views/end_support_view.h"
#include "widgets/colour_swatch.h"
#include "widgets/app_registry.h"
#include "widgets/combo_items.h"
#include "widgets/command_icons.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box.h"
#include "widgets/flat_combo_box_ex.h"
#include "widgets/master_view.h"
#include "widgets/rich_text_ctrl.h"
#include "widgets/self_centring_trackbar.h"

namespace {

using namespace side_bar_grid;

// Shows the active model's wedge information and lets the user choose which wedges and bolts are
// visible and how far the wedges are moved. UpdateWedgeInformation is the centre: it brings images
// and lists up to date, builds the text for the view kind and rewrites the box when the text
// differs. The handlers store a choice in the document or the active view and then call it or
// redraw. CreateWedgeViewPanel runs while the panels are built and needs the end wedge list and
// the panel buttons to exist already.
constexpr int kCopy = 57634;
constexpr int kIncludeUnselected = 44250;
constexpr int kFilterWedgeInformation = 44137;
constexpr int kSwatchWidth = 16;
constexpr int kMinimumBoxHeight = 20;
constexpr int kSwatchHeight = 15;
// Each value is both the item data stored in the bolt list and the argument that yields its name.
constexpr int kBoltFailureModeBits[] = {2, 4, 8, 16, 32, 64};
// The whole-model choices after the ten slots, in list order, with the
// commands whose images they show.
constexpr std::pair<int, int> kSelections[] = {
    {kWedgeSelectionAll, 16791},  {kWedgeSelectionPerimeter, 16792},  {kWedgeSelectionEnds, 16794},
    {kWedgeSelectionNone, 16796}, {kWedgeSelectionBelowDesign, 16798}, {kWedgeSelectionUserDefined, 16800},
};
// The last two of the ten slots, numbered from 0. They serve as slot numbers and as indexes into
// the wedge colours.
constexpr int kEndSlots[] = {8, 9};
// Ten slots and six whole-model choices make 16 entries. Any other count tells WedgeListMatches
// that the list needs filling.
constexpr int kWedgeListSize = CEnt_Wedges::kSlotCount + static_cast<int>(std::size(kSelections));

// An absent wedge and one that did not form are treated alike: their entries are disabled.
bool IsSlotFormed(const CEnt_Wedges& wedges, int slot) {
  const CWedgeDisplay* wedge = wedges.GetWedge(slot);
  return wedge != nullptr && wedge->IsFormed();
}

}  // namespace

void CDockForm::CreateWedgeViewPanel(QWidget* host, QGroupBox* frame) {
  m_bolt_list = new CCJFlatComboBox(host);
  AddListRow(frame, 0, {0, "Bolt Visibility:"}, {kBoltVisibilityList, m_bolt_list}, kShortLabelWidth);
  FillBoltList();
  connect(m_bolt_list, &QComboBox::activated, this, [this] { OnBoltVisibilityChosen(); });

  auto* translation = new QGroupBox("Wedge Translation:", host);
  // Row 1 extended by one row height, so the group box covers rows 1 and 2.
  translation->setGeometry(Cell(frame, 1, 0, 2).adjusted(0, 0, 0, kRowHeight));
  auto* row = new QHBoxLayout(translation);
  row->setContentsMargins(4, 0, 4, 2);
  auto* reset_movement = new CFlatButton(translation);
  reset_movement->setObjectName(QString("Button%1").arg(kResetMovement));
  reset_movement->setFixedSize(kControlHeight, kControlHeight);
  reset_movement->SetIcon(MakeResetMovementIcon());
  reset_movement->SetTooltipText("Reset wedge movement");
  connect(reset_movement, &QAbstractButton::clicked, this, [this] { OnResetMovement(); });
  m_trackbar = new CSelfCentringTrackbar(translation);
  m_trackbar->setObjectName("WedgeMovement");
  // The trackbar reads and writes the movement through these two functions. They look up
  // m_document on every call, so a change of document needs no new connection. Without wedges the
  // movement reads 0.0 and a write returns false; a refused write also skips the redraw.
  m_trackbar->SetOwner(
      [this] {
        const CEnt_Wedges* wedges = m_document == nullptr ? nullptr : m_document->GetWedges();
        return wedges == nullptr ? 0.0 : wedges->GetWedgeMovement(kWedgeSelectionAll);
      },
      [this](double movement) {
        CEnt_Wedges* wedges = m_document == nullptr ? nullptr : m_document->GetWedges();
        if (wedges == nullptr || !wedges->SetWedgeMovement(movement, kWedgeSelectionAll)) return false;
        m_document->RedrawOpenGLViews();
        return true;
      });
  CFlatButton* reset_rotation = m_buttons.at(kResetRotation);
  // AddPanelButtons made this button as a child of the host. Moving it into the group box lets the
  // row layout place it beside the trackbar, while ShowSingleControls still decides whether it
  // shows.
  reset_rotation->setParent(translation);
  reset_rotation->setFixedSize(kControlHeight, kControlHeight);
  reset_rotation->SetIcon(MakeResetRotationIcon());
  reset_rotation->SetTooltipText("Reset tunnel rotation\n(hold SHIFT to affect all panes in this view)");
  row->addWidget(reset_movement);
  row->addWidget(m_trackbar, 1);
  row->addWidget(reset_rotation);
  m_controls[kResetMovement] = reset_movement;
  m_controls[16099] = m_trackbar;
  CreateVisibilityRow(frame, kPanelRows - 1);
}

void CDockForm::CreateVisibilityRow(QGroupBox* frame, int row) {
  const QRect cell = Cell(frame, row, 0, 2);
  m_wedge_list = new CFlatComboBoxEx(m_panel_host);
  m_wedge_list_label = AddListRow(frame, row, {16059, "Wedge Visibility:"}, {kWedgeVisibilityList, m_wedge_list},
                                  kShortLabelWidth);
  // AddListRow gave the list the rest of the row. Taking off kControlHeight + 2 leaves room for
  // the "..." button at the right edge, with a gap of 2 pixels.
  m_wedge_list->resize(m_wedge_list->width() - kControlHeight - 2, m_wedge_list->height());
  // The combos get the address of the member lists. RebuildWedgeImages later changes those lists
  // in place and calls update(), so both lists must live as long as the combos use them.
  m_wedge_list->SetImageList(&m_wedge_images, true);
  m_wedge_list->m_wheel_guard = true;
  m_end_wedge_list->SetImageList(&m_end_wedge_images, true);
  connect(m_wedge_list, &QComboBox::activated, this, [this] { OnWedgeVisibilityChosen(); });
  connect(m_end_wedge_list, &QComboBox::activated, this, [this] { OnEndWedgeVisibilityChosen(); });
  m_edit_visible = new CFlatButton("...", m_panel_host);
  m_edit_visible->setGeometry(cell.right() - kControlHeight + 1, cell.y(), kControlHeight, kControlHeight);
  m_edit_visible->SetTooltipText("Edit the list of visible wedges");
  connect(m_edit_visible, &QAbstractButton::clicked, this, [this] { OnEditVisibleWedges(); });
  m_controls[kEditVisibleWedges] = m_edit_visible;
}

QWidget* CDockForm::CreateWedgeInformation() {
  auto* area = new QWidget(this);
  auto* column = new QVBoxLayout(area);
  column->setContentsMargins(0, 0, 0, 0);
  auto* heading = new QHBoxLayout;
  auto* label = new QLabel("Wedge Information:", area);
  auto* filter = new CFlatButton("Filter List ...", area);
  filter->SetTooltipText("Change the list of data that appears\nin the window below");
  connect(filter, &QAbstractButton::clicked, this, [this] { OnFilterList(); });
  heading->addWidget(label);
  heading->addStretch(1);
  heading->addWidget(filter);
  column->addLayout(heading);
  m_box = new CRichTextCtrl(area);
  m_box->setObjectName("WedgeInformation");
  m_box->setAutoFillBackground(true);
  // The form scrolls rather than squeezing the box below this.
  m_box->setMinimumHeight(kMinimumBoxHeight);
  // A narrow side bar wraps the rows between values, never inside one.
  m_box->SetKeepValuesWhole(true);
  // Lets eventFilter catch Ctrl+C before the box handles it.
  m_box->installEventFilter(this);
  m_box->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(m_box, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) { ShowWedgeInformationMenu(at); });
  column->addWidget(m_box, 1);
  m_controls[16432] = label;
  m_controls[16091] = filter;
  m_controls[16029] = m_box;
  // Registered here so that ApplyDocumentPresence enables them while a document is open and
  // disables them otherwise.
  m_document_controls << label << filter << m_box;
  return area;
}

// A wedge shown by the animation changes nothing the boxes hold: a value
// being typed stays, and so does its pending apply.
void CDockForm::RefreshWedgeInformation() {
  if (m_document != nullptr && m_view != nullptr) UpdateWedgeInformation(m_view->GetViewKind());
}

void CDockForm::UpdateWedgeInformation(int view_kind) {
  std::string text;
  // This colour and the empty text remain when there is no document or no computed wedges, which
  // clears the box.
  QColor background = palette().color(QPalette::Button);
  if (m_document != nullptr && m_document->GetWedges() != nullptr) {
    // Runs before the text is made, because the end wedge choice used below is read from the list
    // refilled here.
    UpdateWedgeLists();
    const CDisplayOptions& options = m_document->GetDisplayOptions();
    background = ToQColor(Is3DViewKind(view_kind) ? options.GetOpenGLBackgroundColour()
                                                  : options.m_colour_background_opening_section);
    // The end wedge choice matters to the end support designer alone; other kinds pass
    // kWedgeSelectionNone.
    const int end_choice = view_kind == kViewEndSupportDesigner ? GetEndWedgeSelection() : kWedgeSelectionNone;
    text = MakeWedgeInformationRtf(*m_document, view_kind, end_choice);
  }
  // An unchanged text is not set again, so a refresh does not disturb what the user has selected
  // in the box.
  if (text != m_last_wedge_text) {
    m_last_wedge_text = text;
    if (text.empty()) {
      m_box->clear();
    } else {
      // The closing paragraph and brace are added just for the box. The remembered text stays
      // without them, so the next comparison is between like and like.
      m_box->SetText(text + "\n\\par }");
    }
  }
  SetBoxBackground(background);
}

void CDockForm::SetBoxBackground(const QColor& colour) {
  QPalette palette = m_box->palette();
  // Avoids setting a new palette on each refresh when the colour is already right.
  if (palette.color(QPalette::Base) == colour) return;
  palette.setColor(QPalette::Base, colour);
  m_box->setPalette(palette);
}

int CDockForm::GetEndWedgeSelection() const { return ComboGetSelectedItemData(m_end_wedge_list); }

// The lists follow the wedges of the last computation; the wedge list is
// kept as it is while its slots still read the same.
void CDockForm::UpdateWedgeLists() {
  RebuildWedgeImages();
  const CEnt_Wedges& wedges = *m_document->GetWedges();
  // With no wedge from the last computation the wedge list keeps its items and choice, while the
  // end wedge list is refilled regardless.
  if (wedges.GetLastWedgeIndex() >= 0) {
    if (!WedgeListMatches()) FillWedgeList();
    ComboSelectItemData(m_wedge_list, wedges.GetWedgeSelection());
  }
  FillEndWedgeList();
}

void CDockForm::RebuildWedgeImages() {
  const CDisplayOptions& options = m_document->GetDisplayOptions();
  std::array<COLORREF, 10> colours{};
  // The array holds ten colours, so kWedgeColourCount must not exceed that.
  for (int i = 0; i < kWedgeColourCount; ++i) colours[static_cast<std::size_t>(i)] = options.GetWedgeColour(i);
  const std::array<COLORREF, 2> end_colours = {colours[kEndSlots[0]], colours[kEndSlots[1]]};
  const CToolbarIconSource icons(m_main_frame.GetRegistry().Commands());
  // The stored colours start as zeros. Without the flag, a document whose colours are zero too
  // would look unchanged on the first call and the lists would get no images.
  if (!m_images_built || colours != m_wedge_colours) {
    m_wedge_colours = colours;
    m_wedge_images.clear();
    // The images follow the order in which FillWedgeList adds the items: swatches at 0 to 9, then
    // the command images at 10 to 15. A change to one order has to be made in the other.
    for (COLORREF colour : colours) AddColourSwatch(&m_wedge_images, colour, false, kSwatchWidth, kSwatchHeight);
    for (const auto& [code, command] : kSelections) m_wedge_images.append(icons.GetIcon(command));
    m_wedge_list->update();
  }
  if (!m_images_built || end_colours != m_end_wedge_colours) {
    m_end_wedge_colours = end_colours;
    m_end_wedge_images.clear();
    for (COLORREF colour : end_colours) AddColourSwatch(&m_end_wedge_images, colour, false, kSwatchWidth, kSwatchHeight);
    // The third image, for the kWedgeSelectionNone entry that FillEndWedgeList adds after the two
    // slots.
    m_end_wedge_images.append(icons.GetIcon(16796));
    m_end_wedge_list->update();
  }
  m_images_built = true;
}

bool CDockForm::WedgeListMatches() const {
  // Just the count and the slots are compared, since the six choices after them have fixed texts.
  if (m_wedge_list->count() != kWedgeListSize) return false;
  const CEnt_Wedges& wedges = *m_document->GetWedges();
  for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) {
    // The disabled state counts as well as the text: a wedge that stops forming but keeps its
    // label still makes the list refill.
    if (m_wedge_list->itemText(slot).toStdString() != wedges.GetWedgeListLabel(slot) ||
        m_wedge_list->itemData(slot).toInt() != slot ||
        m_wedge_list->IsItemDisabled(slot) != !IsSlotFormed(wedges, slot)) {
      return false;
    }
  }
  return true;
}

void CDockForm::FillWedgeList() {
  const CEnt_Wedges& wedges = *m_document->GetWedges();
  m_wedge_list->clear();
  for (int slot = 0; slot < CEnt_Wedges::kSlotCount; ++slot) {
    ComboAddItem(m_wedge_list, QString::fromStdString(wedges.GetWedgeListLabel(slot)), slot);
    // The slots are added first to an empty list, so the slot number is also the item index.
    if (!IsSlotFormed(wedges, slot)) m_wedge_list->DisableItem(slot);
  }
  for (const auto& [code, command] : kSelections) {
    const int index = ComboAddItem(m_wedge_list, QString::fromStdString(GetWedgeSelectionText(code)), code);
    // kWedgeSelectionEnds is the third choice, so its index is 10 + 2 = 12. With the separator set
    // on slot 9 below, the list falls into three parts: slots, wedge groups and the remaining
    // choices.
    if (code == kWedgeSelectionEnds) m_wedge_list->SetSeparator(index);
  }
  m_wedge_list->SetSeparator(CEnt_Wedges::kSlotCount - 1);
}

void CDockForm::FillEndWedgeList() {
  const CEnt_Wedges& wedges = *m_document->GetWedges();
  // Read before clear(), which would lose the choice that is to be restored when no end support
  // designer is active.
  const int selected = GetEndWedgeSelection();
  m_end_wedge_list->clear();
  for (int slot : kEndSlots) {
    const int index = ComboAddItem(m_end_wedge_list, QString::fromStdString(wedges.GetWedgeListLabel(slot)), slot);
    if (!IsSlotFormed(wedges, slot)) m_end_wedge_list->DisableItem(index);
  }
  // Set while the list holds the two slots, so the index is 1 and the separator divides them from
  // the entry added next.
  m_end_wedge_list->SetSeparator(m_end_wedge_list->count() - 1);
  ComboAddItem(m_end_wedge_list, QString::fromStdString(GetWedgeSelectionText(kWedgeSelectionNone)),
               kWedgeSelectionNone);
  // The list shows the end wedge of the active end support designer.
  const auto* designer = dynamic_cast<const CEndSupportView*>(m_view);
  // QComboBox makes the first item added to an empty list current. When the wanted value is not in
  // the list, -1 removes that accidental choice and GetEndWedgeSelection reports none.
  if (ComboSelectItemData(m_end_wedge_list, designer != nullptr ? designer->GetEndWedgeVisibility() : selected) < 0)
    m_end_wedge_list->setCurrentIndex(-1);
}

void CDockForm::OnEndWedgeVisibilityChosen() {
  auto* designer = dynamic_cast<CEndSupportView*>(m_view);
  if (m_document == nullptr || designer == nullptr) return;
  // The view has to store the choice first, because the update below refills the list and reads
  // the selection back from the designer.
  designer->SetEndWedgeVisibility(ComboGetSelectedItemData(m_end_wedge_list));
  UpdateWedgeInformation(kViewEndSupportDesigner);
}

void CDockForm::FillBoltList() {
  ComboAddItem(m_bolt_list, "None", kBoltVisibilityNone);
  ComboAddItem(m_bolt_list, "All", kBoltVisibilityAll);
  ComboAddItem(m_bolt_list, "Intersecting Wedges", kBoltVisibilityIntersecting);
  for (int bit : kBoltFailureModeBits) {
    ComboAddItem(m_bolt_list, "Failure mode:  " + QString::fromStdString(BoltFailureModeName(bit)), bit);
  }
  // Just a starting value: ShowSingleControls later selects what the document's display options
  // hold.
  ComboSelectItemData(m_bolt_list, kBoltVisibilityIntersecting);
}

void CDockForm::OnBoltVisibilityChosen() {
  if (m_document == nullptr || m_document->GetWedges() == nullptr) return;
  m_document->GetDisplayOptions().SetBoltVisibility(ComboGetSelectedItemData(m_bolt_list));
  m_document->RedrawOpenGLViews();
}

void CDockForm::OnWedgeVisibilityChosen() {
  if (m_document == nullptr || m_view == nullptr || m_document->GetWedges() == nullptr) return;
  CEnt_Wedges& wedges = *m_document->GetWedges();
  const int selection = ComboGetSelectedItemData(m_wedge_list);
  wedges.SetWedgeSelection(selection);
  const bool user_defined = selection == kWedgeSelectionUserDefined;
  // Repeats the rule of ShowSingleControls for the "..." button, since that method is not called
  // from here.
  m_edit_visible->setEnabled(user_defined);
  m_edit_visible->setVisible(user_defined);
  // Applied before the text is rebuilt, so that the wedge information reflects the custom choice.
  if (user_defined) wedges.ApplyCustomVisibility();
  UpdateWedgeInformation(m_view->GetViewKind());
  // The active 3D view turns to the wedges now shown (with "Rotate to
  // Selected Wedge" on and no animation running the turn); another view
  // only shows the new choice.
  if (auto* pane = dynamic_cast<COpenGLView*>(m_view)) {
    pane->GetInteraction().ResetRotation(false);
  } else {
    m_view->GetWidget()->update();
  }
  m_document->RedrawOpenGLViews();
}

// The document's wedge information filter; the box follows it for the views
// whose wedge information it changes.
void CDockForm::OnFilterList() {
  if (m_document == nullptr || m_document->GetWedges() == nullptr) return;
  m_main_frame.GetRouter().RouteToDocument(*m_document, kFilterWedgeInformation);
  // Tested after the command has run, since there may be no active view to refresh.
  if (m_view == nullptr) return;
  const int kind = m_view->GetViewKind();
  if (Is3DViewKind(kind) || kind == kViewPerimeterDesigner) UpdateWedgeInformation(kind);
}

// "Select Visible Wedges": after OK the wedge information and the active
// view follow the wedges ticked.
void CDockForm::OnEditVisibleWedges() {
  if (m_document == nullptr || m_view == nullptr) return;
  if (!RunSelectVisibleWedges(*m_document, this)) return;
  UpdateWedgeInformation(m_view->GetViewKind());
  m_view->GetWidget()->update();
}

void CDockForm::OnResetMovement() {
  if (m_document == nullptr || m_document->GetWedges() == nullptr) return;
  // The slider and the stored movement are reset separately: Recentre acts on the control, the
  // next line on the wedges.
  m_trackbar->Recentre();
  m_document->GetWedges()->SetWedgeMovement(0.0, kWedgeSelectionAll);
  m_document->RedrawOpenGLViews();
}

void CDockForm::ShowWedgeInformationMenu(const QPoint& at) {
  QMenu menu(this);
  menu.addAction("&Copy")->setData(kCopy);
  menu.addSeparator();
  QAction* include = menu.addAction("Include un-selected items");
  include->setData(kIncludeUnselected);
  include->setCheckable(true);
  // Any nonzero value counts as on, the same reading OnWedgeInformationCommand uses when it
  // toggles.
  include->setChecked(m_document != nullptr && m_document->GetDisplayOptions().m_grey_sidebar_text != 0);
  // For a scrolling text box Qt gives the position in viewport coordinates, so it is mapped from
  // the viewport and not from the box. Dismissing the menu returns null and nothing runs.
  if (const QAction* chosen = menu.exec(m_box->viewport()->mapToGlobal(at))) {
    OnWedgeInformationCommand(chosen->data().toInt());
  }
}

void CDockForm::OnWedgeInformationCommand(int id) {
  if (id == kCopy) {
    CopyWedgeInformation();
    return;
  }
  if (id != kIncludeUnselected || m_document == nullptr || m_view == nullptr) return;
  // A reference into the document's own options, so the toggle is kept there and the text rebuilt
  // below already reads it.
  int& grey = m_document->GetDisplayOptions().m_grey_sidebar_text;
  grey = grey != 0 ? 0 : 1;
  UpdateWedgeInformation(m_view->GetViewKind());
}

// The inputs' focus starts and ends their edits (OnInputFocus); Ctrl+C in
// the box is the form's Copy: everything when nothing is selected.
bool CDockForm::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
    // The index in m_edits is the Input value, so i tells OnInputFocus which box it was. Its
    // result decides whether the event stops here.
    for (int i = 0; i < kInputCount; ++i)
      if (watched == m_edits[static_cast<std::size_t>(i)])
        return OnInputFocus(i, *static_cast<QFocusEvent*>(event));
  }
  if (watched == m_box && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
    CopyWedgeInformation();
    // Consumes the key, so that the box does not run its own copy after this one.
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Copying everything must not leave the whole box selected, nor show it
// selected for a moment.
void CDockForm::CopyWedgeInformation() {
  // A selection made by the user is copied as it is and stays selected.
  if (m_box->textCursor().hasSelection()) {
    m_box->copy();
    return;
  }
  m_box->setUpdatesEnabled(false);
  m_box->selectAll();
  m_box->copy();
  // textCursor() returns a copy, so moving it has no effect until setTextCursor hands it back.
  // setPosition(0) moves the anchor too, which drops the selection and leaves the caret at the
  // start.
  QTextCursor cursor = m_box->textCursor();
  cursor.setPosition(0);
  m_box->setTextCursor(cursor);
  m_box->setUpdatesEnabled(true);
}
