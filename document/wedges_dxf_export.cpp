/*
 * Exports the wedge scene as DXF text by running the ordinary scene drawing with an exchange
 * object as its sink. The pane scope covers the whole export, and the extents are passed on before
 * anything is drawn.
 */
#include "document/wedges_dxf_export.h"

#include "document/dxf_section_exchange.h"
#include "document/scene/wedges_entity.h"
#include "drawing/dxf/dxf_text_stream.h"
#include "render3d/render_capture.h"

namespace {

// The scene flag of the box that holds the opening and every formed wedge.
constexpr int kWholeScene = 1;

}  // namespace

std::string ExportDxf3D(CEnt_Wedges& wedges, int pane_wedge, bool end_wedges, int view_kind,
                        CDocumentLink* document)
{
    const CWedgePaneScope pane(wedges, pane_wedge, end_wedges, view_kind);
    CDxfTextStream stream;
    CDxfSectionExchange exchange(&stream, document, nullptr);
    const CSceneBox& box = wedges.GetSceneBox(kWholeScene);
    exchange.BeginExport(box.minimum.x, box.minimum.y, box.minimum.z, box.maximum.x, box.maximum.y, box.maximum.z);
    {
        const CGLCaptureGuard guard;
        wedges.SetDxfSink(&exchange);
        wedges.DrawScene(nullptr);
        // The exchange is a local object, so the scene must let go of its pointer before this
        // function returns.
        wedges.SetDxfSink(nullptr);
    }
    return exchange.FinishExport();
}
