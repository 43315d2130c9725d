/*
 * Sets up one document and keeps its frames, views and side bar informed through the host. The
 * constructor loads the settings, fills the drawing database and then applies the drawing options.
 * The database owns the entities while the document keeps borrowed pointers to them, which
 * RebuildEntities replaces as a set. The database is linked to its owner document only while those
 * pointers are valid.
 */
#include "document/teskra_doc.h"

#include <memory>

#include "document/contour_plot_entity.h"
#include "document/document_host.h"
#include "document/registry_paths.h"
#include "document/scene/measure_line_entity.h"
#include "document/scene/wedges_entity.h"
#include "document/section_edit_start.h"
#include "drawing/annotation/ruler_entity.h"
#include "drawing/contour/contour_legend_entity.h"
#include "drawing/draw_polyline_entity.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/end_support_legend.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "platform/prompts.h"

namespace {

constexpr int kDrawLevelGrid = 9300;
constexpr int kDrawLevelSnapPoint = 9600;
constexpr int kDrawLevelSnapGuides = 8000;
constexpr int kDataTipModeOff = 119;
constexpr int kSnapModeGrid = 33;

// Makes the entity, lets `configure` link it, hands it to the database and
// keeps a borrowed pointer.
template <class Entity, class Configure>
Entity* AddEntity(CVTRDatabase& database, Configure configure, bool notify = false)
{
    auto owned = std::make_unique<Entity>();
    // The pointer is taken before the move empties `owned`, and it is good only as long as the
    // database keeps the entity. Configuring comes first, so the database receives the entity with
    // its links and draw level already set.
    Entity* entity = owned.get();
    configure(*entity);
    database.AddEntity(std::move(owned), notify);
    return entity;
}

} // namespace

CTeskraDoc::CTeskraDoc(IDocumentHost& host)
    : m_host(host), m_section_edit_start(std::make_unique<CSectionEditStart>())
{
    ClearOptionProviders(m_option_providers);
    LoadDefaultSettings();
    SetUpDatabase();
    SetUpEntities();
    SetUpDrawingOptions();
    RegisterInfoViewerSections();
    // Linked last, once every entity pointer is set, so that the database cannot reach a
    // half-built document through this link.
    m_database.SetOwnerDocument(this);
}

CTeskraDoc::~CTeskraDoc()
{
    // A document closed cleanly leaves no snapshot and no recovery entry behind.
    DiscardRecoverySnapshot();
    m_undo.ClearAll(false);
    // Unlinked before the members are destroyed, so that the database holds no link to a document
    // that is going away.
    m_database.SetOwnerDocument(nullptr);
}

void CTeskraDoc::LoadDefaultSettings()
{
    CProjectSettings& project = m_content.project_settings;
    project.LoadFromRegistry();
    // Read after the registry, because the defaults below depend on the unit system stored there.
    const int units = project.GetUnitSystem().GetType();
    m_content.field_stress.SetDefaults(units);
    m_content.joint_properties.SetDefaults(units);
    // The joint sets refer to a property by name, so the joint properties need their defaults
    // first.
    m_content.joint_sets.SetDefaults(m_content.joint_properties.GetProperty(0)->GetName());
    project.SetUnitWeightDefaults();
    m_content.bolt_properties.SetDefaults(units);
    m_content.shotcrete_properties.SetDefaults(units);
    m_scale_wedges.SetDefaults();
    m_display.LoadFromRegistry();
    m_content.optimization.LoadDefaults();
    // Comes after SetDefaults above, so that stored values replace the defaults and not the other
    // way round.
    m_content.field_stress.LoadFromRegistry();
}

void CTeskraDoc::SetUpDatabase()
{
    m_database.SetProfileKey(kDatabaseOptionsKey);
    // The filters name type ids, not entities, and are set from the constructor alone;
    // RebuildEntities does not repeat them.
    m_database.AddTypeToFilter(kFilterOpeningSection, kTypeOpeningSection);
    m_database.AddTypeToFilter(kFilterBoltPatterns, kTypeBoltPatterns);
    m_database.AddTypeToFilter(kFilterShotcreteLayers, kTypeShotcreteLayers);
    m_database.AddTypeToFilter(kFilterSupportPressures, kTypeSupportPressures);
    m_database.AddTypeToFilter(kFilterEndBoltPattern, kTypeEndBoltPattern);
}

