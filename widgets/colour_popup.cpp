/*
 * Lays out, paints and runs the palette as one widget without child controls. Mouse and keys are
 * both turned into entry numbers, which pass through SetHighlight for a preview or Pick for a
 * choice. The same rectangle methods serve painting and hit testing, so the two agree. Pick stores
 * the outcome and closes; the hide event then reports it, which also covers endings without a
 * pick.
 */
#include "widgets/colour_popup.h"

#include <algorithm>

#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include "platform_qt/qt_colour.h"

// The order is the layout, row by row with 8 to a row: index 8, Dark Red, starts the second row.
// The custom entry's number, 40, is the first one past this table, so the table's size and
// kCustomEntry have to change together.
const std::array<CColourPopup::NamedColour, 40>& CColourPopup::Palette() {
  static const std::array<NamedColour, 40> palette = {{
      {MakeColour(0, 0, 0), "Black"},          {MakeColour(153, 51, 0), "Brown"},
      {MakeColour(51, 51, 0), "Olive Green"},  {MakeColour(0, 51, 0), "Dark Green"},
      {MakeColour(0, 51, 102), "Dark Teal"},   {MakeColour(0, 0, 128), "Dark Blue"},
      {MakeColour(51, 51, 153), "Indigo"},     {MakeColour(51, 51, 51), "Gray-80%"},
      {MakeColour(128, 0, 0), "Dark Red"},     {MakeColour(255, 102, 0), "Orange"},
      {MakeColour(128, 128, 0), "Dark Yellow"}, {MakeColour(0, 128, 0), "Green"},
      {MakeColour(0, 128, 128), "Teal"},       {MakeColour(0, 0, 255), "Blue"},
      {MakeColour(102, 102, 153), "Blue-Gray"}, {MakeColour(128, 128, 128), "Gray-50%"},
      {MakeColour(255, 0, 0), "Red"},          {MakeColour(255, 153, 0), "Light Orange"},
      {MakeColour(153, 204, 0), "Lime"},       {MakeColour(51, 153, 102), "Sea Green"},
      {MakeColour(51, 204, 204), "Aqua"},      {MakeColour(51, 102, 255), "Light Blue"},
      {MakeColour(128, 0, 128), "Violet"},     {MakeColour(153, 153, 153), "Gray-40%"},
      {MakeColour(255, 0, 255), "Pink"},       {MakeColour(255, 204, 0), "Gold"},
      {MakeColour(255, 255, 0), "Yellow"},     {MakeColour(0, 255, 0), "Bright Green"},
      {MakeColour(0, 255, 255), "Turquoise"},  {MakeColour(0, 204, 255), "Sky Blue"},
      {MakeColour(153, 51, 102), "Plum"},      {MakeColour(192, 192, 192), "Gray-25%"},
      {MakeColour(255, 153, 204), "Rose"},     {MakeColour(255, 204, 153), "Tan"},
      {MakeColour(255, 255, 153), "Light Yellow"}, {MakeColour(204, 255, 204), "Light Green"},
      {MakeColour(204, 255, 255), "Light Turquoise"}, {MakeColour(153, 204, 255), "Pale Blue"},
      {MakeColour(204, 153, 255), "Lavender"}, {MakeColour(255, 255, 255), "White"},
  }};
  return palette;
}

CColourPopup::CColourPopup(COLORREF current, const QString& default_text, const QString& custom_text,
                           QWidget* parent)
    : QFrame(parent, Qt::Popup),
      m_current(current),
      m_default_text(default_text),
      m_custom_text(custom_text) {
  // The popup frees itself once closed, so it must be created with new, and its owner must drop
  // the pointer after the closed signal.
  setAttribute(Qt::WA_DeleteOnClose);
  setFrameStyle(QFrame::Panel | QFrame::Raised);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  const int rows = static_cast<int>(Palette().size()) / kColumns;
  const int text_rows = (m_default_text.isEmpty() ? 0 : 1) + (m_custom_text.isEmpty() ? 0 : 1);
  // With both text entries this is 8 * 18 + 8 = 152 wide and 5 * 18 + 2 * 22 + 8 = 142 high; each
  // entry left out takes 22 off the height.
  setFixedSize(kColumns * kBoxSize + 2 * kMargin, rows * kBoxSize + text_rows * kTextRowHeight + 2 * kMargin);
  for (std::size_t i = 0; i < Palette().size(); ++i) {
    // Set directly rather than through SetHighlight, so opening sends no preview. A current colour
    // outside the palette leaves nothing highlighted.
    if (Palette()[i].colour == current) m_highlight = static_cast<int>(i);
  }
}

