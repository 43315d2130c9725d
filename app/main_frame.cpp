#include "app/main_frame.h"

#include <QMdiArea>

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent), m_mdi_area(new QMdiArea(this)) {
  setWindowTitle(kTitle);
  setCentralWidget(m_mdi_area);
  resize(1024, 768);
}
