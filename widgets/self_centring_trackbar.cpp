/*
 * Turns drags of the thumb into changes of a value the owner holds. A left press reads the start
 * value, moves and the release pass the setter a new one computed from that start, and the release
 * then recentres the thumb.
 */
#include "widgets/self_centring_trackbar.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>

CSelfCentringTrackbar::CSelfCentringTrackbar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
  setRange(0, kMaximum);
  setValue(kMiddle);
}

void CSelfCentringTrackbar::SetOwner(Getter get, Setter set) {
  m_get = std::move(get);
  m_set = std::move(set);
}

void CSelfCentringTrackbar::Recentre() {
  setValue(kMiddle);
  m_start = 0.0;
}

void CSelfCentringTrackbar::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && m_get) m_start = m_get();
  QSlider::mousePressEvent(event);
}

void CSelfCentringTrackbar::mouseMoveEvent(QMouseEvent* event) {
  QSlider::mouseMoveEvent(event);
  if (event->buttons() & Qt::LeftButton) ApplyThumb();
}

void CSelfCentringTrackbar::mouseReleaseEvent(QMouseEvent* event) {
  QSlider::mouseReleaseEvent(event);
  // Must come before Recentre, which resets both the thumb and the start value.
  ApplyThumb();
  Recentre();
}

void CSelfCentringTrackbar::wheelEvent(QWheelEvent* event) {
  Recentre();
  event->accept();
}

// Keys would move the thumb off the middle without moving anything, and the
// next drag would then jump; they go to the form instead.
void CSelfCentringTrackbar::keyPressEvent(QKeyEvent* event) { event->ignore(); }

void CSelfCentringTrackbar::ApplyThumb() {
  if (!m_set) return;
  const double range = maximum() - minimum();
  // With the thumb at 750 the fraction is (750 - 500) / 1000 = 0.25, which adds 0.75 to the start
  // value.
  const double fraction = (value() - 0.5 * range) / range;
  if (m_set(m_start + kSweep * fraction)) emit moved();
}
