#pragma once

#include <array>

#include <QColor>
#include <QIcon>
#include <QPushButton>

// The push button of the program's dialogs, the side bar and the print
// preview bar. It draws itself: a flat face that raises a 3D border while the
// mouse is over it (or always), an icon beside or above the caption, its own
// colours per state, and a check-box mode for buttons that toggle.
class CFlatButton : public QPushButton {
  Q_OBJECT

 public:
  // Colour indices of SetColor. The focused text colour is kept but the
  // caption is drawn with kHoverText or kText only.
  enum ColourIndex { kHoverBackground = 0, kHoverText, kBackground, kText, kFocusBackground, kFocusText };
  // Placement of icon and caption (SetAlign).
  enum Align {
    kIconLeft = 0,        // icon 3 pixels from the left, caption centred right of it
    kIconTop = 1,         // icon centred 3 pixels from the top, caption centred below it
    kIconRight = 2,       // icon 3 pixels from the right, caption left of it
    kIconLeftTextLeft = 3 // icon as kIconLeft, caption left-aligned 4 pixels right of it
  };

  explicit CFlatButton(QWidget* parent = nullptr);
  explicit CFlatButton(const QString& text, QWidget* parent = nullptr);

  // -- Look
  int SetFlat(bool on, bool repaint = true);
  bool IsFlat() const { return m_flat; }
  // In flat mode: the raised border shows even without the mouse over the
  // button; focus_frame adds a black frame round a focused button (with
  // border_always only).
  void SetFlatBorder(bool border_always, bool focus_frame);
  // 0, or 4 and no change for a code above 3.
  int SetAlign(int code, bool repaint = true);
  int GetAlign() const { return m_align; }
  // 0, or 3 and no change for an index above 5.
  int SetColor(int index, const QColor& colour, bool repaint = true);
  QColor GetColor(int index) const;
  // The button-face colour for the backgrounds and the button-text colour for
  // the texts.
  int SetDefaultColors(bool repaint = true);
  void SetShowText(bool show);

  // -- Icons: icon 1 shows while the mouse is over the button or it is
  // pressed, icon 2 (when given) otherwise. A null icon 1 removes both.
  int SetIcon(const QIcon& icon1, const QIcon& icon2 = QIcon());
  // The icon drawn in the button's present state, null when none.
  const QIcon* CurrentIcon() const;

  void SetTooltipText(const QString& text, bool activate = true);

  // -- Check mode: the button toggles on each click and shows itself pressed
  // while checked.
  void SetCheckMode(bool on);
  bool IsCheckMode() const { return isCheckable(); }
  // In check mode: 1 and 2 (checked, indeterminate) check, anything else clears.
  void SetCheck(int state, bool repaint = true);
  int GetCheck() const;

  bool IsHovered() const { return m_hover; }

  // Dialogs create their push buttons as flat buttons, each with its control
  // id: the dialog's flat button of that id, null when it has none.
  static CFlatButton* FindSubclassedButton(const QWidget* dialog, int id);

 protected:
  virtual void OnDrawBackground(QPainter& painter, const QRect& rect);
  virtual void OnDrawBorder(QPainter& painter, const QRect& rect);

  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  bool IsPressed() const;
  void SetHover(bool hover);
  void DrawIcon(QPainter& painter, const QIcon& icon, bool offset) const;
  void DrawCaption(QPainter& painter, bool offset) const;
  QRect IconRect() const;
  QRect CaptionRect() const;

  bool m_flat = true;
  bool m_border_always = true;
  bool m_focus_frame = false;
  int m_align = kIconLeft;
  bool m_show_text = true;
  bool m_hover = false;
  std::array<QColor, 6> m_colours;
  QIcon m_icon1;
  QIcon m_icon2;
  QSize m_icon_size;
};
