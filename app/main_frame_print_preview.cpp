// The main window while a print preview shows: the prompt line and the
// coordinate pane rest, and the coordinates shown before are cleared.

#include <cfloat>

#include "app/joint_status_bar.h"
#include "app/main_frame.h"

void CMainFrame::SetPrintPreview(bool shown) {
  m_in_print_preview = shown;
  if (!shown) return;
  m_coordinate_text.clear();
  m_last_point_x = FLT_MAX;
  m_last_point_y = FLT_MAX;
  m_status_bar->SetCoordinateText(m_coordinate_text);
}
