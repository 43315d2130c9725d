/*
 * Sends what a 3D view shows to three places: an image export, the clipboard and a DXF file. The
 * image export takes this view's framebuffer, while copying may take the whole splitter around it.
 * The DXF export works from the wedges instead of pixels and asks the renderer which of them the
 * pane shows.
 */
#include "view3d/opengl_view.h"

#include "document/document_host.h"
#include "document/teskra_doc.h"
#include "document/scene/wedges_entity.h"
#include "document/wedges_dxf_export.h"
#include "drawing/dxf/dxf_text_stream.h"
#include "foundation/files/file_name_helpers.h"
#include "platform/prompts.h"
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
    // The exporter gets a function instead of a finished image, so the framebuffer is grabbed only
    // when the exporter calls it.
    CViewImageExporter exporter(CMasterView::GetDocument()->GetHost().GetPrompts());
    exporter.OnExportImage([this] { return grabFramebuffer(); });
}

// The whole splitter, panes and bars as the screen shows them, unless this
// pane fills it; then the pane alone.
QImage COpenGLView::GrabCopyImage()
{
    if (m_splitter == nullptr)
        return grab().toImage();
    // The shares are brought up to date before they are read; otherwise the test below could judge
    // the pane by an earlier layout.
    m_splitter->StoreFractions();
    // Both directions must reach the limit. A pane with 0.97 of the width but half the height
    // still copies the whole splitter.
    const bool fills = m_splitter->GetColumnFraction(m_renderer.GetColumn()) >= kFillsSplitter &&
                       m_splitter->GetRowFraction(m_renderer.GetRow()) >= kFillsSplitter;
    return fills ? grab().toImage() : m_splitter->grab().toImage();
}

void COpenGLView::OnEditCopy()
{
    // Shows the wait cursor until the function returns, which covers both the grab and the
    // conversion.
    const CWaitCursor wait;
    CQtClipboard clipboard;
    clipboard.SetBitmap(ToPackedDib(GrabCopyImage()));
}

void COpenGLView::OnExportDxf3D()
{
    CTeskraDoc* document = CMasterView::GetDocument();
    if (!IsReady() || document->GetWedges() == nullptr)
        return;
    teskra::platform::Prompts& prompts = document->GetHost().GetPrompts();
    teskra::platform::FilePromptRequest request;
    request.title = "Export 3D DXF";
    const std::string model = document->GetPathName().string();
    // A document without a path suggests no file name; otherwise the model's own path is offered
    // with the extension dxf.
    request.file_name = model.empty() ? std::string() : ReplaceFileExtension(model, "dxf");
    request.filters = {{"DXF Files (*.dxf)", {"*.dxf"}}, {"All Files (*.*)", {"*.*"}}};
    request.default_extension = "dxf";
    const std::optional<teskra::platform::SaveFileChoice> choice = prompts.PromptSaveFile(request);
    // Cancelling the prompt ends the export without a message.
    if (!choice)
        return;
    // The wedge and the end flag come from the pane, so the export follows what this view shows.
    const COverlayPane pane = m_renderer.GetOverlayPane();
    const CDxfTextStream text(
        ExportDxf3D(*document->GetWedges(), pane.wedge, pane.end_wedges, m_renderer.GetViewKind(), document));
    std::string error;
    // Success is silent; a failure is reported with the path and the reason from SaveTo.
    if (text.SaveTo(choice->path, &error))
        return;
    teskra::platform::MessageRequest message;
    message.text = "Could not write " + choice->path + ": " + error;
    message.icon = teskra::platform::MessageIcon::Error;
    prompts.ShowMessage(message);
}
