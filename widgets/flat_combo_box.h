#pragma once

#include <QComboBox>

// A drop-down list with a flat one-pixel border that lights up while the
// mouse is over it or it has the focus, and a flat arrow button. The side bar
// uses it directly; CFlatComboBoxEx adds images and item states.
class CCJFlatComboBox : public QComboBox {
  Q_OBJECT

 public:
  explicit CCJFlatComboBox(QWidget* parent = nullptr);

  bool IsLit() const { return m_hover || hasFocus(); }

  // The pixels the closed box gives its current item's text: the area left
  // of the arrow, less the item's indent.
  int TextRoom() const { return EditArea().width() - ItemTextIndent(); }
  // How far right of its item's left edge an item's text starts, in the
  // closed box and in the list alike.
  virtual int ItemTextIndent() const { return kTextIndent; }

 protected:
  static constexpr int kTextIndent = 2;

  // The closed box's area for its current item, left of the arrow.
  QRect EditArea() const;
  // Draws the closed box's current item into its area.
  virtual void DrawEditPart(QPainter& painter, const QRect& area);

  void paintEvent(QPaintEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  bool m_hover = false;
};
