#include "app/dock_form.h"

#include <QGridLayout>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QVBoxLayout>

#include "app/main_frame.h"
#include "document/optimization_settings.h"
#include "document/side_bar_orientation.h"
#include "document/teskra_doc.h"
#include "foundation/text/edit_number.h"
#include "model/view_kinds.h"
#include "model/joint_set_list.h"
#include "widgets/master_view.h"
#include "widgets/numeric_spin_ctrl.h"

namespace {

struct InputSpin {
  double minimum;
  double maximum;
  bool wraps;
};

// The arrows' ranges; the values applied have wider ones (CSideBarOrientation).
constexpr std::array<InputSpin, CDockForm::kInputCount> kSpins = {{
    {0, 359, true},
    {0, 90, false},
    {0, 90, false},
    {0, 90, false},
    {0, 90, false},
    {0, 359, false},
    {0, 359, false},
    {0, 359, false},
}};

double& ValueOf(CSideBarOrientation& o, int input) {
  switch (input) {
    case CDockForm::kTrend:
      return o.trend;
    case CDockForm::kPlunge:
      return o.plunge;
    case CDockForm::kDip1:
    case CDockForm::kDip2:
    case CDockForm::kDip3:
      return o.dip[static_cast<std::size_t>(input - CDockForm::kDip1)];
    default:
      return o.dipDirection[static_cast<std::size_t>(input - CDockForm::kDipDirection1)];
  }
}

// Replaces the text, the caret and the selection staying where they were.
void ReplaceTextKeepingCaret(QLineEdit& edit, const QString& text) {
  const int start = edit.selectionStart();
  const int length = static_cast<int>(edit.selectedText().size());
  const int cursor = edit.cursorPosition();
  edit.setText(text);
  edit.setCursorPosition(cursor);
  if (start >= 0) edit.setSelection(start, length);
}

}  // namespace

CDockForm::CDockForm(CMainFrame& main_frame, QWidget* parent) : QWidget(parent), m_main_frame(main_frame) {
  setObjectName("DockForm");
  m_apply_timer.setSingleShot(true);
  connect(&m_apply_timer, &QTimer::timeout, this, [this] { OnApplyTimer(); });
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(6, 6, kBoxRightMargin, kBoxBottomMargin);
  layout->addWidget(CreateAxisGroup());
  layout->addWidget(CreatePanels());
  layout->addWidget(CreateWedgeInformation(), 1);
  QPointer<CDockForm> form(this);
  main_frame.GetRouter().AddIdleHandler([form] {
    if (form) form->OnIdleUpdate();
  });
  main_frame.GetRouter().AddBeforeCommandHandler([form] {
    if (form) form->ApplyPendingInput();
  });
}

CDockForm::~CDockForm() = default;

QWidget* CDockForm::CreateAxisGroup() {
  auto* box = new QGroupBox("Tunnel Axis Orientation", this);
  auto* grid = new QGridLayout(box);
  AddInput(kTrend, box);
  AddInput(kPlunge, box);
  m_document_controls << box;
  const char* const captions[] = {"Trend", "Plunge"};
  for (int row = 0; row < 2; ++row) {
    auto* label = new QLabel(captions[row], box);
    auto* degrees = new QLabel(QStringLiteral("\u00B0"), box);
    grid->addWidget(label, row, 0);
    grid->addWidget(m_edits[row], row, 1);
    grid->addWidget(m_spins[row], row, 2);
    grid->addWidget(degrees, row, 3);
    m_document_controls << label << m_edits[row] << m_spins[row] << degrees;
  }
  return box;
}

