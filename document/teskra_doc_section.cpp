// The document's edits of the opening section: a drawn section taken over,
// the coordinate table's rows, the section deleted with its support, and
// vertices deleted or moved. Their steps are in teskra_doc_section_steps.cpp.

#include <algorithm>
#include <optional>

#include "document/document_host.h"
#include "document/opening_section_validation.h"
#include "document/section_edit_start.h"
#include "document/support_set_aside.h"
#include "document/teskra_doc.h"
#include "drawing/draw_polyline_entity.h"
#include "model/end_support_entities.h"
#include "model/model_limits.h"
#include "model/opening_section_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "platform/prompts.h"

CSectionSupportEntities CTeskraDoc::GetSectionSupportEntities() const
{
    CSectionSupportEntities live;
    live.section = m_section;
    live.shotcrete_layers = m_shotcrete_layers;
    live.bolt_patterns = m_bolt_patterns;
    live.spot_bolts = m_spot_bolts;
    live.support_pressures = m_pressures;
    live.end_bolt_pattern = m_end_bolt_pattern;
    return live;
}

// Every user edit of the section comes through here, so it is held to the
// coordinates a model file keeps as well: a section the user made opens again.
bool CTeskraDoc::ValidateOpeningSection(std::string& reason)
{
    return m_section && IsSectionWithinModelExtent(*m_section, reason) && ::ValidateOpeningSection(*m_section, reason);
}

bool CTeskraDoc::AddOpeningSection()
{
    if (!m_section || !m_draw_polyline)
        return false;
    std::string reason;
    if (!IsWithinSectionVertexLimit(m_draw_polyline->GetVertexCount(), reason)) {
        ShowMessage("Cannot add opening section:\n  - " + reason);
        return false;
    }
    const std::unique_ptr<CSectionEditStart> start = StartSectionEdit();
    for (int i = 0; i < m_draw_polyline->GetVertexCount(); ++i) {
        CPolyVertex vertex;
        m_section->AppendVertex(m_draw_polyline->GetVertex(vertex, i));
    }
    m_section->SetCounterClockwise(true);
    if (!ValidateOpeningSection(reason)) {
        m_section->RemoveAllVertices();
        ShowMessage("Cannot add opening section:\n  - " + reason);
        return false;
    }
    m_section->UpdateSupports();
    return CommitSectionEdit("Draw Opening Section", *start);
}

namespace {

// The rows of `longer` that are not in `shorter` when the two differ by
// those rows alone, every other row equal and in the same order; ascending.
// Nothing when they differ otherwise.
std::optional<std::vector<int>> FindExtraRows(const std::vector<CPoint2D>& longer,
                                              const std::vector<CPoint2D>& shorter)
{
    std::vector<int> extra;
    std::size_t matched = 0;
    for (std::size_t i = 0; i < longer.size(); ++i) {
        if (matched < shorter.size() && longer[i] == shorter[matched])
            ++matched;
        else
            extra.push_back(static_cast<int>(i));
    }
    if (matched != shorter.size())
        return std::nullopt;
    return extra;
}

// Why rows that neither only move, nor only add or delete, vertices make
// a new outline: a count of vertices that changes otherwise, or rows the
// section cannot keep as typed, which it turns counter-clockwise and keeps
// each vertex of once.
std::string NewOutlineReason(bool count_changes, bool clockwise, bool repeats)
{
    if (count_changes)
        return "The table changes the number of vertices";
    if (clockwise && repeats)
        return "The table's rows run clockwise and repeat a row, while the section keeps its vertices "
               "counter-clockwise and each of them once";
    if (clockwise)
        return "The table's rows run clockwise, while the section keeps its vertices counter-clockwise";
    return "The table repeats a row, while the section keeps each vertex once";
}

} // namespace

