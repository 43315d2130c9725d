#pragma once

#include <QPointer>
#include <QPushButton>

#include "platform/colour_ref.h"
#include "widgets/colour_popup.h"

// Asks for a colour of the user's own in the colour dialog, opened on the
// colour given. OK gives the chosen colour as plain red, green and blue,
// which is what the model and its files keep; Cancel keeps the colour and
// gives false.
bool ChooseCustomColour(COLORREF& colour, QWidget* parent);

// A button that shows its colour and opens the colour palette under
// itself: the "Default" entry gives the picker's default colour, a palette
// colour is taken as it is, and "More Colors..." opens the colour dialog.
// Every colour chosen is told with colourChanged.
class CColourPicker : public QPushButton {
  Q_OBJECT

 public:
  explicit CColourPicker(QWidget* parent = nullptr);

  void SetColour(COLORREF colour);
  COLORREF GetColour() const { return m_colour; }
  void SetDefaultColour(COLORREF colour) { m_default_colour = colour; }
  COLORREF GetDefaultColour() const { return m_default_colour; }
  // An empty text leaves the entry out of the palette.
  void SetDefaultText(const QString& text) { m_default_text = text; }
  void SetCustomText(const QString& text) { m_custom_text = text; }

  // The palette while it is open, null otherwise.
  CColourPopup* Popup() const { return m_popup; }

 signals:
  void colourChanged(COLORREF colour);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  void OpenPopup();
  void OnPopupClosed(CColourPopup::Result result, COLORREF colour);
  void Choose(COLORREF colour);

  COLORREF m_colour = 0;
  COLORREF m_default_colour = 0;
  QString m_default_text = "Default";
  QString m_custom_text = "More Colors...";
  QPointer<CColourPopup> m_popup;
};
