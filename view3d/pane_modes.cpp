#include "document/document_host.h"
#include "document/scene/measure_line_entity.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "model/opening_section_entity.h"
#include "view3d/pane_interaction.h"

namespace {

// The step the segment picking starts at: picking by area.
constexpr int kPickSegmentsStep = 5;

// Ends the command under way; true when the mode was already in force, so
// that choosing it again only ends it.
bool EndCommandFor(CTeskraDoc& document, int mode)
{
    const bool again = document.GetEditMode() == mode;
    document.GetHost().EndInteractiveCommand();
    return again;
}

// A line without both ends starts on the section: from its first vertex to
// the one halfway round, on the near end (z = 0).
void PlaceOnSection(CEnt_MeasureLine& line, const CTeskraDoc& document)
{
    if (!line.GetStart().IsUnset() && !line.GetEnd().IsUnset())
        return;
    if (const CEnt_Wedges* wedges = document.GetWedges())
        line.SetMarkerSize(wedges->GetMarkerSize(1));
    const COpeningSectionEntity* section = document.GetOpeningSection();
    if (section == nullptr || section->GetVertexCount() < 2)
        return;
    const CPoint2D first = section->GetVertexPoint(0);
    const CPoint2D middle = section->GetVertexPoint(section->GetLastIndex() / 2);
    line.SetStart(CPoint3D(first.x, first.y, 0.0), "");
    line.SetEnd(CPoint3D(middle.x, middle.y, 0.0), "");
}

}  // namespace

CEnt_MeasureLine* CPaneInteraction::GetModeLine() const
{
    const CTeskraDoc* document = Document();
    if (document == nullptr)
        return nullptr;
    switch (document->GetEditMode()) {
    case kMode3DMeasure: return document->GetMeasureLine();
    case kMode3DVisibilityLimits: return document->GetVisibilityLimitsLine();
    default: return nullptr;
    }
}

void CPaneInteraction::EnterLineMode(int mode)
{
    CTeskraDoc* document = Document();
    if (document == nullptr)
        return;
    CEnt_MeasureLine* line =
        mode == kMode3DMeasure ? document->GetMeasureLine() : document->GetVisibilityLimitsLine();
    if (line == nullptr || EndCommandFor(*document, mode))
        return;
    line->SetVisible(true);
    PlaceOnSection(*line, *document);
    m_animation.Stop();
    document->SetEditMode(mode);
    document->SetEditStep(0);
    document->UpdatePrompt();
}

void CPaneInteraction::EnterMoveSpotBolts()
{
    CTeskraDoc* document = Document();
    if (document == nullptr || EndCommandFor(*document, kMode3DMoveSpotBolts))
        return;
    m_animation.Stop();
    document->SetEditMode(kMode3DMoveSpotBolts);
    document->SetEditStep(0);
    document->UpdatePrompt();
    // The wedges turn to wire frames while spot bolts are moved.
    const CDisplayOptions& options = document->GetDisplayOptions();
    if (options.m_spot_bolt_drag != 0 && options.m_wireframe_wedges == 0)
        RedrawAll();
}

void CPaneInteraction::EnterPickSegments()
{
    CTeskraDoc* document = Document();
    if (document == nullptr || EndCommandFor(*document, kMode3DPickSegments))
        return;
    m_animation.Stop();
    document->SetEditMode(kMode3DPickSegments);
    document->SetEditStep(kPickSegmentsStep);
    document->UpdatePrompt();
}
