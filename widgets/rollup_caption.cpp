/*
 * Paints a caption strip for the window it sits in and turns mouse input on it into window moves
 * or button signals. Sizes come from the font in UpdateMetrics, and the button and title
 * rectangles are computed from them on demand, so painting and hit testing agree. Mouse handlers
 * change the hot, pressed and dragging state and ask for a repaint; the paint code only reads that
 * state. A left press starts either a button press or a drag, and the release ends it. The strip
 * does not close or roll anything itself: it emits a signal and leaves the action to the receiver.
 */
#include "widgets/rollup_caption.h"

#include <QEvent>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

namespace {

// A one-pixel 3D rectangle: top-left in one colour, bottom-right in the other.
void Draw3dRect(QPainter& painter, const QRect& rect, const QColor& top_left, const QColor& bottom_right) {
  const int right = rect.x() + rect.width() - 1;
  const int bottom = rect.y() + rect.height() - 1;
  painter.fillRect(rect.x(), rect.y(), rect.width() - 1, 1, top_left);
  painter.fillRect(rect.x(), rect.y(), 1, rect.height() - 1, top_left);
  painter.fillRect(right, rect.y(), 1, rect.height(), bottom_right);
  painter.fillRect(rect.x(), bottom, rect.width(), 1, bottom_right);
}

constexpr int kTitleInset = 4;
constexpr int kSeparatorHeight = 2;

}  // namespace

CRollupCaption::CRollupCaption(QWidget* parent) : QWidget(parent) {
  // Without tracking, moves arrive only while a mouse button is down and nothing would light up on
  // hover.
  setMouseTracking(true);
  // Qt then skips erasing the background, so paintEvent must cover the whole widget itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
  UpdateMetrics();
}

void CRollupCaption::SetHelpButton(bool shown) {
  m_help_shown = shown;
  // A hidden button must not come back still lit.
  m_hot[kHelp] = false;
  update();
}

void CRollupCaption::SetRolledUp(bool rolled_up) {
  m_rolled_up = rolled_up;
  update();
}

void CRollupCaption::SetActive(bool active) {
  if (m_active == active) return;
  m_active = active;
  update();
}

// The caption is as high as the application font's line plus a margin, the
// buttons one pixel narrower and two lower than it, and square when the
// message font's "H" leaves room (as the system's small caption buttons are).
void CRollupCaption::UpdateMetrics() {
  // With a line height of 16 the caption is 22 high and the buttons start as 21 by 20; an "H" 10
  // high then makes them 13 by 13, since 13 is less than 22.
  const QFontMetrics metrics(font());
  m_caption_height = metrics.height() + 6;
  m_button_width = m_caption_height - 1;
  m_button_height = m_caption_height - 2;
  const int letter = metrics.boundingRect('H').height();
  if (letter + 3 < m_caption_height) {
    m_button_width = letter + 3;
    m_button_height = letter + 3;
  }
  m_normal_font = font();
  m_normal_font.setWeight(QFont::Normal);
  m_bold_font = font();
  m_bold_font.setWeight(QFont::DemiBold);
  // The size hints depend on these metrics, so the layout has to ask for them again.
  updateGeometry();
  update();
}

QSize CRollupCaption::sizeHint() const { return QSize(4 * m_button_width + 60, m_caption_height); }
QSize CRollupCaption::minimumSizeHint() const { return QSize(3 * m_button_width + 20, m_caption_height); }

QRect CRollupCaption::GetButtonRect(Button button) const {
  // An empty rectangle contains no point and is skipped when drawing, which takes the hidden
  // button out of both.
  if (button == kHelp && !m_help_shown) return {};
  const int w = m_button_width;
  const int h = m_button_height;
  const int top = (m_caption_height - h) / 2 - 1;
  // Index 0 is rightmost. For a strip 200 wide and w = 13 the left edges are 183, 168 and 153;
  // each box is 12 wide, leaving 3 pixels between neighbours.
  const int lefts[kButtonCount] = {width() - w - 4, width() - 2 * w - 6, width() - 3 * w - 8};
  return QRect(lefts[button], std::max(top, 0), w - 1, h - 1);
}

