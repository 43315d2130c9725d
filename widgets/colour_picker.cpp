/*
 * Runs the button's round trip: a click opens the palette, its closed signal brings back a result,
 * and that result becomes a new colour, a further dialog or nothing. Colours set by the program
 * skip the signal that the user's choices send.
 */
#include "widgets/colour_picker.h"

#include <QColorDialog>
#include <QPainter>
#include <QStyleOptionButton>

#include "platform_qt/qt_colour.h"
#include "widgets/dialog_environment.h"

namespace {

// The swatch leaves this much of the button's face round it.
constexpr int kSwatchInset = 5;

}  // namespace

bool ChooseCustomColour(COLORREF& colour, QWidget* parent) {
  QColorDialog dialog(ToQColor(colour), parent);
  dialog.setOption(QColorDialog::DontUseNativeDialog);
  if (RunModal(dialog) != QDialog::Accepted) return false;
  const QColor chosen = dialog.selectedColor().isValid() ? dialog.selectedColor() : dialog.currentColor();
  colour = FromQColor(chosen);
  return true;
}

CColourPicker::CColourPicker(QWidget* parent) : QPushButton(parent) {
  connect(this, &QPushButton::clicked, this, &CColourPicker::OpenPopup);
}

void CColourPicker::SetColour(COLORREF colour) {
  m_colour = colour;
  update();
}

void CColourPicker::OpenPopup() {
  if (m_popup) return;
  m_popup = new CColourPopup(m_colour, m_default_text, m_custom_text, this);
  connect(m_popup, &CColourPopup::closed, this, &CColourPicker::OnPopupClosed);
  m_popup->Popup(mapToGlobal(rect().bottomLeft()));
}

void CColourPicker::OnPopupClosed(CColourPopup::Result result, COLORREF colour) {
  // The closed popup deletes itself later; a click from now on opens another.
  m_popup = nullptr;
  switch (result) {
    case CColourPopup::Result::kPalette:
      Choose(colour);
      break;
    case CColourPopup::Result::kDefault:
      Choose(m_default_colour);
      break;
    case CColourPopup::Result::kCustom: {
      // The dialog works on a copy, so m_colour changes only through Choose, together with its
      // signal.
      COLORREF custom = m_colour;
      if (ChooseCustomColour(custom, this)) Choose(custom);
      break;
    }
    case CColourPopup::Result::kCancelled:
      break;
  }
}

// Tells of a choice even when it equals the colour already shown.
void CColourPicker::Choose(COLORREF colour) {
  SetColour(colour);
  emit colourChanged(colour);
}

void CColourPicker::paintEvent(QPaintEvent* event) {
  QPushButton::paintEvent(event);
  QPainter painter(this);
  // The extra 1 makes up for the pen, which draws one pixel past the rectangle's width and height.
  // A 75 x 23 button gets a 64 x 12 rectangle, painted as 65 x 13 with 5 pixels free on each side.
  QRect swatch = rect().adjusted(kSwatchInset, kSwatchInset, -kSwatchInset - 1, -kSwatchInset - 1);
  // Beside a caption the swatch shrinks to a square at the left.
  if (!text().isEmpty()) swatch.setWidth(std::min(swatch.width(), swatch.height()));
  painter.setPen(palette().color(isEnabled() ? QPalette::WindowText : QPalette::Dark));
  painter.setBrush(isEnabled() ? QBrush(ToQColor(m_colour)) : QBrush(palette().color(QPalette::Button)));
  painter.drawRect(swatch);
}