void CColourPopup::Popup(const QPoint& top_left) {
  QPoint place = top_left;
  // Kept on the screen, above the point when there is no room below.
  if (const QScreen* screen = QGuiApplication::screenAt(top_left)) {
    const QRect area = screen->availableGeometry();
    // A popup 142 high asked for at y 1000, on an area whose bottom is 1079, would reach 1142, so
    // it moves up to 858 and ends at the point. The area's top wins if there is no room there
    // either.
    if (place.y() + height() > area.bottom()) place.setY(std::max(area.top(), place.y() - height()));
    // The inner max keeps the upper bound from falling below the lower one on a very narrow
    // screen, which std::clamp does not allow.
    place.setX(std::clamp(place.x(), area.left(), std::max(area.left(), area.right() - width())));
  }
  move(place);
  show();
  setFocus(Qt::PopupFocusReason);
}

int CColourPopup::PaletteTop() const { return kMargin + (m_default_text.isEmpty() ? 0 : kTextRowHeight); }

// Index 19 is column 3 of row 2: x is 4 + 3 * 18 = 58, and y is 62 with a default entry above or
// 40 without.
QRect CColourPopup::BoxRect(int index) const {
  return {kMargin + (index % kColumns) * kBoxSize, PaletteTop() + (index / kColumns) * kBoxSize, kBoxSize,
          kBoxSize};
}

QRect CColourPopup::DefaultRect() const {
  // An empty rectangle contains no point, so EntryAt cannot hit an entry that was left out.
  if (m_default_text.isEmpty()) return {};
  return {kMargin, kMargin, kColumns * kBoxSize, kTextRowHeight};
}

QRect CColourPopup::CustomRect() const {
  if (m_custom_text.isEmpty()) return {};
  const int rows = static_cast<int>(Palette().size()) / kColumns;
  return {kMargin, PaletteTop() + rows * kBoxSize, kColumns * kBoxSize, kTextRowHeight};
}

// The one check of entry numbers: SetHighlight and Pick both rely on it, so their callers may pass
// kNoEntry or an entry that was left out.
bool CColourPopup::HasEntry(int entry) const {
  if (entry == kDefaultEntry) return !m_default_text.isEmpty();
  if (entry == kCustomEntry) return !m_custom_text.isEmpty();
  return entry >= 0 && entry < static_cast<int>(Palette().size());
}

int CColourPopup::EntryAt(const QPoint& point) const {
  if (DefaultRect().contains(point)) return kDefaultEntry;
  if (CustomRect().contains(point)) return kCustomEntry;
  for (int i = 0; i < static_cast<int>(Palette().size()); ++i) {
    if (BoxRect(i).contains(point)) return i;
  }
  // The margin belongs to no entry; the highlight then stays where it was, and a click there
  // leaves the popup open.
  return kNoEntry;
}

void CColourPopup::SetHighlight(int entry) {
  if (entry == m_highlight || !HasEntry(entry)) return;
  m_highlight = entry;
  update();
  // The text entries have no colour to preview, so moving onto one leaves the owner showing the
  // last palette colour.
  if (entry >= 0 && entry < kCustomEntry) emit highlighted(Palette()[static_cast<std::size_t>(entry)].colour);
}