// The table shows the section as it stands, a vertex beyond the model's
// limit included (a damaged file), so that the user can mend it there. Rows
// that only move vertices move them as Move Vertices does; rows only
// inserted, or only taken out, add or delete those vertices as Add Vertex
// and Delete Vertices do: the support follows, and what the section lacked
// segments for fits once the rows give them back. Any other rows make a new
// outline, as an import does, once the user agrees.
bool CTeskraDoc::SetOpeningSectionPoints(const std::vector<CPoint2D>& points)
{
    // Rows past the limit are refused; a section that has more already (a
    // file of an earlier build) may keep them.
    const int current = m_section->GetVertexCount();
    if (points.size() > static_cast<std::size_t>(std::max(kSectionVertexLimit.most, current))) {
        ShowMessage("Cannot change opening section:\n  - " + RoomMessage(kSectionVertexLimit, current));
        return false;
    }
    COpeningSectionEntity typed;
    for (const CPoint2D& point : points)
        typed.AppendPoint(point.x, point.y);
    const bool clockwise = typed.IsClockwise();
    std::string reason;
    if (!IsSectionWithinModelExtent(typed, reason) || !::ValidateOpeningSection(typed, reason)) {
        ShowMessage("Cannot change opening section:\n  - " + reason);
        return false;
    }
    // The section keeps the rows as typed: none reversed or dropped as a repeat.
    const bool repeats = typed.GetVertexCount() < static_cast<int>(points.size());
    bool as_typed = !repeats;
    for (int i = 0; i < typed.GetVertexCount() && as_typed; ++i)
        as_typed = typed.GetVertexPoint(i) == points[static_cast<std::size_t>(i)];
    if (as_typed && points == GetSectionPoints())
        return false;
    const std::unique_ptr<CSectionEditStart> start = StartSectionEdit();
    if (!as_typed || !EditSectionRows(points)) {
        const bool count_changes = typed.GetVertexCount() != m_section->GetVertexCount();
        if (!AskToReplaceSectionOutline(NewOutlineReason(count_changes, clockwise, repeats)))
            return false;
        ReplaceSectionVertices(typed);
    }
    return CommitSectionEdit("Edit Opening Section", *start);
}

std::vector<CPoint2D> CTeskraDoc::GetSectionPoints() const
{
    std::vector<CPoint2D> points;
    for (int i = 0; i < m_section->GetVertexCount(); ++i)
        points.push_back(m_section->GetVertexPoint(i));
    return points;
}

bool CTeskraDoc::EditSectionRows(const std::vector<CPoint2D>& rows)
{
    const std::vector<CPoint2D> vertices = GetSectionPoints();
    if (rows.size() == vertices.size()) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_section->MoveVertexTo(static_cast<int>(i), rows[i].x, rows[i].y);
        m_section->UpdateSupports();
        return true;
    }
    if (rows.size() > vertices.size()) {
        const std::optional<std::vector<int>> inserted = FindExtraRows(rows, vertices);
        if (!inserted)
            return false;
        // In ascending order each row goes in with the rows before it in place.
        const std::optional<int> given_back_up_to = LastSegmentGivenBack();
        for (int i : *inserted) {
            const CPolyVertex vertex = CPolyVertex::At(rows[static_cast<std::size_t>(i)].x,
                                                       rows[static_cast<std::size_t>(i)].y);
            const bool appended = i == m_section->GetVertexCount();
            if (appended && given_back_up_to && i - 1 <= *given_back_up_to)
                m_section->ExtendLastSegment(vertex);
            else
                m_section->InsertVertex(i, vertex);
        }
        return true;
    }
    const std::optional<std::vector<int>> deleted = FindExtraRows(vertices, rows);
    if (!deleted)
        return false;
    for (auto it = deleted->rbegin(); it != deleted->rend(); ++it)
        DeleteSectionVertex(*it);
    return true;
}

// Rows appended after the last vertex in one edit give back, in order, the
// vertices a damaged file lost there: while support kept aside lies past the
// last segment, each appended row up to the highest segment that support
// names ends the last segment instead of splitting the closing side, so the
// support goes back on the segments and at the fractions the file holds.
// Add Vertices gives one vertex at a time, which says nothing of those that
// follow: it extends the last segment only while support lies past it.
// Nothing when nothing lies past the last segment.
std::optional<int> CTeskraDoc::LastSegmentGivenBack() const
{
    if (!m_content.set_aside.ReachesPast(m_section->GetLastIndex()))
        return std::nullopt;
    return m_content.set_aside.LastSegmentNamed();
}

// The support kept aside follows the deletion as the placed support does.
void CTeskraDoc::DeleteSectionVertex(int index)
{
    const int last = m_section->GetLastIndex();
    if (m_section->DeleteVertex(index))
        m_content.set_aside.OnSectionVertexDeleted(index, last);
}

