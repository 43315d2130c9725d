// The orientation contour view on paper: its printable part and the drawing
// into a rectangle of the page.

#include "views/sphere_data_view.h"
#include "widgets/print_context.h"
#include "widgets/view_print_item.h"

CPrintItem* CSphereDataView::GetPrintItem()
{
    if (!m_print_item)
        m_print_item = std::make_unique<CViewPrintItem>(
            [this](CPrintContext& dc, const CPixelRect& rect) { DrawToRect(dc.surface, rect); });
    return m_print_item.get();
}

// The page rectangle stands in for the client area for this drawing alone;
// the view on screen keeps its mapping.
void CSphereDataView::DrawToRect(CDrawingSurface& surface, const CPixelRect& rect)
{
    if (!m_viewport || rect.IsEmpty())
        return;
    const CViewTransform saved = *m_viewport;
    m_viewport->SetPrintRect(rect);
    m_viewport->SetScreenOrigin(rect.left, rect.top);
    m_viewport->SetScreenSize(rect.Width(), rect.Height());
    DrawInto(surface);
    *m_viewport = saved;
}
