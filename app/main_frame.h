#pragma once

#include <QMainWindow>

class QMdiArea;

// The program's main window: the child frames of the open documents in an
// MDI area.
class CMainFrame : public QMainWindow {
  Q_OBJECT

 public:
  static constexpr const char* kTitle = "Teskra";

  explicit CMainFrame(QWidget* parent = nullptr);

  QMdiArea* GetMdiArea() const { return m_mdi_area; }

 private:
  QMdiArea* m_mdi_area;
};
