#pragma once

#include <functional>

#include <QSlider>

// A horizontal trackbar that moves something by how far its thumb is dragged
// and springs back to the middle when released: each drag starts from where
// the last one left the value, so the value can be pushed further than one
// sweep of the thumb allows. The side bar moves the wedges out of the
// opening with it.
//
// Range 0 to 1000, at rest in the middle. Over a drag the value is the start
// value plus kSweep times the thumb's offset from the middle as a fraction
// of the range (-0.5 to 0.5); the wheel and the keys move nothing.
class CSelfCentringTrackbar : public QSlider {
  Q_OBJECT

 public:
  static constexpr int kMaximum = 1000;
  static constexpr int kMiddle = 500;
  static constexpr double kSweep = 3.0;

  using Getter = std::function<double()>;
  // Sets the value; true when it changed.
  using Setter = std::function<bool(double)>;

  explicit CSelfCentringTrackbar(QWidget* parent = nullptr);

  // What the trackbar moves. Without it the thumb moves and nothing else.
  void SetOwner(Getter get, Setter set);
  // Thumb to the middle, start value 0.
  void Recentre();
  double GetStartValue() const { return m_start; }

 signals:
  // The value changed during a drag or at its end.
  void moved();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void ApplyThumb();

  Getter m_get;
  Setter m_set;
  double m_start = 0.0;
};
