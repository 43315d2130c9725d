// The main window while a print preview shows: the preview in place of the
// child windows, the bars resting and the coordinates shown before cleared.

#include <cfloat>

#include <QDockWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>

#include "app/joint_status_bar.h"
#include "app/main_frame.h"
#include "widgets/master_view.h"

void CMainFrame::SetPrintPreview(QWidget* preview) {
  if (preview != nullptr && !m_in_print_preview) {
    EnterPrintPreview(*preview);
  } else if (preview == nullptr && m_in_print_preview) {
    LeavePrintPreview();
  }
}

void CMainFrame::EnterPrintPreview(QWidget& preview) {
  m_in_print_preview = true;
  m_preview_page = &preview;
  m_active_before_preview = m_mdi_area->currentSubWindow();
  m_centre_stack->addWidget(&preview);
  m_centre_stack->setCurrentWidget(&preview);
  // Only the bars that show rest, so that exactly those come back.
  m_bars_resting.clear();
  const std::initializer_list<QWidget*> bars = {menuBar(), m_toolbars[0], m_toolbars[1], m_side_bar, m_prompt_line};
  for (QWidget* bar : bars) {
    if (bar->isHidden()) continue;
    bar->hide();
    m_bars_resting.emplace_back(bar);
  }
  m_coordinate_text.clear();
  m_last_point_x = FLT_MAX;
  m_last_point_y = FLT_MAX;
  m_status_bar->SetCoordinateText(m_coordinate_text);
  preview.setFocus();
}

void CMainFrame::LeavePrintPreview() {
  m_in_print_preview = false;
  // The bars first: a maximised child window puts its buttons back into the
  // menu bar as it shows again, which a hidden menu bar would not keep.
  for (const QPointer<QWidget>& bar : m_bars_resting) {
    if (bar) bar->show();
  }
  m_bars_resting.clear();
  m_centre_stack->setCurrentIndex(0);
  if (m_preview_page) m_centre_stack->removeWidget(m_preview_page);
  m_preview_page = nullptr;
  if (m_active_before_preview && m_mdi_area->subWindowList().contains(m_active_before_preview.data())) {
    m_mdi_area->setActiveSubWindow(m_active_before_preview);
  }
  m_active_before_preview = nullptr;
  ScheduleToolbarLayout();
  // The keys go back to the active view; as the preview may end as its view
  // goes, once that is done.
  QMetaObject::invokeMethod(
      this,
      [this] {
        if (CMasterView* view = GetActiveMasterView(); view != nullptr) view->GetWidget()->setFocus();
      },
      Qt::QueuedConnection);
}