void CColourPopup::Pick(int entry) {
  if (!HasEntry(entry)) return;
  if (entry == kDefaultEntry) m_result = Result::kDefault;
  else if (entry == kCustomEntry) m_result = Result::kCustom;
  else {
    m_result = Result::kPalette;
    m_picked = Palette()[static_cast<std::size_t>(entry)].colour;
  }
  // The result must be stored before this call, since closing hides the popup and hideEvent sends
  // the stored values.
  close();
}

void CColourPopup::hideEvent(QHideEvent* event) {
  QFrame::hideEvent(event);
  // A widget can be hidden more than once, while the owner must hear of the end once. Without a
  // pick, m_result is still kCancelled.
  if (m_told) return;
  m_told = true;
  emit closed(m_result, m_picked);
}

void CColourPopup::mouseMoveEvent(QMouseEvent* event) {
  SetHighlight(EntryAt(event->position().toPoint()));
}

void CColourPopup::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  const QPoint point = event->position().toPoint();
  // A release outside the popup ends the click that opened it elsewhere.
  if (!rect().contains(point)) return;
  Pick(EntryAt(point));
}

void CColourPopup::keyPressEvent(QKeyEvent* event) {
  const int count = static_cast<int>(Palette().size());
  // With nothing highlighted the keys start from box 0 and move at once: Right lands on 1, Down on
  // 8.
  int next = m_highlight == kNoEntry ? 0 : m_highlight;
  switch (event->key()) {
    case Qt::Key_Escape:
      close();
      return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
      Pick(m_highlight);
      return;
    // Left and Right run through the boxes in index order, so Left from 8 goes to 7 at the end of
    // the row above. They stop at both ends and do nothing on the text entries.
    case Qt::Key_Left: next = next > 0 && next < kCustomEntry ? next - 1 : next; break;
    case Qt::Key_Right: next = next >= 0 && next < count - 1 ? next + 1 : next; break;
    case Qt::Key_Up:
      // Up from the custom entry lands on 40 - 8 = 32, the first box of the last row.
      if (next == kCustomEntry) next = count - kColumns;
      else if (next >= kColumns) next -= kColumns;
      else next = kDefaultEntry;
      break;
    case Qt::Key_Down:
      if (next == kDefaultEntry) next = 0;
      else if (next >= 0 && next + kColumns < count) next += kColumns;
      else next = kCustomEntry;
      break;
    default:
      QFrame::keyPressEvent(event);
      return;
  }
  // A step onto an entry that was left out is refused here, so the highlight stays put.
  SetHighlight(next);
}

void CColourPopup::DrawTextEntry(QPainter& painter, const QRect& rect, const QString& text, bool lit) const {
  if (lit) {
    painter.setPen(palette().color(QPalette::Highlight));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(rect.adjusted(1, 1, -2, -2));
  }
  painter.setPen(palette().color(QPalette::WindowText));
  painter.drawText(rect, Qt::AlignCenter, text);
}

void CColourPopup::paintEvent(QPaintEvent* event) {
  QFrame::paintEvent(event);
  QPainter painter(this);
  if (!m_default_text.isEmpty()) DrawTextEntry(painter, DefaultRect(), m_default_text, m_highlight == kDefaultEntry);
  for (int i = 0; i < static_cast<int>(Palette().size()); ++i) {
    const QRect box = BoxRect(i);
    const COLORREF colour = Palette()[static_cast<std::size_t>(i)].colour;
    // The current colour keeps a dark outline while the highlight is elsewhere; on the same box
    // the highlight's colour wins.
    if (i == m_highlight || colour == m_current) {
      painter.setPen(palette().color(i == m_highlight ? QPalette::Highlight : QPalette::Dark));
      painter.setBrush(Qt::NoBrush);
      painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
    painter.setPen(palette().color(QPalette::Dark));
    painter.setBrush(ToQColor(colour));
    // With its pen the sample covers 12 x 12 pixels, 3 in from each side of the 18-pixel box,
    // clear of the outline.
    painter.drawRect(box.adjusted(3, 3, -4, -4));
  }
  if (!m_custom_text.isEmpty()) DrawTextEntry(painter, CustomRect(), m_custom_text, m_highlight == kCustomEntry);
}
