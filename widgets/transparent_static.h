#pragma once

#include <QImage>
#include <QLabel>

// A picture label whose magenta pixels (red 255, green 0, blue 255) are
// transparent, so the parent's background shows through them and around a
// picture smaller than the label. The Input Data roll-up draws its diagrams
// with it.
class CTransparentStatic : public QLabel {
 public:
  using QLabel::QLabel;

  // The label's picture with magenta made transparent (a null image without
  // a picture).
  QImage MaskedImage() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  mutable qint64 m_masked_key = 0;
  mutable QImage m_masked;
};
