// The orientation contour view's commands: setting the axis at the clicked
// point, orienting it to the plotted quantity's minimum or maximum, the
// plot's switches, copy, image export and closing the view.

#include <cstdio>

#include <QMdiSubWindow>

#include "document/document_host.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "platform_qt/packed_dib_image.h"
#include "platform_qt/qt_clipboard.h"
#include "views/sphere_data_command_ids.h"
#include "views/sphere_data_view.h"
#include "widgets/cmd_ui.h"
#include "widgets/editable_grid_commands.h"
#include "widgets/view_image_exporter.h"
#include "widgets/view_print_commands.h"

namespace {

constexpr int kExportImage = 44061;

}  // namespace

void CSphereDataView::BindCommands()
{
    CTeskraDoc& document = *CMasterView::GetDocument();
    m_commands
        .On(kIdSetTunnelOrientationHere,
            [this, &document] {
                if (m_right_click_orientation)
                    document.SetTunnelAxis(m_right_click_orientation->trend, m_right_click_orientation->plunge);
            })
        .OnUpdate(kIdSetTunnelOrientationHere, [this](CCmdUi& ui) { UpdateSetOrientationHere(ui); })
        .On(kIdOrientToMinimum, [this] { OnOrientToExtreme(false); })
        .On(kIdOrientToMaximum, [this] { OnOrientToExtreme(true); });
    for (const int id : {kIdOrientToMinimum, kIdOrientToMaximum})
        m_commands.OnUpdate(id, [this](CCmdUi& ui) { ui.Enable(HasResults()); });
    BindSwitch(kIdOrientationCrossHairs, &CDisplayOptions::m_optimization_cross_hairs);
    BindSwitch(kIdOrientationText, &CDisplayOptions::m_optimization_contours_text);
    BindSwitch(kIdOrientationGridLines, &CDisplayOptions::m_optimization_grid_lines);
    BindSwitch(kIdOrientationLegend, &CDisplayOptions::m_optimization_legend);
    BindSwitch(kIdOrientationRuler, &CDisplayOptions::m_optimization_ruler);
    BindViewPrintCommands(m_commands, *this);
    m_commands.On(editable_grid::kIdCopy, [this] { OnCopy(); })
        .OnUpdate(editable_grid::kIdCopy, [](CCmdUi& ui) { ui.Enable(true); })
        .On(kExportImage, [this] { OnExportImage(); })
        .OnUpdate(kExportImage, [](CCmdUi& ui) { ui.Enable(true); })
        .On(kIdCloseView, [this] { OnCloseView(); })
        .OnUpdate(kIdCloseView, [](CCmdUi& ui) { ui.Enable(true); })
        // The main frame opens the roll-up; offered whenever the document has
        // its wedges, as in the 3D views.
        .OnUpdate(kIdLightingOptionsCommand, [&document](CCmdUi& ui) {
            ui.SetText("&Lighting Options...");
            ui.Enable(document.GetWedges() != nullptr);
        });
}

void CSphereDataView::BindSwitch(int id, int CDisplayOptions::*field)
{
    CTeskraDoc& document = *CMasterView::GetDocument();
    m_commands
        .On(id,
            [this, &document, field] {
                int& value = document.GetDisplayOptions().*field;
                value = value ? 0 : 1;
                update();
            })
        .OnUpdate(id, [&document, field](CCmdUi& ui) {
            ui.Enable(true);
            ui.SetCheck(document.GetDisplayOptions().*field ? 1 : 0);
        });
}

// Off the plot (legend strip, ruler) there is no orientation to offer.
void CSphereDataView::UpdateSetOrientationHere(CCmdUi& ui) const
{
    if (!m_right_click_orientation) {
        ui.SetText("Set Tunnel Orientation");
        ui.Enable(false);
        return;
    }
    char text[96];
    std::snprintf(text, sizeof text, "Set Tunnel Orientation to (%.0f\u00B0, %.0f\u00B0)",
                  m_right_click_orientation->trend, m_right_click_orientation->plunge);
    ui.SetText(QString::fromUtf8(text));
    ui.Enable(true);
}

// The extreme of the set under the point of the last right click; the
// clipboard is left as it was.
void CSphereDataView::OnOrientToExtreme(bool largest)
{
    COptimizationData* results = Results();
    if (!HasResults() || !m_viewport)
        return;
    PrepareDraw();
    const CPixelPoint at = m_right_click_point;
    const std::optional<STrendPlunge> orientation =
        largest ? results->FindMaximumAtPoint(at.x, at.y, *m_viewport) : results->FindMinimumAtPoint(at.x, at.y, *m_viewport);
    EndDraw();
    if (orientation)
        CMasterView::GetDocument()->SetTunnelAxis(orientation->trend, orientation->plunge);
}

void CSphereDataView::OnCopy()
{
    CQtClipboard clipboard;
    clipboard.SetBitmap(ToPackedDib(RenderImage()));
}

void CSphereDataView::OnExportImage()
{
    CViewImageExporter exporter(CMasterView::GetDocument()->GetHost().GetPrompts());
    exporter.OnExportImage([this] { return RenderImage(); });
}

// The frame closes once this command has returned.
void CSphereDataView::OnCloseView()
{
    for (QWidget* widget = parentWidget(); widget != nullptr; widget = widget->parentWidget()) {
        if (auto* frame = qobject_cast<QMdiSubWindow*>(widget)) {
            QMetaObject::invokeMethod(frame, &QMdiSubWindow::close, Qt::QueuedConnection);
            return;
        }
    }
}
