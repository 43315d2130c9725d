/*
 * Feeds the printing code from the live splitter: cells come from its panes and sizes from its
 * current pixel sizes, read afresh at each call.
 */
#include "view3d/opengl_splitter_print_item.h"

#include "view3d/opengl_splitter.h"
#include "view3d/opengl_view.h"

CPrintItem* COpenGLSplitterPrintItem::GetPaneItem(int row, int column) const
{
    COpenGLView* pane = m_splitter.GetPane(row, column);
    return pane != nullptr ? pane->GetPanePrintItem() : nullptr;
}

std::vector<int> COpenGLSplitterPrintItem::GetRowHeights() const { return m_splitter.RowSizes(); }

std::vector<int> COpenGLSplitterPrintItem::GetColumnWidths() const { return m_splitter.ColumnSizes(); }

CPrintItem* COpenGLSplitterWndBase::GetPrintItem()
{
    // Made on the first request and then kept; the splitter owns it, so callers must not delete
    // it.
    if (!m_print_item)
        m_print_item = std::make_unique<COpenGLSplitterPrintItem>(*this);
    return m_print_item.get();
}

std::vector<int> COpenGLSplitterWndBase::RowSizes() const
{
    const QList<int> rows = sizes();
    return {rows.begin(), rows.end()};
}