void CTeskraDoc::SetUpEntities()
{
    CVTRDatabase& db = m_database;
    db.SetKeepSorted(true);
    // Made by hand because its constructor takes the document, while AddEntity makes entities
    // without arguments.
    auto wedges = std::make_unique<CEnt_Wedges>(this);
    m_wedges = wedges.get();
    db.AddEntity(std::move(wedges), true);
    // Over everything else the views draw, so that what lies beyond the
    // visible area stops at the rulers' bands.
    m_ruler = AddEntity<CEnt_Ruler>(db, [](CEnt_Ruler& e) {
        e.SetDrawLevel(kDrawLevelRuler);
        e.SetVisible(true);
    });
    m_contour_plot = AddEntity<CEnt_ContourPlot>(db, [](CEnt_ContourPlot&) {});
    m_contour_legend = AddEntity<CEnt_ContourLegend>(db, [](CEnt_ContourLegend& e) {
        e.SetTypeId(kTypeContourLegend);
        e.SetDrawLevel(kDrawLevelContourLegend);
        e.SetVisible(false);
    });
    m_draw_polyline = AddEntity<CEnt_DrawPolyline>(db, [](CEnt_DrawPolyline& e) {
        e.SetTypeId(kTypeDrawPolyline);
        e.SetDrawLevel(kDrawLevelDrawPolyline);
        e.SetVisible(false);
    });
    // Must come before the shotcrete, the bolt patterns, the pressures and the end pattern: each
    // is given m_section while it is configured, and after a rebuild the old pointer would be
    // stale.
    m_section = AddEntity<COpeningSectionEntity>(db, [&](COpeningSectionEntity& e) {
        e.SetDatabase(&db);
        e.SetDrawLevel(kDrawLevelSectionBack);
        e.SetVisible(true);
        // Support kept aside is not in the database, so the section's insertions are passed on to
        // it here; otherwise its segment numbers would fall behind the outline.
        e.SetVertexInsertedListener([this](int index, int last, double split) {
            m_content.set_aside.OnSectionVertexInserted(index, last, split);
        });
        // Tells the section whether support kept aside names a segment after `last`: an item
        // ending on segment 7 gives true when `last` is 5.
        e.SetSupportPastLastQuery([this](int last) { return m_content.set_aside.ReachesPast(last); });
    });
    m_shotcrete_layers = AddEntity<CEnt_ShotcreteLayers>(db, [&](CEnt_ShotcreteLayers& e) {
        e.SetSectionAndProperties(m_section, &m_content.shotcrete_properties, false);
    });
    m_bolt_patterns = AddEntity<CEnt_BoltPatterns>(db, [&](CEnt_BoltPatterns& e) {
        e.SetDatabase(&db);
        e.SetSection(m_section);
        e.SetBoltPropertyList(&m_content.bolt_properties);
    });
    m_spot_bolts = AddEntity<CEnt_SpotBolts>(
        db, [&](CEnt_SpotBolts& e) { e.SetBoltPropertyList(&m_content.bolt_properties); });
    m_pressures = AddEntity<CEnt_SupportPressure>(db, [&](CEnt_SupportPressure& e) { e.SetSection(m_section, false); });
    m_end_bolt_pattern = AddEntity<CEnt_Ends_BoltPatterns>(db, [&](CEnt_Ends_BoltPatterns& e) {
        e.SetSection(m_section);
        e.SetBoltPropertyList(&m_content.bolt_properties);
    });
    m_end_shotcrete = AddEntity<CEnt_Ends_Shotcrete>(db, [](CEnt_Ends_Shotcrete&) {});
    m_end_pressure = AddEntity<CEnt_Ends_SupportPressure>(db, [](CEnt_Ends_SupportPressure&) {});
    // Added after the end shotcrete and the end pressure, because it takes both pointers.
    m_end_legend = AddEntity<CEnt_IconEndsSupport>(db, [&](CEnt_IconEndsSupport& e) {
        e.SetEndShotcrete(m_end_shotcrete);
        e.SetShotcretePropertyList(&m_content.shotcrete_properties);
        e.SetEndPressure(m_end_pressure);
    });
    // The loop variable refers to the array slot itself, so a rebuild overwrites the old pointers.
    for (CEnt_MeasureLine*& line : m_measure_lines)
        line = AddEntity<CEnt_MeasureLine>(db, [](CEnt_MeasureLine& e) { e.SetVisible(false); });
    db.SetGridLevel(kDrawLevelGrid);
    // Sorted after the last entity is in and the grid level is set, so that the order takes in all
    // of them.
    db.SortEntities();
}