QRect CRollupCaption::GetTitleRect() const {
  // These margins must follow GetButtonRect: at width 200 and button width 13 the title ends at
  // 149 with the help button, four pixels before its box at 153, and at 164 without it.
  const int buttons = m_help_shown ? 3 * m_button_width + 12 : 2 * m_button_width + 10;
  return QRect(kTitleInset, 0, std::max(width() - kTitleInset - buttons, 0), m_caption_height - kSeparatorHeight);
}

int CRollupCaption::ButtonAt(const QPoint& point) const {
  for (int button = 0; button < kButtonCount; ++button) {
    if (GetButtonRect(static_cast<Button>(button)).contains(point)) return button;
  }
  return -1;
}

// -- Painting

void CRollupCaption::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().color(QPalette::Button));
  DrawTitle(painter);
  for (int button = 0; button < kButtonCount; ++button) DrawButton(painter, static_cast<Button>(button));
  // The etched line between the caption and the roll-up's controls.
  const int bottom = m_caption_height - kSeparatorHeight;
  Draw3dRect(painter, QRect(kTitleInset, bottom, width() - 2 * kTitleInset, kSeparatorHeight),
             palette().color(QPalette::Shadow), palette().color(QPalette::Light));
}

void CRollupCaption::DrawTitle(QPainter& painter) const {
  const QRect area = GetTitleRect();
  painter.setFont(m_active ? m_bold_font : m_normal_font);
  const QFontMetrics metrics(painter.font());
  // The shortened text is also what gets measured below, so the grips begin after what is really
  // drawn.
  const QString title = metrics.elidedText(window()->windowTitle(), Qt::ElideRight, area.width());
  painter.setPen(palette().color(QPalette::ButtonText));
  painter.setClipRect(area);
  painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
  // The buttons lie outside the title area and would be cut away if the clip stayed on.
  painter.setClipping(false);
  DrawGrips(painter, area.x() + metrics.horizontalAdvance(title));
}

// Two etched lines from just after the title to the end of the text area,
// the handle by which the roll-up is dragged.
void CRollupCaption::DrawGrips(QPainter& painter, int text_right) const {
  const QRect area = GetTitleRect();
  const int end = area.x() + area.width();
  // With four pixels or fewer left, the grips would have no width.
  if (text_right >= end - 4) return;
  // The two grips take 3 + 1 + 3 = 7 rows; in an area 20 high they start at rows 8 and 12.
  const int first = (area.height() - 7) / 2 + 2;
  for (const int top : {first, first + 4}) {
    Draw3dRect(painter, QRect(text_right + 4, top, end - text_right - 4, 3), palette().color(QPalette::Light),
               palette().color(QPalette::Mid));
  }
}

void CRollupCaption::DrawButton(QPainter& painter, Button button) const {
  const QRect box = GetButtonRect(button);
  if (box.isEmpty()) return;
  const bool hot = m_hot[button];
  // A held button looks sunken only while the mouse is over it; moving off lifts it again.
  const bool pressed = hot && m_pressed;
  const QColor face = palette().color(QPalette::Button);
  painter.fillRect(box, face);
  if (pressed) {
    Draw3dRect(painter, box, palette().color(QPalette::Mid), palette().color(QPalette::Light));
  } else if (hot) {
    Draw3dRect(painter, box, palette().color(QPalette::Light), palette().color(QPalette::Mid));
  }
  QRect inner = box.adjusted(2, 2, -2, -2);
  // The glyph shifts with the sunken frame.
  if (pressed) inner.translate(1, 1);
  DrawGlyph(painter, button, inner);
}

