// The stereonet on paper: its printable part draws the net into the page
// rectangle the layout gives it.

#include "views/planes_view.h"
#include "widgets/print_context.h"

CPrintItem* CPlanesView::GetPrintItem() {
  if (!m_print_item)
    m_print_item = std::make_unique<CViewPrintItem>([this](CPrintContext& dc, const CPixelRect& rect) {
      if (IsReady() && !rect.IsEmpty()) DrawStereonet(dc.surface, rect);
    });
  return m_print_item.get();
}
