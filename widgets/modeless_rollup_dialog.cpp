/*
 * Hosts a derived roll-up's controls under a caption the program draws, and handles its rolling,
 * remembered position, keys and closing. The caption's close button, Enter, Escape and a close
 * event all lead to DestroyWindow by default. Positions are stored relative to the parent window,
 * under one root shared by the roll-ups. The caption's tool tips are tied to rectangles, so a
 * change of size, rolled state or help button registers them again.
 */
#include "widgets/modeless_rollup_dialog.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "foundation/registry/registry_key.h"
#include "widgets/master_view.h"
#include "widgets/rollup_caption.h"
#include "widgets/rollup_position.h"

namespace {

// The width of the frame round the caption and the controls.
constexpr int kFrame = 3;

// Returned by reference so that SetRollupRegistryRoot can replace it. KeyPath reads it at each
// call, so a position saved after a change goes under the new root.
std::string& RollupRoot() {
  static std::string root = CModeless_Rollup::kSharedRoot;
  return root;
}

// A one-pixel ring: top-left in one colour, bottom-right in the other.
void DrawRing(QPainter& painter, const QRect& rect, const QColor& top_left, const QColor& bottom_right) {
  painter.setPen(top_left);
  painter.drawLine(rect.topLeft(), rect.topRight());
  painter.drawLine(rect.topLeft(), rect.bottomLeft());
  // Drawn last, so the second colour takes the two corners both pairs of lines share, top-right
  // and bottom-left.
  painter.setPen(bottom_right);
  painter.drawLine(rect.bottomLeft(), rect.bottomRight());
  painter.drawLine(rect.topRight(), rect.bottomRight());
}

std::string TrimSeparators(std::string text) {
  while (!text.empty() && text.back() == '\\') text.pop_back();
  return text;
}

}  // namespace

CModeless_Rollup::CModeless_Rollup(int template_id, QWidget* parent)
    : CTipsDialog(template_id, parent), m_caption(new CRollupCaption(this)), m_client(new QWidget(this)) {
  // The program draws the caption; the window manager draws nothing.
  setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
  // DestroyWindow deletes the object through deleteLater, so Qt must not delete it on close as
  // well.
  setAttribute(Qt::WA_DeleteOnClose, false);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(kFrame, kFrame, kFrame, kFrame);
  layout->setSpacing(0);
  layout->addWidget(m_caption);
  layout->addWidget(m_client, 1);
  connect(m_caption, &CRollupCaption::closeClicked, this, [this] { OnClose(); });
  connect(m_caption, &CRollupCaption::rollClicked, this, [this] { RollUpOrDown(); });
  connect(m_caption, &CRollupCaption::helpClicked, this, [this] { OnHelpInfo(); });
}

CModeless_Rollup::~CModeless_Rollup() = default;

bool CModeless_Rollup::OnInitDialog() {
  SetHelpButton(HasContextHelp());
  CTipsDialog::OnInitDialog();
  // Needed although SetHelpButton registers too: that call does nothing while the tool tips are
  // not created yet.
  RegisterCaptionTips();
  return true;
}

void CModeless_Rollup::SetHelpButton(bool shown) {
  m_caption->SetHelpButton(shown);
  RegisterCaptionTips();
}

// -- Rolling

void CModeless_Rollup::RollUp() {
  if (m_rolled_up) return;
  m_rolled_up = true;
  // Has to be read before the window shrinks, since RollDown and UnrolledRect take the open height
  // from here.
  m_unrolled_height = height();
  m_client->hide();
  m_caption->SetRolledUp(true);
  // Leaves the caption and the frame above and below it: a caption of 18 pixels gives 18 + 2 * 3 =
  // 24.
  setFixedHeight(m_caption->GetCaptionHeight() + 2 * kFrame);
  RegisterCaptionTips();
}

void CModeless_Rollup::RollDown() {
  if (m_rolled_up) {
    m_rolled_up = false;
    m_client->show();
    m_caption->SetRolledUp(false);
    // setFixedHeight in RollUp pinned both limits to the rolled-up height. Both are released
    // before the resize, which would otherwise be held to that height.
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    resize(width(), m_unrolled_height);
    RegisterCaptionTips();
  }
  // Also runs when the roll-up was already open, so asking for it again brings it to the front.
  raise();
  activateWindow();
}

void CModeless_Rollup::RollUpOrDown() {
  if (m_rolled_up) RollDown();
  else RollUp();
}

