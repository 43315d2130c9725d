#pragma once

#include <array>

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QWidget>

// The caption strip of a roll-up, drawn by the program instead of the window
// manager: the title in the button-face colour (semibold while the roll-up is
// active), two etched grip lines after it, and three small buttons at its
// right end, Close outermost, then Roll and, when shown, Help, 3 pixels
// apart. A button raises while the mouse is over it and sinks while it is
// pressed; it acts when released over itself. Dragging the strip moves the
// roll-up; a double click on it rolls the roll-up up or down.
class CRollupCaption : public QWidget {
  Q_OBJECT

 public:
  enum Button { kClose = 0, kRoll = 1, kHelp = 2 };
  static constexpr int kButtonCount = 3;

  explicit CRollupCaption(QWidget* parent = nullptr);

  void SetHelpButton(bool shown);
  bool HasHelpButton() const { return m_help_shown; }
  // The triangle of the Roll button points down while rolled up.
  void SetRolledUp(bool rolled_up);
  void SetActive(bool active);
  bool IsActive() const { return m_active; }

  // -- Metrics: read again when the font, palette or style change.
  void UpdateMetrics();
  int GetCaptionHeight() const { return m_caption_height; }
  // The button's rectangle in the strip's coordinates (empty for a hidden Help).
  QRect GetButtonRect(Button button) const;
  // The title's text area in the strip's coordinates.
  QRect GetTitleRect() const;
  bool IsHot(Button button) const { return m_hot[static_cast<std::size_t>(button)]; }
  bool IsPressed() const { return m_pressed; }

 signals:
  void closeClicked();
  void rollClicked();
  void helpClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void changeEvent(QEvent* event) override;
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 private:
  // The button under the point, -1 for none.
  int ButtonAt(const QPoint& point) const;
  void SetHot(int button);
  void DrawTitle(QPainter& painter) const;
  void DrawGrips(QPainter& painter, int text_right) const;
  void DrawButton(QPainter& painter, Button button) const;
  void DrawGlyph(QPainter& painter, Button button, const QRect& inner) const;

  bool m_help_shown = false;
  bool m_rolled_up = false;
  bool m_active = false;
  bool m_pressed = false;
  std::array<bool, kButtonCount> m_hot{};
  int m_caption_height = 18;
  int m_button_width = 17;
  int m_button_height = 16;
  QFont m_bold_font;
  QFont m_normal_font;
  // Where a drag of the strip grabbed the window, from its top-left corner.
  QPoint m_drag_offset;
  bool m_dragging = false;
};
