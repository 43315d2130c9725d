#pragma once

#include <QWidget>

#include "widgets/stereonet_ctrl.h"

// The stereonet as a child window (the preview of the joint page and of the
// combination analyser): each paint draws the whole net into an image of
// the window's size and shows it, so a repaint never flickers. The owner
// fills the net's items and calls update().
class CStereonetWidget : public QWidget {
  Q_OBJECT

 public:
  explicit CStereonetWidget(QWidget* parent = nullptr);

  CStereonetCtrl& Net() { return m_net; }
  const CStereonetCtrl& Net() const { return m_net; }
  // The pixel of the net's logical point as the last paint placed it.
  QPoint PixelOf(CPixelPoint logical) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  CStereonetCtrl m_net;
};
