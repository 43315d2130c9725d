/*
 * Paints a push button entirely by itself, while QPushButton still handles clicks, the down state
 * and the checked state. Mouse, focus and window events all feed one hover flag through SetHover,
 * and IsPressed joins the down and checked states. paintEvent reads both to pick the colours,
 * border and icon, and paints from back to front: frame, face, border, icon, caption, focus
 * rectangle. The setters store a value and schedule a repaint.
 */
#include "widgets/flat_button.h"

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

#include "widgets/control_id.h"

namespace {

constexpr int kIconMargin = 3;
constexpr int kLeftTextGap = 4;
constexpr QSize kDefaultIconSize(16, 16);

// A 3D rectangle one pixel wide: top and left in one colour, bottom and right
// in the other.
void Draw3dRect(QPainter& painter, const QRect& rect, const QColor& top_left, const QColor& bottom_right) {
  if (rect.width() <= 0 || rect.height() <= 0) return;
  const int right = rect.x() + rect.width() - 1;
  const int bottom = rect.y() + rect.height() - 1;
  // The top and left lines stop one pixel short, so the top-right and bottom-left corners belong
  // to the second colour. In a 4 by 4 rectangle at 0,0 the top line covers x 0 to 2 and the right
  // line fills x 3 from y 0 to 3.
  painter.fillRect(rect.x(), rect.y(), rect.width() - 1, 1, top_left);
  painter.fillRect(rect.x(), rect.y(), 1, rect.height() - 1, top_left);
  painter.fillRect(right, rect.y(), 1, rect.height(), bottom_right);
  painter.fillRect(rect.x(), bottom, rect.width(), 1, bottom_right);
}

}  // namespace

CFlatButton::CFlatButton(QWidget* parent) : CFlatButton(QString(), parent) {}

CFlatButton::CFlatButton(const QString& text, QWidget* parent) : QPushButton(text, parent) {
  // Without tracking, Qt sends moves only while a mouse button is held, and mouseMoveEvent could
  // not light the button again after a focus loss cleared the hover.
  setMouseTracking(true);
  SetDefaultColors(false);
}

int CFlatButton::SetFlat(bool on, bool repaint) {
  m_flat = on;
  if (repaint) update();
  return 0;
}

void CFlatButton::SetFlatBorder(bool border_always, bool focus_frame) {
  m_border_always = border_always;
  m_focus_frame = focus_frame;
  update();
}

int CFlatButton::SetAlign(int code, bool repaint) {
  if (code < kIconLeft || code > kIconLeftTextLeft) return 4;
  m_align = code;
  if (repaint) update();
  return 0;
}

int CFlatButton::SetColor(int index, const QColor& colour, bool repaint) {
  if (index < 0 || index >= static_cast<int>(m_colours.size())) return 3;
  m_colours[static_cast<std::size_t>(index)] = colour;
  if (repaint) update();
  return 0;
}

QColor CFlatButton::GetColor(int index) const {
  if (index < 0 || index >= static_cast<int>(m_colours.size())) return {};
  return m_colours[static_cast<std::size_t>(index)];
}

int CFlatButton::SetDefaultColors(bool repaint) {
  const QColor face = palette().color(QPalette::Button);
  const QColor text = palette().color(QPalette::ButtonText);
  // The order follows ColourIndex, a background and its text for each state. Colours set earlier
  // through SetColor are overwritten.
  m_colours = {face, text, face, text, face, text};
  if (repaint) update();
  return 0;
}

void CFlatButton::SetShowText(bool show) {
  m_show_text = show;
  update();
}

int CFlatButton::SetIcon(const QIcon& icon1, const QIcon& icon2) {
  m_icon1 = icon1;
  // Icon 2 is never kept without icon 1, so CurrentIcon and the layout need to test icon 1 only.
  m_icon2 = icon1.isNull() ? QIcon() : icon2;
  m_icon_size = kDefaultIconSize;
  // The first size icon 1 lists sets the space for both icons; an icon that lists none is drawn at
  // 16 by 16.
  if (!m_icon1.isNull() && !m_icon1.availableSizes().isEmpty()) m_icon_size = m_icon1.availableSizes().front();
  update();
  return 0;
}