void CRollupCaption::DrawGlyph(QPainter& painter, Button button, const QRect& inner) const {
  const QColor glyph = palette().color(QPalette::ButtonText);
  if (button == kRoll) {
    // A triangle of odd base 2k + 1: up while unrolled, down while rolled up.
    const int k = (inner.width() - 1) / 2;
    const int left = inner.x();
    const int top = inner.y();
    const int bottom = inner.y() + inner.height();
    const QPolygon triangle = m_rolled_up
                                  ? QPolygon({QPoint(left, top + 2), QPoint(left + 2 * k, top + 2),
                                              QPoint(left + k, top + 2 + k)})
                                  : QPolygon({QPoint(left, bottom - 3), QPoint(left + 2 * k, bottom - 3),
                                              QPoint(left + k, bottom - 3 - k)});
    painter.setPen(glyph);
    painter.setBrush(glyph);
    painter.drawPolygon(triangle);
    painter.setBrush(Qt::NoBrush);
    return;
  }
  if (button == kClose) {
    // Two strokes two pixels wide, as the system's small close glyph.
    const QRect mark = inner.adjusted(1, 1, -2, -2);
    for (const int shift : {0, 1}) {
      painter.setPen(glyph);
      painter.drawLine(mark.topLeft() + QPoint(shift, 0), mark.bottomRight() + QPoint(shift, 0));
      painter.drawLine(mark.topRight() + QPoint(shift, 0), mark.bottomLeft() + QPoint(shift, 0));
    }
    return;
  }
  painter.setPen(glyph);
  painter.setFont(m_bold_font);
  painter.drawText(inner, Qt::AlignCenter, "?");
}

// -- Mouse

void CRollupCaption::SetHot(int button) {
  std::array<bool, kButtonCount> hot{};
  if (button >= 0) hot[static_cast<std::size_t>(button)] = true;
  if (hot == m_hot) return;
  m_hot = hot;
  update();
}

void CRollupCaption::mouseMoveEvent(QMouseEvent* event) {
  if (m_dragging) {
    // The offset taken at the press keeps the grabbed point under the mouse: pressed at (510, 305)
    // with the window at (500, 300), a move to (600, 400) puts the window at (590, 395).
    window()->move(event->globalPosition().toPoint() - m_drag_offset);
    return;
  }
  // While a button is held down it stays hot only with the mouse over it.
  const int button = ButtonAt(event->position().toPoint());
  SetHot(button);
}

void CRollupCaption::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  window()->activateWindow();
  const int button = ButtonAt(event->position().toPoint());
  if (button >= 0) {
    m_pressed = true;
    SetHot(button);
    // The button is usually hot already, so SetHot may not repaint, yet the pressed look has
    // changed.
    update();
    return;
  }
  m_dragging = true;
  m_drag_offset = event->globalPosition().toPoint() - window()->pos();
}

void CRollupCaption::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  m_dragging = false;
  if (!m_pressed) return;
  // The state is settled before any signal goes out, because a receiver may close the window.
  m_pressed = false;
  const int button = ButtonAt(event->position().toPoint());
  const bool acts = button >= 0 && m_hot[static_cast<std::size_t>(button)];
  update();
  if (!acts) return;
  // The roll-up may close here; nothing of the strip is touched afterwards.
  if (button == kClose) emit closeClicked();
  else if (button == kRoll) emit rollClicked();
  else emit helpClicked();
}

void CRollupCaption::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (ButtonAt(event->position().toPoint()) >= 0) {
    // Qt delivers the second press of a quick pair as a double click; passing it on lets fast
    // clicks on a button each count.
    mousePressEvent(event);
    return;
  }
  m_dragging = false;
  emit rollClicked();
}

void CRollupCaption::leaveEvent(QEvent*) {
  // During a press the move events decide what is hot.
  if (!m_pressed) SetHot(-1);
}

void CRollupCaption::changeEvent(QEvent* event) {
  if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) UpdateMetrics();
  if (event->type() == QEvent::PaletteChange) update();
  QWidget::changeEvent(event);
}
