// How the model is shown and which data its labels and report list: none of
// it is part of the model, so nothing here is an undo step or marks the
// document modified.

#include "document/document_host.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"

namespace {

constexpr int kSelectionMode = 1;
// The main window's Cancel.
constexpr int kCancelCommand = 44068;

} // namespace

void CTeskraDoc::ApplyDisplayOptions(const CDisplayOptions& options)
{
    m_display = options;
    ApplyOptionProviders();
    m_host.OnDisplayOptionsChanged(*this);
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::OnGrayscale()
{
    m_display.SetGrayscale(!m_display.IsGrayscale());
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::SetDataTipMode(int mode)
{
    m_database.SetDataTipMode(mode);
    UpdateAllViews(nullptr);
}

void CTeskraDoc::OnDisplayElements()
{
    int& shown = m_display.m_opengl_stress_show_elements;
    shown = shown != 0 ? 0 : 1;
    RedrawOpenGLViews();
}

void CTeskraDoc::OnDeveloperWedgeCentroids()
{
    m_display.m_wedge_centroids = !m_display.m_wedge_centroids;
    if (m_display.m_wedge_centroids)
        m_display.m_wireframe_wedges = 1;
    RedrawOpenGLViews();
}

void CTeskraDoc::OnDeveloperShrinkPolygons()
{
    m_display.m_shrink_polygons = !m_display.m_shrink_polygons;
    RedrawOpenGLViews();
}

void CTeskraDoc::OnDeveloperNormals()
{
    m_display.m_show_normals = !m_display.m_show_normals;
    RedrawOpenGLViews();
}

void CTeskraDoc::OnCloseMenu()
{
    if (m_edit_mode == kSelectionMode)
        m_host.SendMainFrameCommand(kCancelCommand);
}

void CTeskraDoc::SetWedgeInformationFilter(const CInfoFilterList& list)
{
    CEnt_Wedges::SetWedgeDataFilter(list);
    MarkInfoViewersDirty();
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::SetBoltInformationFilter(const CInfoFilterList& list)
{
    CEnt_Wedges::SetBoltDataFilter(list);
    MarkInfoViewersDirty();
    UpdateAllViewsAndSideBar();
}

void CTeskraDoc::CommitInfoViewerFilter(const CInfoFilterList& list)
{
    SetInfoViewerFilter(list);
    GetInfoViewerFilter().Exchange(true);
}