// A state that already holds returns early, so an open roll-up is not raised or activated, as a
// direct RollDown would do.
void CModeless_Rollup::SetRolledUp(bool rolled_up) {
  if (rolled_up == m_rolled_up) return;
  if (rolled_up) RollUp();
  else RollDown();
}

// -- Position

void CModeless_Rollup::SetRollupRegistryRoot(const std::string& root) {
  RollupRoot() = root.empty() ? std::string(kSharedRoot) : root;
}

std::string CModeless_Rollup::GetRollupRegistryRoot() { return RollupRoot(); }

std::string CModeless_Rollup::KeyPath(const std::string& name) const {
  std::string tail = m_registry_name.empty() ? name : m_registry_name;
  while (!tail.empty() && tail.front() == '\\') tail.erase(tail.begin());
  return TrimSeparators(RollupRoot()) + "\\" + tail;
}

// Measures the parent's top-level window with its frame, whichever child is the direct parent.
// Without a parent the rectangle is empty, which SavePosition and RestorePosition report as false.
QRect CModeless_Rollup::ParentRect() const {
  const QWidget* parent = parentWidget();
  return parent == nullptr ? QRect() : parent->window()->frameGeometry();
}

QRect CModeless_Rollup::UnrolledRect() const {
  QRect rect = frameGeometry();
  // Puts the open height back, so the place worked out from this rectangle does not depend on
  // whether the roll-up is rolled up when it is saved.
  if (m_rolled_up) rect.setHeight(m_unrolled_height);
  return rect;
}

bool CModeless_Rollup::SavePosition(const std::string& name, bool save_rolled_state) {
  const QRect parent = ParentRect();
  if (parent.isEmpty()) return false;
  const CRollupPlace place = RollupPlaceOver(parent, UnrolledRect());
  CRegistryKey key;
  if (!key.OpenKey(KeyPath(name), true)) return false;
  key.BeginWrites();
  key.WriteDouble(kValueRelativeX, place.relative_x);
  key.WriteDouble(kValueRelativeY, place.relative_y);
  if (save_rolled_state) {
    // Marks that a rolled state was stored. RestorePosition applies `rolled up` only when this is
    // set, and otherwise leaves the present state alone.
    key.WriteBool(kValueSavedBarState, 1);
    key.WriteBool(kValueRolledUp, m_rolled_up ? 1 : 0);
  }
  return key.CommitWrites();
}

bool CModeless_Rollup::RestorePosition(const std::string& name) {
  const QRect parent = ParentRect();
  if (parent.isEmpty()) return false;
  CRollupPlace place;
  bool saved_bar_state = false;
  bool rolled_up = false;
  CRegistryKey key;
  // A fresh profile keeps the defaults: centred, no key made.
  if (key.OpenKey(KeyPath(name), false)) {
    // The present value is passed as the default, so a value missing from the key keeps what
    // CRollupPlace starts with.
    place.relative_x = key.ReadDouble(kValueRelativeX, place.relative_x);
    place.relative_y = key.ReadDouble(kValueRelativeY, place.relative_y);
    saved_bar_state = key.ReadBool(kValueSavedBarState, 0) > 0;
    rolled_up = key.ReadBool(kValueRolledUp, 0) > 0;
  }
  const QRect at = RollupRectAt(parent, frameGeometry().size(), place);
  const QScreen* screen = parentWidget()->window()->screen();
  move(KeepInWorkArea(at, screen->availableGeometry()).topLeft());
  // Comes last because the rectangle above is worked out from the window's present size, which
  // rolling up would reduce to the caption.
  if (saved_bar_state) SetRolledUp(rolled_up);
  return true;
}

// -- Context

void CModeless_Rollup::SetContext(CMasterView* view, CTeskraDoc* document) {
  m_view = view;
  m_document = document;
}

CTeskraDoc* CModeless_Rollup::GetDocument() const {
  // A document set through SetContext wins; the view's own is used only when none was given.
  if (m_document != nullptr) return m_document;
  return m_view == nullptr ? nullptr : m_view->GetDocument();
}

// -- Closing

void CModeless_Rollup::DestroyWindow() {
  // The flag is set before anything else runs, so a second close request, even one made from
  // PostNcDestroy, returns here and the last steps run once.
  if (m_destroying) return;
  m_destroying = true;
  if (!m_registry_name.empty()) SavePosition(m_registry_name, true);
  hide();
  PostNcDestroy();
  // Deferred because the call can come from a caption signal or from a key or close event of this
  // object, whose handlers are still running.
  deleteLater();
}

