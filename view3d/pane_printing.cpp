// The 3D pane on paper: rendered again off screen at the pane's aspect,
// letterboxed into its cell of the page, with its texts written over it.

#include "view3d/opengl_view.h"

#include <GL/gl.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <vector>

#include <QOpenGLFramebufferObject>
#include <QPainter>

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "platform_qt/qt_colour.h"
#include "platform_qt/qt_surface_painting.h"
#include "view3d/opengl_splitter.h"
#include "view3d/pane_print_geometry.h"
#include "view3d/print_label_visibility.h"
#include "view3d/print_overlay.h"
#include "widgets/print_context.h"
#include "widgets/view_print_item.h"

namespace {

// The scene collects its wedge numbers for the page while the picture
// renders; the flag it had comes back afterwards, the numbers stay for the
// overlay until the page has them.
class CLabelCollection {
public:
    // Without wedges both constructor and destructor do nothing. Otherwise the old numbers are
    // cleared first, so that the page gets only those of this rendering.
    CLabelCollection(CEnt_Wedges* wedges, int width, int height, std::function<void()> before_see_through)
        : m_wedges(wedges)
    {
        if (m_wedges == nullptr)
            return;
        m_was_collecting = m_wedges->GetCollectLabels();
        m_wedges->ClearLabels();
        m_wedges->SetCollectLabels(true);
        m_wedges->SetLabelRect(width, height);
        m_wedges->SetBeforeSeeThroughSurface(std::move(before_see_through));
    }
    ~CLabelCollection()
    {
        if (m_wedges == nullptr)
            return;
        m_wedges->SetCollectLabels(m_was_collecting);
        // The callback refers to locals of RenderPrintPicture, so it must not stay with the wedges
        // once that function returns.
        m_wedges->SetBeforeSeeThroughSurface({});
    }
    CLabelCollection(const CLabelCollection&) = delete;
    CLabelCollection& operator=(const CLabelCollection&) = delete;

private:
    CEnt_Wedges* m_wedges;
    bool m_was_collecting = false;
};

}  // namespace

CPrintItem* COpenGLView::GetPrintItem()
{
    return m_splitter != nullptr ? m_splitter->GetPrintItem() : nullptr;
}

// The item is made on the first call and owned by the view. Its callback holds the view's this
// pointer, so callers may not keep the returned pointer longer than the view lives.
CPrintItem* COpenGLView::GetPanePrintItem()
{
    if (!m_print_item) {
        m_print_item = std::make_unique<CViewPrintItem>([this](CPrintContext& dc, const CPixelRect& rect) {
            if (dc.painter != nullptr)
                PrintToRect(*dc.painter, rect);
        });
    }
    return m_print_item.get();
}

// Renders the scene into a framebuffer of the picture's size and returns its image. The image
// stays null when the framebuffer cannot be made or bound, which PrintToRect tests before it
// draws. The wedge numbers left after the depth test remain in the wedges for the overlay.
QImage COpenGLView::RenderPrintPicture(const CPanePrintGeometry& geometry)
{
    makeCurrent();
    QImage picture;
    {
        // Gone before the context is released, so its memory goes with it.
        QOpenGLFramebufferObject framebuffer(geometry.picture_width, geometry.picture_height,
                                             QOpenGLFramebufferObject::Depth);
        if (framebuffer.isValid() && framebuffer.bind()) {
            MakeTextLists();
            std::vector<float> depths;
            // The depths are read from within the rendering, before the see-through surface is
            // drawn, so that this surface does not count as covering the numbers behind it. The
            // depths vector is declared before this object and so outlives the callback that fills
            // it.
            const CLabelCollection labels(CMasterView::GetDocument()->GetWedges(), geometry.picture_width,
                                          geometry.picture_height, [&] { depths = ReadPictureDepths(geometry); });
            CPaneDevice device = ScreenDevice();
            device.printing = true;
            device.print_scale = geometry.print_scale;
            m_print_scale = geometry.print_scale;
            {
                const CRenderBackendScope scope(m_backend);
                m_renderer.RenderScene({0, 0, geometry.picture_width, geometry.picture_height}, false, device);
            }
            // Still empty when the callback never ran, for instance without wedges; the finished
            // picture's depths serve then.
            if (depths.empty())
                depths = ReadPictureDepths(geometry);
            if (CEnt_Wedges* wedges = CMasterView::GetDocument()->GetWedges())
                KeepLabelsTheScreenShows(*wedges, geometry, depths);
            // The scale belongs to the page only; left in place, it would carry over into later
            // drawing on the screen.
            m_print_scale = 1.0;
            picture = framebuffer.toImage();
            framebuffer.release();
        }
    }
    doneCurrent();
    return picture;
}

