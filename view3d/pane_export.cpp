#include "view3d/opengl_view.h"

#include "document/document_host.h"
#include "document/teskra_doc.h"
#include "platform_qt/packed_dib_image.h"
#include "platform_qt/qt_clipboard.h"
#include "view3d/opengl_splitter.h"
#include "widgets/view_image_exporter.h"
#include "widgets/wait_cursor.h"

#include <QImage>

namespace {

// A pane this wide and high (as shares of its splitter) fills it.
constexpr double kFillsSplitter = 0.95;

}  // namespace

void COpenGLView::OnExportImage()
{
    if (!IsReady())
        return;
    CViewImageExporter exporter(CMasterView::GetDocument()->GetHost().GetPrompts());
    exporter.OnExportImage([this] { return grabFramebuffer(); });
}

// The whole splitter, panes and bars as the screen shows them, unless this
// pane fills it; then the pane alone.
QImage COpenGLView::GrabCopyImage()
{
    if (m_splitter == nullptr)
        return grab().toImage();
    m_splitter->StoreFractions();
    const bool fills = m_splitter->GetColumnFraction(m_renderer.GetColumn()) >= kFillsSplitter &&
                       m_splitter->GetRowFraction(m_renderer.GetRow()) >= kFillsSplitter;
    return fills ? grab().toImage() : m_splitter->grab().toImage();
}

void COpenGLView::OnEditCopy()
{
    const CWaitCursor wait;
    CQtClipboard clipboard;
    clipboard.SetBitmap(ToPackedDib(GrabCopyImage()));
}