void CModeless_Rollup::OnClose() {
  // In an active window this takes the focus from the field being edited, so its focus-out
  // handling runs before PostNcDestroy.
  setFocus();
  DestroyWindow();
}

void CModeless_Rollup::closeEvent(QCloseEvent* event) {
  event->accept();
  OnClose();
}

// The roll-up is a tool window of the main window, whose shortcuts stay
// live while it is active: the prompt line's Enter (Done) took the key
// before the field with the focus saw it, so Enter never ended a rename in
// a list. Enter and Escape are the roll-up's own.
bool CModeless_Rollup::event(QEvent* event) {
  // Accepting a ShortcutOverride makes Qt deliver the key as an ordinary key press to the focused
  // control instead of triggering a shortcut. The press reaches keyPressEvent if that control
  // ignores it.
  if (event->type() == QEvent::ShortcutOverride) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = key->modifiers() == Qt::NoModifier || key->modifiers() == Qt::KeypadModifier;
    if (plain && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter || key->key() == Qt::Key_Escape)) {
      event->accept();
      return true;
    }
  }
  return CTipsDialog::event(event);
}

// Enter closes through OK unless a push button has the focus (it takes the
// key itself); Escape closes through Cancel.
void CModeless_Rollup::keyPressEvent(QKeyEvent* event) {
  // Enter on the numeric keypad carries KeypadModifier, so it counts as plain. With Shift, Ctrl or
  // Alt the key goes to the base class. This test has to match the one in event().
  const bool plain = event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier;
  if (plain && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
    if (auto* button = qobject_cast<QPushButton*>(focusWidget())) {
      button->click();
    } else {
      OnOK();
    }
    event->accept();
    return;
  }
  if (plain && event->key() == Qt::Key_Escape) {
    event->accept();
    OnCancel();
    return;
  }
  CTipsDialog::keyPressEvent(event);
}

// -- Frame and caption

void CModeless_Rollup::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QPalette& colours = palette();
  const QRect outer = rect().adjusted(0, 0, -1, -1);
  // Three nested rings of one pixel each go with kFrame = 3; a change of the frame's width needs a
  // change here.
  DrawRing(painter, outer, colours.color(QPalette::Button), colours.color(QPalette::Shadow));
  DrawRing(painter, outer.adjusted(1, 1, -1, -1), colours.color(QPalette::Light), colours.color(QPalette::Mid));
  DrawRing(painter, outer.adjusted(2, 2, -2, -2), colours.color(QPalette::Button), colours.color(QPalette::Button));
}

void CModeless_Rollup::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange) m_caption->SetActive(isActiveWindow());
  CTipsDialog::changeEvent(event);
}

void CModeless_Rollup::resizeEvent(QResizeEvent* event) {
  CTipsDialog::resizeEvent(event);
  RegisterCaptionTips();
}

// Texts given to SetCloseTip and SetHelpTip take effect the next time this runs.
void CModeless_Rollup::RegisterCaptionTips() {
  CTipsDialogToolTips& tips = ToolTips();
  if (!tips.IsCreated()) return;
  // The old rectangles get an empty text before the new ones are added; the other way round, a
  // button that has not moved would lose its new tip.
  for (const QRect& old : m_tip_rects) tips.AddToolForRect(old, QString());
  m_tip_rects.clear();
  const struct {
    CRollupCaption::Button button;
    QString text;
  } buttons[] = {
      {CRollupCaption::kRoll, m_rolled_up ? "Roll Down" : "Roll Up"},
      {CRollupCaption::kClose, m_close_tip.isEmpty() ? "Close" : m_close_tip},
      {CRollupCaption::kHelp, m_help_tip.isEmpty() ? "Help" : m_help_tip},
  };
  for (const auto& button : buttons) {
    const QRect rect = m_caption->GetButtonRect(button.button);
    if (rect.isEmpty()) continue;
    // Button rectangles are in the caption's coordinates and the tips in the dialog's. With the
    // caption at (3, 3) inside the frame, a button at (100, 2) is registered at (103, 5).
    const QRect in_dialog(m_caption->mapTo(this, rect.topLeft()), rect.size());
    tips.AddToolForRect(in_dialog, button.text);
    m_tip_rects.append(in_dialog);
  }
}
