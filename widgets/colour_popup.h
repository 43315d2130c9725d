#pragma once

#include <array>

#include <QFrame>
#include <QString>

#include "platform/colour_ref.h"

// The drop-down palette of the colour buttons and colour cells: an optional
// entry on top that stands for the default colour, 40 colours in 8 columns,
// and an optional entry at the bottom for a colour of the user's own. The
// mouse or the arrow keys move the highlight (the owner may preview the
// colour under it); a click, Enter or Space picks; Escape or a click outside
// cancels. The popup tells how it ended once, as it hides.
class CColourPopup : public QFrame {
  Q_OBJECT

 public:
  enum class Result { kPalette, kDefault, kCustom, kCancelled };

  static constexpr int kColumns = 8;
  static constexpr int kBoxSize = 18;
  static constexpr int kMargin = 4;
  static constexpr int kTextRowHeight = 22;

  struct NamedColour {
    COLORREF colour;
    const char* name;
  };
  static const std::array<NamedColour, 40>& Palette();

  // An empty text leaves its entry out.
  CColourPopup(COLORREF current, const QString& default_text, const QString& custom_text,
               QWidget* parent = nullptr);

  // Shows the popup with its top left at a point of the screen.
  void Popup(const QPoint& top_left);

  // -- Places, in the popup's own pixels
  QRect BoxRect(int index) const;
  QRect DefaultRect() const;
  QRect CustomRect() const;
  int Highlight() const { return m_highlight; }

 signals:
  // The colour under the highlight, as it moves over the palette.
  void highlighted(COLORREF colour);
  // How the popup ended; the colour of a palette pick.
  void closed(CColourPopup::Result result, COLORREF colour);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // Entries: -1 the default entry, 0..39 the palette, 40 the custom entry.
  static constexpr int kDefaultEntry = -1;
  static constexpr int kCustomEntry = 40;
  static constexpr int kNoEntry = -2;

  int EntryAt(const QPoint& point) const;
  bool HasEntry(int entry) const;
  void SetHighlight(int entry);
  void Pick(int entry);
  int PaletteTop() const;
  void DrawTextEntry(QPainter& painter, const QRect& rect, const QString& text, bool lit) const;

  COLORREF m_current;
  QString m_default_text;
  QString m_custom_text;
  int m_highlight = kNoEntry;
  Result m_result = Result::kCancelled;
  COLORREF m_picked = 0;
  bool m_told = false;
};