QWidget* CDockForm::CreateJointPanel(QWidget* parent) {
  m_joint_panel = new QWidget(parent);
  m_joint_panel->setObjectName("Stereonet");
  auto* grid = new QGridLayout(m_joint_panel);
  grid->setContentsMargins(0, 0, 0, 0);
  for (int row = 0; row < 3; ++row) {
    const auto dip = static_cast<Input>(kDip1 + row);
    const auto direction = static_cast<Input>(kDipDirection1 + row);
    m_joint_labels[static_cast<std::size_t>(row)] = new QLabel(QString("Joint %1").arg(row + 1), m_joint_panel);
    AddInput(dip, m_joint_panel);
    AddInput(direction, m_joint_panel);
    grid->addWidget(m_joint_labels[static_cast<std::size_t>(row)], row, 0);
    grid->addWidget(new QLabel("Dip:", m_joint_panel), row, 1);
    grid->addWidget(m_edits[dip], row, 2);
    grid->addWidget(m_spins[dip], row, 3);
    grid->addWidget(new QLabel("Dip Dir:", m_joint_panel), row, 4);
    grid->addWidget(m_edits[direction], row, 5);
    grid->addWidget(m_spins[direction], row, 6);
  }
  return m_joint_panel;
}

void CDockForm::AddInput(Input input, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setAlignment(Qt::AlignRight);
  edit->installEventFilter(m_undo_keys);
  edit->installEventFilter(this);
  edit->setObjectName(QString("Input%1").arg(input));
  auto* spin = new CNumericSpinCtrl(parent);
  const InputSpin& range = kSpins[static_cast<std::size_t>(input)];
  spin->Setup(range.minimum, range.maximum, 1.0, edit, "%.0f");
  spin->SetWrap(range.wraps);
  m_edits[input] = edit;
  m_spins[input] = spin;
  connect(edit, &QLineEdit::textEdited, this, [this, input] { OnInputEdited(input); });
  connect(spin, &CNumericSpinCtrl::deltaPos, this, [this, input] { OnSpinStep(input); });
}

void CDockForm::AttachView(CMasterView* view, CTeskraDoc* document, bool activate) {
  if (activate) {
    // Another view of the stored document still becomes the active one.
    m_view = view;
    if (document == m_document) return;
    EndDocumentEdit();
    m_document = document;
    if (document != nullptr) Refresh();
  } else if (document == m_document) {
    EndDocumentEdit();
    m_view = nullptr;
    m_document = nullptr;
  }
}

// The edit of a box is the document's while the form shows it: it ends, for
// that document, when the box loses the focus or the form lets the document go.
void CDockForm::EndDocumentEdit() {
  m_edit_recorded = false;
  if (m_document != nullptr) m_document->EndDirectEdit();
}

// A scan over trends stays valid when only the trend changes, one over
// plunges when only the plunge does, a scan over both for either; any joint
// change needs a new scan. Every change since the last apply must keep it.
void CDockForm::NoteChange(Input input) {
  const int range = m_document == nullptr ? 0 : m_document->GetOptimizationSettings().GetRangeType();
  bool keeps = false;
  if (input == kTrend) keeps = range != kRangeOfPlunge;
  if (input == kPlunge) keeps = range != kRangeOfTrend;
  m_keep_scan = m_changed_since_apply ? (m_keep_scan && keeps) : keeps;
  m_changed_since_apply = true;
  m_changed_inputs |= 1u << input;
}

void CDockForm::OnInputEdited(Input input) {
  NoteChange(input);
  m_apply_timer.start(kTypingDelayMs);
}

void CDockForm::OnSpinStep(Input input) {
  NoteChange(input);
  m_apply_timer.start(kSpinDelayMs);
}

// One edit, one step: the applies of the box being edited, while only it
// changed, replace the step its first apply recorded.
void CDockForm::OnApplyTimer() {
  const bool keep_scan = m_keep_scan;
  const bool in_edit = m_editing_input >= 0 && m_changed_inputs == 1u << m_editing_input;
  m_keep_scan = false;
  m_changed_since_apply = false;
  m_changed_inputs = 0;
  EDirectEdit edit = EDirectEdit::None;
  if (in_edit) edit = m_edit_recorded ? EDirectEdit::GoesOn : EDirectEdit::Begins;
  const bool recorded = ApplyInputs(keep_scan, edit);
  m_edit_recorded = in_edit && (recorded || m_edit_recorded);
}

void CDockForm::ApplyPendingInput() {
  if (!m_apply_timer.isActive()) return;
  m_apply_timer.stop();
  OnApplyTimer();
}