const QIcon* CFlatButton::CurrentIcon() const {
  if (m_icon1.isNull()) return nullptr;
  const bool pressed = IsPressed();
  // In check mode the mouse does not change the icon, so the icon tells checked from unchecked
  // even under the pointer.
  const bool lit = IsCheckMode() ? pressed : (pressed || m_hover);
  if (lit || m_icon2.isNull()) return &m_icon1;
  return &m_icon2;
}

void CFlatButton::SetTooltipText(const QString& text, bool activate) {
  // A null text leaves the present tip alone, while an empty one that is not null clears it.
  if (text.isNull()) return;
  setToolTip(activate ? text : QString());
}

void CFlatButton::SetCheckMode(bool on) {
  setCheckable(on);
  update();
}

void CFlatButton::SetCheck(int state, bool repaint) {
  if (!IsCheckMode()) return;
  setChecked(state == 1 || state == 2);
  if (repaint) update();
}

CFlatButton* CFlatButton::FindSubclassedButton(const QWidget* dialog, int id) {
  return qobject_cast<CFlatButton*>(FindControl(dialog, id));
}

// The indeterminate state is not stored: a button set to 2 reads back as 1.
int CFlatButton::GetCheck() const { return IsCheckMode() && isChecked() ? 1 : 0; }

bool CFlatButton::IsPressed() const { return isDown() || (IsCheckMode() && isChecked()); }

void CFlatButton::SetHover(bool hover) {
  // Only switching on is refused outside flat mode; switching off still passes, so a hover left
  // from flat mode can be cleared.
  if (!m_flat && hover) return;
  // Moves call this over and over, so an unchanged state must not cause a repaint.
  if (m_hover == hover) return;
  m_hover = hover;
  update();
}

void CFlatButton::enterEvent(QEnterEvent* event) {
  QPushButton::enterEvent(event);
  // A drag that started on another button does not light this one.
  if (!QApplication::mouseButtons().testFlag(Qt::LeftButton)) SetHover(true);
}

void CFlatButton::leaveEvent(QEvent* event) {
  QPushButton::leaveEvent(event);
  SetHover(false);
}

void CFlatButton::mouseMoveEvent(QMouseEvent* event) {
  QPushButton::mouseMoveEvent(event);
  // While a mouse button is held, the widget keeps receiving moves from outside its area, so the
  // position decides. Dragging back in with the left button down does not restore the hover; the
  // next move after release does.
  const bool inside = rect().contains(event->position().toPoint());
  if (!inside) SetHover(false);
  else if (!event->buttons().testFlag(Qt::LeftButton)) SetHover(true);
}

void CFlatButton::focusOutEvent(QFocusEvent* event) {
  QPushButton::focusOutEvent(event);
  SetHover(false);
}

void CFlatButton::changeEvent(QEvent* event) {
  QPushButton::changeEvent(event);
  // The highlight goes at once when the button is disabled or its window loses activation, without
  // waiting for the mouse to leave.
  if (event->type() == QEvent::EnabledChange && !isEnabled()) SetHover(false);
  if (event->type() == QEvent::ActivationChange && !isActiveWindow()) SetHover(false);
  if (event->type() == QEvent::PaletteChange) update();
}

void CFlatButton::OnDrawBackground(QPainter& painter, const QRect& rect) {
  QColor colour = m_colours[kBackground];
  // Hover and press win over focus, so the focus colour shows only on a button at rest.
  if (m_hover || IsPressed()) colour = m_colours[kHoverBackground];
  else if (hasFocus()) colour = m_colours[kFocusBackground];
  painter.fillRect(rect, colour);
}

void CFlatButton::OnDrawBorder(QPainter& painter, const QRect& rect) {
  const QColor light = palette().color(QPalette::Light);
  const QColor shadow = palette().color(QPalette::Dark);
  if (IsPressed()) Draw3dRect(painter, rect, shadow, light);
  else Draw3dRect(painter, rect, light, shadow);
}

void CFlatButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool pressed = IsPressed();
  const bool focused = hasFocus();
  QRect work = rect();
  // A flat button needs both border flags and the focus for the frame; otherwise focus or being
  // the default button is enough. The frame takes one pixel from each side of `work`, and what
  // follows is painted inside it.
  const bool black_frame =
      m_flat ? (m_border_always && m_focus_frame && focused) : (focused || isDefault());
  if (black_frame) {
    painter.setPen(Qt::black);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its size, hence the
    // reduction to stay inside the widget.
    painter.drawRect(work.adjusted(0, 0, -1, -1));
    work.adjust(1, 1, -1, -1);
  }
  OnDrawBackground(painter, work);
  if (pressed) {
    if (m_flat) {
      OnDrawBorder(painter, work);
    } else {
      painter.setPen(palette().color(QPalette::Dark));
      painter.drawRect(work.adjusted(0, 0, -1, -1));
    }
  } else if (!m_flat) {
    Draw3dRect(painter, work, palette().color(QPalette::Light), palette().color(QPalette::Shadow));
    Draw3dRect(painter, work.adjusted(1, 1, -1, -1), palette().color(QPalette::Midlight),
               palette().color(QPalette::Dark));
  } else if (m_border_always || m_hover) {
    OnDrawBorder(painter, work);
  }
  // A check button does not shift its content, or it would stay displaced for as long as it is
  // checked.
  const bool offset = pressed && !IsCheckMode();
  if (const QIcon* icon = CurrentIcon()) DrawIcon(painter, *icon, offset);
  DrawCaption(painter, offset);
  if (!m_flat && focused) {
    QStyleOptionFocusRect option;
    option.initFrom(this);
    // initFrom fills in the whole widget's rectangle, so the inset one must be set after it.
    option.rect = work.adjusted(3, 3, -3, -3);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
  }
}

// With a caption, a 100 by 30 button and a 16 by 16 icon, the icon sits at x 3, y 7 on the left
// and at x 81, y 7 on the right.
QRect CFlatButton::IconRect() const {
  if (m_icon1.isNull()) return {};
  const int w = m_icon_size.width();
  const int h = m_icon_size.height();
  const bool caption = m_show_text && !text().isEmpty();
  const QPoint centred((width() - w) / 2, (height() - h) / 2);
  switch (m_align) {
    case kIconTop: return QRect(centred.x(), caption ? kIconMargin : centred.y(), w, h);
    // Without a caption the right-hand icon is only centred across.
    case kIconRight: return QRect(caption ? width() - kIconMargin - w : centred.x(), caption ? centred.y() : 0, w, h);
    default: return QRect(caption ? kIconMargin : centred.x(), centred.y(), w, h);
  }
}

// Leaves the caption what the icon does not use. For a button 100 wide and an icon 16 wide,
// kIconLeft gives x 19 and width 81, kIconLeftTextLeft x 23 and width 77, and kIconRight x 3 and
// width 78, ending where the icon begins.
QRect CFlatButton::CaptionRect() const {
  const int icon_w = m_icon1.isNull() ? 0 : m_icon_size.width();
  const int icon_h = m_icon1.isNull() ? 0 : m_icon_size.height();
  const int icon_space = m_icon1.isNull() ? 0 : kIconMargin + icon_w;
  switch (m_align) {
    case kIconTop: return QRect(0, icon_h == 0 ? 0 : kIconMargin + icon_h, width(), height() - (icon_h == 0 ? 0 : kIconMargin + icon_h));
    case kIconRight: return QRect(kIconMargin, 0, width() - 2 * kIconMargin - icon_w, height());
    case kIconLeftTextLeft: return QRect(icon_space + kLeftTextGap, 0, width() - icon_space - kLeftTextGap, height());
    default: return QRect(icon_space, 0, width() - icon_space, height());
  }
}

void CFlatButton::DrawIcon(QPainter& painter, const QIcon& icon, bool offset) const {
  QRect place = IconRect();
  if (offset) place.translate(1, 1);
  icon.paint(&painter, place, Qt::AlignCenter, isEnabled() ? QIcon::Normal : QIcon::Disabled);
}

void CFlatButton::DrawCaption(QPainter& painter, bool offset) const {
  if (!m_show_text || text().isEmpty()) return;
  QRect area = CaptionRect();
  if (offset) area.translate(1, 1);
  const int horizontal = m_align == kIconLeftTextLeft ? Qt::AlignLeft : Qt::AlignHCenter;
  const int flags = horizontal | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic;
  painter.setFont(font());
  if (!isEnabled()) {
    // Engraved, as disabled captions are drawn.
    painter.setPen(palette().color(QPalette::Light));
    // The light copy goes first, one pixel down and right, so that the dark text lies on top of
    // it.
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawText(area, flags, text());
    return;
  }
  painter.setPen(m_hover || IsPressed() ? m_colours[kHoverText] : m_colours[kText]);
  painter.drawText(area, flags, text());
}