// Once per document, not per rebuild: an undo must not switch snapping
// back on behind the engineer's back. The switches saved by the Snap and
// Grid Options dialogs then replace the start values.
void CTeskraDoc::SetUpDrawingOptions()
{
    CVTRDatabase& db = m_database;
    db.SetDisabledDataTipMode(kDataTipModeOff);
    db.SetGridSnapAvailable(true);
    db.SetOption(kOptionOrtho, kOptionOn, false);
    db.SetSnapMode(kSnapModeGrid);
    db.SetGridMode(kGridHidden, false);
    db.SetSnapPointLevel(kDrawLevelSnapPoint);
    db.SetSnapGuideLevel(kDrawLevelSnapGuides);
    db.LoadSavedOptions();
    // Applied last, so a mode given by the host wins over the saved one; without one the saved
    // mode stays.
    if (const std::optional<int> tips = m_host.GetInitialDataTipMode())
        db.SetDataTipMode(*tips);
}

// Undo and redo read a snapshot into entities made new, never into the
// current ones, so that nothing of the current state survives into a
// snapshot that does not hold it.
void CTeskraDoc::RebuildEntities()
{
    // From RemoveAll until SetUpEntities returns, the borrowed pointers may refer to entities that
    // are gone, so nothing may use them in between. Code that holds such a pointer across a
    // rebuild must fetch it again.
    m_database.SetOwnerDocument(nullptr);
    m_database.RemoveAll();
    m_section_edit_start->Clear();
    SetUpEntities();
    m_database.SetOwnerDocument(this);
}

// Two vertices are enough to make a segment, so true does not promise an outline that encloses an
// area.
bool CTeskraDoc::HasOpeningSection() const { return m_section != nullptr && m_section->GetVertexCount() >= 2; }

void CTeskraDoc::SetTitle(const std::string& title)
{
    m_title = title;
    m_host.UpdateFrameTitles(*this);
}

void CTeskraDoc::SetPathName(const std::filesystem::path& path)
{
    m_path = path;
    // An empty path leaves the title as it was; otherwise the title is the file name with its
    // extension but without its folders.
    if (!path.empty())
        m_title = path.filename().string();
    m_host.UpdateFrameTitles(*this);
}

void CTeskraDoc::SetModifiedFlag(bool modified)
{
    // Set before the host is called, so that the frame titles are drawn from the new state. The
    // titles are refreshed even when the flag does not change.
    m_modified = modified;
    // A model as saved (or as a cancelled dialog found it) has nothing to recover.
    if (!modified)
        DiscardRecoverySnapshot();
    m_host.UpdateFrameTitles(*this);
}

void CTeskraDoc::ShowMessage(const std::string& text) const
{
    teskra::platform::MessageRequest request;
    request.text = text;
    request.icon = teskra::platform::MessageIcon::Warning;
    m_host.GetPrompts().ShowMessage(request);
}

void CTeskraDoc::ShowMessages(const std::vector<std::string>& messages) const
{
    // Callers may pass an empty list of notes; no box appears then.
    if (messages.empty())
        return;
    std::string text;
    // The line break goes before a message, not after it, so "a" and "b" give two lines with no
    // blank one at the end.
    for (const std::string& message : messages)
        text += (text.empty() ? "" : "\n") + message;
    ShowMessage(text);
}

void CTeskraDoc::UpdateAllViews(const CEntity* hint) { m_host.UpdateAllViews(*this, hint); }

void CTeskraDoc::UpdateAllViewsAndSideBar()
{
    // The side bar is refreshed before the views, and the null hint names no single entity as the
    // one that changed.
    m_host.RefreshSideBar(*this);
    m_host.UpdateAllViews(*this, nullptr);
}

// A repaint may change the wedge-view lock; the document keeps the one it had.
void CTeskraDoc::RedrawOpenGLViews()
{
    const bool locked = m_wedge_view_locked;
    m_host.RedrawOpenGLViews(*this);
    m_wedge_view_locked = locked;
}

// A frame that gives up its kind switches to the opening section.
void CTeskraDoc::RefreshViewFrames()
{
    m_view_kind_to_create = kViewOpeningSection;
    m_host.RefreshViewFrames(*this);
}

// Modes are cancelled here and not in the destructor, while the document and its entities are
// still whole.
void CTeskraDoc::OnCloseDocument() { CancelAllModes(); }