// A box that takes the focus starts an edit; one that loses it applies what
// it holds and ends the edit. A menu or a context menu over the box only
// applies: the box keeps the focus.
bool CDockForm::OnInputFocus(int input, const QFocusEvent& event) {
  if (event.type() == QEvent::FocusIn) {
    if (event.reason() != Qt::PopupFocusReason && m_editing_input != input) {
      m_editing_input = input;
      m_edit_recorded = false;
    }
    return false;
  }
  ApplyPendingInput();
  if (event.reason() != Qt::PopupFocusReason) {
    m_editing_input = -1;
    EndDocumentEdit();
  }
  return false;
}

void CDockForm::SetEditText(Input input, const QString& text) {
  m_edits[input]->setText(text);
  m_apply_timer.stop();
}

// Any text that does not read or a value out of its range refuses the whole
// apply, silently: the user is still typing, or the next refresh shows the
// model's values again.
bool CDockForm::UpdateInputsFromControls(CSideBarOrientation& orientation) {
  for (int i = 0; i < kInputCount; ++i) {
    const auto input = static_cast<Input>(i);
    std::string text = m_edits[input]->text().toStdString();
    const std::string typed = text;
    const bool read = ReadSideBarInput(text, ValueOf(orientation, input));
    if (text != typed) {
      SetEditText(input, QString::fromStdString(text));
      m_edits[input]->setFocus();
      m_edits[input]->end(false);
    }
    if (!read) return false;
  }
  return orientation.IsInRange();
}

bool CDockForm::ApplyInputs(bool keep_scan, EDirectEdit edit) {
  if (m_document == nullptr) return false;
  CSideBarOrientation orientation = CSideBarOrientation::Read(*m_document);
  if (!UpdateInputsFromControls(orientation)) return false;
  const bool changed = orientation.Apply(*m_document, keep_scan, edit);
  Refresh();
  ForgetTyping();
  m_document->RedrawOpenGLViews();
  m_document->UpdateAllViews(nullptr);
  return changed;
}

// Once applied, typing is the model's to take back: Ctrl+Z in the box then
// reaches Edit > Undo instead of undoing the typing, which would apply the
// old value again as a new step.
void CDockForm::ForgetTyping() {
  for (QLineEdit* edit : m_edits) {
    // Setting the text clears the box's undo history; the same text changes nothing else.
    if (edit->isUndoAvailable() || edit->isRedoAvailable()) ReplaceTextKeepingCaret(*edit, edit->text());
  }
}

void CDockForm::Refresh() {
  if (m_document == nullptr || m_view == nullptr) return;
  const int kind = m_view->GetViewKind();
  EnableForViewKind(kind);
  UpdateWedgeInformation(kind);
  FillDataLists(kind);
  LoadInputs();
  ShowPanelOf(kind);
  ShowSingleControls(kind);
  ApplyReadOnlyState();
}

// The joint labels name the joints selected as A, B and C; each edit shows
// its value unless it already does, keeping the caret of a user typing.
void CDockForm::LoadInputs() {
  const CJointSetList& joints = m_document->GetContent().joint_sets;
  for (int row = 0; row < 3; ++row) {
    const QString label = QString("Joint %1").arg(joints.GetSelectedJoint(row + 1) + 1);
    QLabel* joint_label = m_joint_labels[static_cast<std::size_t>(row)];
    if (joint_label->text() != label) joint_label->setText(label);
  }
  CSideBarOrientation orientation = CSideBarOrientation::Read(*m_document);
  for (int i = 0; i < kInputCount; ++i) {
    const auto input = static_cast<Input>(i);
    const QString text = QString::fromStdString(FormatEditDouble(ValueOf(orientation, input)));
    if (m_edits[input]->text() == text) continue;
    if (m_edits[input]->hasFocus()) {
      ReplaceTextKeepingCaret(*m_edits[input], text);
      m_apply_timer.stop();
    } else {
      SetEditText(input, text);
    }
  }
}

void CDockForm::ApplyReadOnlyState() {
  const bool read_only = m_main_frame.IsInputDataRollupShown();
  for (int i = 0; i < kInputCount; ++i) {
    m_edits[static_cast<std::size_t>(i)]->setReadOnly(read_only);
    m_spins[static_cast<std::size_t>(i)]->setEnabled(!read_only);
  }
}
