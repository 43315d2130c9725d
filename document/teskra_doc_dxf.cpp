// DXF import of the opening section and 2D DXF export of the drawing.

#include "document/document_host.h"
#include "document/dxf_section_import.h"
#include "document/section_edit_start.h"
#include "document/teskra_doc.h"
#include "drawing/dxf/database_dxf_exporter.h"
#include "foundation/settings/project_settings.h"
#include "model/opening_section_entity.h"
#include "platform/prompts.h"

namespace {

// The entities of this state are the ones the 2D export writes.
constexpr int kStateExportDxf = 25;

}  // namespace

bool CTeskraDoc::ImportOpeningSectionDxf()
{
    teskra::platform::FilePromptRequest request;
    request.title = "Import DXF";
    request.filters = {{"DXF Files (*.dxf)", {"*.dxf"}}, {"All Files (*.*)", {"*.*"}}};
    request.default_extension = "dxf";
    const auto chosen = m_host.GetPrompts().PromptOpenFile(request);
    if (!chosen || chosen->empty())
        return false;
    return ImportOpeningSectionDxf(*chosen);
}

bool CTeskraDoc::ImportOpeningSectionDxf(const std::filesystem::path& path)
{
    // The drawing is read and checked on a section of its own: a file that
    // gives no usable section leaves the document's section, its support
    // and the undo history as they were.
    COpeningSectionEntity scratch;
    std::string error;
    const int units = GetProjectSettings().GetUnitSystem().IsMetric() ? kDxfMetres : kDxfFeet;
    if (!ReadDxfSectionIntoScratch(path.string(), scratch, &m_host.GetPrompts(), error, m_host.GetDxfReadSettings(),
                                   units))
        return false;
    const std::unique_ptr<CSectionEditStart> start = StartSectionEdit();
    ReplaceSectionVertices(scratch);
    return CommitSectionEdit("Import DXF", *start);
}

bool CTeskraDoc::ExportDxf(const CViewTransform* viewport)
{
    if (!m_section)
        return false;
    CDatabaseDxfExporter exporter(&m_database, kStateExportDxf, &m_host.GetPrompts());
    exporter.SetFilter(ProposeDxfExportName(m_path.string()));
    exporter.SetPromptTitle("Export 2D DXF");
    return exporter.Export(viewport);
}