// The depth buffer of the picture being rendered, which is bound.
std::vector<float> COpenGLView::ReadPictureDepths(const CPanePrintGeometry& geometry)
{
    // Starts at 1.0, the far end of the default depth range, so that a pixel the read leaves
    // unfilled counts as background and covers no nearer number.
    std::vector<float> depths(
        static_cast<std::size_t>(geometry.picture_width) * static_cast<std::size_t>(geometry.picture_height), 1.0F);
    // A row of floats is a multiple of four bytes, so this alignment adds no padding and the rows
    // lie close together, as the vector's size assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, geometry.picture_width, geometry.picture_height, GL_DEPTH_COMPONENT, GL_FLOAT, depths.data());
    return depths;
}

void COpenGLView::KeepLabelsTheScreenShows(CEnt_Wedges& wedges, const CPanePrintGeometry& geometry,
                                           std::span<const float> depths)
{
    const int width = geometry.picture_width;
    const int height = geometry.picture_height;
    const int pane_width = GetDeviceClientRect().Width();
    // An 800 pixel picture of a 1600 pixel pane gives 0.5 picture pixels per pane pixel. The lower
    // bound of 1 avoids a division by zero.
    const CScreenLabelFont font{[this](const std::string& text) { return m_text_lists.Extent(text); },
                                m_text_lists.Ascent(), static_cast<double>(width) / std::max(1, pane_width)};
    KeepLabelsShownOnScreen(wedges, {width, height, depths}, font);
}

void COpenGLView::PrintToRect(QPainter& painter, const CPixelRect& target)
{
    const CPixelRect client = GetDeviceClientRect();
    const std::optional<CPanePrintGeometry> geometry =
        ComputePanePrintGeometry(client.Width(), client.Height(), target);
    // The overlay transform is dereferenced further down, so it must exist before the rendering
    // starts. Leaving here collects no numbers, so none need clearing.
    if (!geometry || !IsReady() || context() == nullptr || m_renderer.GetOverlayTransform() == nullptr)
        return;
    const QImage picture = RenderPrintPicture(*geometry);
    CTeskraDoc& document = *CMasterView::GetDocument();
    CEnt_Wedges* wedges = document.GetWedges();
    if (!picture.isNull()) {
        // The whole cell is filled, not just the image, so that the bars beside the letterboxed
        // picture have the pane's background colour. An empty pane prints as this fill alone.
        painter.fillRect(ToQRect(target), ToQColor(document.GetDisplayOptions().GetOpenGLBackgroundColour()));
        if (!m_renderer.IsPaneEmpty()) {
            painter.drawImage(ToQRect(geometry->image), picture);
            DrawPrintOverlay(painter, document, m_renderer.GetOverlayPane(), *m_renderer.GetOverlayTransform(),
                             ToQRect(target), ToQRect(geometry->image), m_renderer.GetPrintStrokes(),
                             QSize(geometry->picture_width, geometry->picture_height));
        }
    }
    // The overlay has drawn the numbers by now. They are also dropped when the picture came out
    // null, since the collecting may have run.
    if (wedges != nullptr) {
        wedges->ClearLabels();
        wedges->SetLabelRect(0, 0);
    }
}