// Rows that are more than vertices moved, added or taken out make a new
// outline, which keeps no spot bolt and no support off its segments: the
// user says so before any of it goes.
bool CTeskraDoc::AskToReplaceSectionOutline(const std::string& reason) const
{
    teskra::platform::MessageRequest request;
    request.text = reason + ", so the section gets a new outline, as an import gives one: every spot bolt and all "
                            "support off the new outline are removed.\n\nReplace the outline?";
    request.buttons = teskra::platform::MessageButtons::YesNo;
    request.icon = teskra::platform::MessageIcon::Warning;
    request.default_button = 1;
    return m_host.GetPrompts().ShowMessage(request) == teskra::platform::MessageAnswer::Yes;
}

void CTeskraDoc::DeleteOpeningSection()
{
    m_section->RemoveAllVertices();
    m_section->SetVisible(false);
    m_shotcrete_layers->DeleteAllLayers();
    m_bolt_patterns->DeleteAllPatterns();
    for (int i = m_spot_bolts->GetLastIndex(); i >= 0; --i)
        m_spot_bolts->RemoveSpotBolt(i);
    m_pressures->DeleteAllTractions();
    m_end_bolt_pattern->ClearBolts();
    m_end_shotcrete->RemoveAllLayers();
    m_end_pressure->SetApplied(false);
    m_content.set_aside = {};
    RecordUndoableAction("Delete Opening Section");
    // Windows on a 3D, support or plot view fall back to the section.
    RefreshViewFrames();
}

bool CTeskraDoc::DeleteSelectedVertices()
{
    const int count = m_section->GetVertexCount();
    if (count - m_section->GetSelectedVertexCount() < 3) {
        ShowMessage("Number of remaining vertices must be 3 or more");
        return false;
    }
    // Each deletion re-anchors (or drops) the supports on the section, so a
    // refused deletion puts them back together with the vertices.
    const std::unique_ptr<CSectionEditStart> start = StartSectionEdit();
    for (int i = count - 1; i >= 0; --i) {
        if (m_section->IsVertexSelected(i))
            DeleteSectionVertex(i);
    }
    std::string reason;
    if (ValidateOpeningSection(reason))
        return CommitSectionEdit("Delete Vertices", *start);
    start->Restore(GetSectionSupportEntities(), m_content.set_aside);
    ShowMessage("Cannot delete vertice(s) due to the following reason:\n  - " + reason);
    return false;
}

void CTeskraDoc::DeleteSpotBolt(int index)
{
    if (index < 0 || index > m_spot_bolts->GetLastIndex())
        return;
    m_spot_bolts->RemoveSpotBolt(index);
    RecordUndoableAction("Delete spot bolt");
}

void CTeskraDoc::BeginVertexMove(const CPoint2D& base)
{
    m_move_base = base;
    m_move_last_applied = base;
}

void CTeskraDoc::MoveSelectedVerticesTo(const CPoint2D& position)
{
    m_database.MoveSelectedVertices(position.x - m_move_last_applied.x, position.y - m_move_last_applied.y);
    m_move_last_applied = position;
}

bool CTeskraDoc::CommitVertexMove(std::string& reason)
{
    if (!ValidateOpeningSection(reason))
        return false;
    m_bolt_patterns->UpdatePatternsToSection(true);
    return RecordSectionChange("Move vertices");
}

void CTeskraDoc::ReplaceSectionVertices(const COpeningSectionEntity& scratch)
{
    m_section->RemoveAllVertices();
    for (int i = 0; i < scratch.GetVertexCount(); ++i) {
        CPolyVertex vertex;
        m_section->AppendVertex(scratch.GetVertex(vertex, i));
    }
    m_section->SetVisible(true);
    m_section->UpdateSupports();
    // The anchors were made on the old outline: what lies on segments the new
    // one lacks goes, patterns that no longer fit go, and spot bolts, placed
    // on the old outline itself, go too.
    m_shotcrete_layers->DeleteItemsOffSection();
    m_pressures->DeleteItemsOffSection();
    m_bolt_patterns->UpdatePatternsToSection(true);
    m_spot_bolts->SetSpotBolts({});
    if (m_end_bolt_pattern->GetInstalledFlag())
        m_end_bolt_pattern->GenerateBolts(false);
}
