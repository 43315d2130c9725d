// The section view on paper: its printable part and the drawing into a
// rectangle of the page.

#include "document/teskra_doc.h"
#include "drawing/view_transform.h"
#include "views/teskra_view.h"
#include "views/teskra_view_input.h"
#include "widgets/print_context.h"
#include "widgets/view_print_item.h"

// Printing borrows the screen's own viewport: the print item, made on first request and then
// reused, calls PrintToRect, which fits that viewport to the page rectangle, draws the document
// and restores the view.
CPrintItem* CTeskraView::GetPrintItem()
{
    if (!m_print_item)
        m_print_item = std::make_unique<CViewPrintItem>(
            [this](CPrintContext& dc, const CPixelRect& rect) { PrintToRect(dc.surface, rect); });
    return m_print_item.get();
}

void CTeskraView::PrintToRect(CDrawingSurface& surface, const CPixelRect& rect)
{
    CViewTransform& viewport = m_input->GetViewport();
    // Leaving here is harmless to the viewport, since nothing has been stored or changed yet.
    if (!IsReady() || !viewport.IsReady() || rect.IsEmpty())
        return;
    viewport.StoreVisibleWorldRect(this);
    viewport.SetPrintRect(rect);
    viewport.SetScreenOrigin(rect.left, rect.top);
    viewport.ResizeKeepCentre(rect.Width(), rect.Height());
    m_input->PrepareDraw();
    m_input->DrawDatabase(surface);
    // Later painting uses this same viewport, so the page settings must not outlast the drawing.
    viewport.SetPrintRect({});
    viewport.RestoreSavedView();
}
