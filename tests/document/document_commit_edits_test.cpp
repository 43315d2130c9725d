/*
 * Checks what an undo step records when it is committed while support items are still being
 * edited. The fixture opens the square example, adds one bolt pattern, one shotcrete layer and one
 * pressure, and commits them as the baseline. The first test runs a table of edits against that
 * single document, commits after each without finishing the edit, and compares both the snapshot
 * file and the live model text with the baseline. The second test releases its edit before the
 * commit and expects the new value in both places.
 */
#include <functional>
#include <memory>
#include <string>

#include "drawing/view_transform.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/document/document_fixture.h"

namespace fs = std::filesystem;

namespace {

// The square example's 6 m square, (-3, 0) to (3, 6), counter-clockwise
// from the floor: segment 0 the floor, 1 the right wall, 2 the roof, 3 the
// left wall. It gets a roof pattern (bolts at x = 3, 2, ..., -3 pointing
// up), a shotcrete layer on the middle of the floor and a pressure on the
// middle of the right wall, committed as one step. The view shows the world
// square (-8, -8) to (8, 8) at 10 pixels per unit.
class CommitDuringAnEdit : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
        CBoltPattern roof;
        roof.SetStartPoint({3, 6});
        roof.SetEndPoint({-3, 6});
        roof.SetInPlaneSpacing(1.0);
        roof.SetBoltPropertyIndex(0);
        // The returned index 0 shows that the opened example brings no pattern of its own, so the
        // cases can address this one as pattern 0.
        ASSERT_EQ(document->GetBoltPatterns()->AddPattern(roof), 0);
        CShotcreteLayer layer;
        layer.SetPropertyIndex(0);
        // An anchor is a segment and a fraction along it. The floor runs from x = -3 to 3, so 0.25
        // gives -3 + 0.25 * 6 = -1.5 and 0.75 gives 1.5, the end that the layer case grabs.
        layer.SetStartAnchor({0, 0.25});
        layer.SetEndAnchor({0, 0.75});
        document->GetShotcreteLayers()->SetLayers({layer});
        document->GetShotcreteLayers()->UpdateToSection();
        CTraction pressure;
        pressure.SetPressure(0.125);
        // On the right wall the same fractions give (3, 1.5) and (3, 4.5); the drag case grabs the
        // first.
        pressure.SetStartAnchor({1, 0.25});
        pressure.SetEndAnchor({1, 0.75});
        document->GetSupportPressures()->SetTractions({pressure});
        document->GetSupportPressures()->UpdateToSection();
        document->RecordUndoableAction("Support");

        viewport.SetScreenOrigin(0, 0);
        viewport.SetScreenSize(160, 160);
        // The world origin is the top left corner of the view, with y falling down the screen: the
        // roof corner (3, 6) lands at pixel (110, 20).
        viewport.SetWorldOrigin(-8, 8);
        viewport.SetWorldSize(16, 16);
    }

    // Reads the file of the undo entry that is current now, so a call after a commit sees the new
    // step. It needs at least one recorded entry, which the setup provides.
    std::string CurrentSnapshotText() const
    {
        const CUndoManager& undo = document->GetUndoManager();
        return FileText(WithExtension(undo.GetEntry(undo.GetCurrentIndex())->path, "tkx"));
    }

    std::unique_ptr<CTeskraDoc> document;
    CViewTransform viewport;
};

// Grabs the end of the current layer or pressure at `from` and drags it
// towards `to`, holding on.
template <class Entity>
void DragCurrentItem(Entity& entity, CTeskraDoc& doc, const CViewTransform& view, CPoint2D from, CPoint2D to)
{
    // Handle editing is switched on before the hit test, and the hit must take hold of a handle
    // before the drag can move it. A failed assertion here leaves only this helper, so the callers
    // check afterwards that the point really moved.
    entity.BeginHandleEdit();
    ASSERT_TRUE(entity.HitHandles(view, view.WorldToScreen(from), true));
    entity.DragHandle(doc.GetDatabase(), view, to);
}

// Each edit is left unfinished (handles held, values changed, a pressure
// with only its start given) when something commits. The commit ends every
// edit first, so the new snapshot holds the model from before the edit and
// nothing stays current, held or half placed.
TEST_F(CommitDuringAnEdit, SnapshotHoldsTheModelFromBeforeTheEdit)
{
    struct Case {
        const char* name;
        // Returns void because the ASSERT macros need it; a failed one ends the edit, not the loop
        // over the cases.
        std::function<void(CTeskraDoc&, const CViewTransform&)> edit;
    };
    const Case cases[] = {
        {"pattern dragged by its start",
         [](CTeskraDoc& doc, const CViewTransform& view) {
             CEnt_BoltPatterns& patterns = *doc.GetBoltPatterns();
             // The arguments are top, left, bottom, right: a box from x = 0.9 to 1.1 and y = 6.5
             // to 7.5, above the roof at y = 6.
             ASSERT_TRUE(patterns.SelectAt(7.5, 0.9, 6.5, 1.1));  // across the bolt at x = 1
             patterns.BeginPatternEdit();
             ASSERT_TRUE(patterns.HitHandle(view, view.WorldToScreen(3, 6), true));
             CPoint2D to{3, 4};
             patterns.DragHandle(doc.GetDatabase(), view, to);
             // Without a real change the case would pass even if the commit undid nothing.
             ASSERT_NE(patterns.GetPattern(0)->GetStartPoint(), (CPoint2D{3, 6}));
         }},
        {"pattern given a longer bolt in its dialog",
         [](CTeskraDoc& doc, const CViewTransform&) {
             CEnt_BoltPatterns& patterns = *doc.GetBoltPatterns();
             ASSERT_TRUE(patterns.SelectAt(7.5, 0.9, 6.5, 1.1));
             patterns.BeginPatternEdit();
             CBoltPattern record;
             // Starts from a copy of the current record so that only the bolt length differs when
             // it is written back.
             patterns.CopyCurrentPattern(record);
             record.SetBoltLength(3.5);
             ASSERT_TRUE(patterns.SetCurrentPattern(record));
             ASSERT_TRUE(patterns.ReanchorCurrentPattern());
         }},
        {"layer dragged by its end",
         [](CTeskraDoc& doc, const CViewTransform& view) {
             CEnt_ShotcreteLayers& layers = *doc.GetShotcreteLayers();
             const double band = CEnt_ShotcreteLayers::BandWidth(view, nullptr);
             // Halfway into the band above the middle of the floor, x = 0, which the layer covers
             // from -1.5 to 1.5.
             ASSERT_TRUE(layers.HitTest(&view, 0.0, 0.5 * band, false));  // bands lie inside
             layers.BeginLayerEdit();
             DragCurrentItem(layers, doc, view, {1.5, 0}, {2.5, 0});
             CShotcreteLayer moved;
             ASSERT_TRUE(layers.GetLayer(0, moved));
             ASSERT_NE(moved.GetEndPoint(), (CPoint2D{1.5, 0}));
         }},
        {"pressure given a new value",
         [](CTeskraDoc& doc, const CViewTransform& view) {
             CEnt_SupportPressure& pressures = *doc.GetSupportPressures();
             // The box starts just outside the wall at x = 3 and stays between the pressure's ends
             // at y = 1.5 and 4.5.
             ASSERT_TRUE(pressures.SelectAt(view, {3.05, 4.4}, {3.6, 1.6}));  // across the arrows
             pressures.BeginTractionEdit();
             ASSERT_TRUE(pressures.SetCurrentValues(0.5, false));
         }},
        {"pressure dragged by its start",
         [](CTeskraDoc& doc, const CViewTransform& view) {
             CEnt_SupportPressure& pressures = *doc.GetSupportPressures();
             ASSERT_TRUE(pressures.SelectAt(view, {3.05, 4.4}, {3.6, 1.6}));
             pressures.BeginTractionEdit();
             DragCurrentItem(pressures, doc, view, {3, 1.5}, {3, 0.5});
             CTraction moved;
             ASSERT_TRUE(pressures.GetTraction(0, moved));
             ASSERT_NE(moved.GetStartPoint(), (CPoint2D{3, 1.5}));
         }},
        {"pressure with only its start placed",
         [](CTeskraDoc& doc, const CViewTransform& view) {
             CEnt_SupportPressure& pressures = *doc.GetSupportPressures();
             pressures.BeginNewTraction(0.25, true);
             // The middle of the left wall, which carries no pressure yet.
             CPoint2D start{-3, 3};
             ASSERT_TRUE(pressures.SetNewTractionStart(doc.GetDatabase(), view, start));
             // The half placed pressure already counts beside the committed one, so the commit has
             // to remove it from the list again.
             ASSERT_EQ(pressures.GetTractionCount(), 2);
         }},
        {"spot bolt placed but not added",
         [](CTeskraDoc& doc, const CViewTransform& view) {
             CEnt_SpotBolts& bolts = *doc.GetSpotBolts();
             bolts.BeginPlacement(false, false);
             CPoint2D collar{0, 0};
             ASSERT_TRUE(bolts.PlaceOnPerimeter(doc.GetDatabase(), view, collar, *doc.GetOpeningSection()));
         }},
    };
    // Taken once, before the loop. The cases share one document without reopening it, so anything
    // an edit leaves behind also shows up in the cases after it.
    const std::string before = CurrentSnapshotText();
    const std::string model = document->GetModelText();
    for (const Case& row : cases) {
        SCOPED_TRACE(row.name);
        row.edit(*document, viewport);
        document->RecordUndoableAction("Edit");
        // The snapshot and the live model are compared separately, since a correct file alone
        // would not show that the document itself went back.
        EXPECT_EQ(CurrentSnapshotText(), before);
        EXPECT_EQ(document->GetModelText(), model);

        // All entities are checked after every case, not just the one that was edited.
        const CEnt_BoltPatterns& patterns = *document->GetBoltPatterns();
        EXPECT_EQ(patterns.GetCurrentIndex(), -1);
        EXPECT_EQ(patterns.GetHeldHandle(), kHandleNone);
        EXPECT_EQ(patterns.CountSelected(), 0);
        const CEnt_ShotcreteLayers& layers = *document->GetShotcreteLayers();
        EXPECT_EQ(layers.GetCurrentIndex(), -1);
        EXPECT_FALSE(layers.IsStartHandleHeld() || layers.IsEndHandleHeld() || layers.IsHandleEditing());
        EXPECT_FALSE(layers.IsShowingOnlyCurrent());
        const CEnt_SupportPressure& pressures = *document->GetSupportPressures();
        EXPECT_EQ(pressures.GetCurrentIndex(), -1);
        EXPECT_FALSE(pressures.IsStartHandleHeld() || pressures.IsEndHandleHeld() || pressures.IsHandleEditing());
        EXPECT_FALSE(pressures.IsPlacing());
        EXPECT_EQ(pressures.CountSelected(), 0);
        EXPECT_FALSE(document->GetSpotBolts()->IsPlacing());
        EXPECT_EQ(document->GetSpotBolts()->GetLastIndex(), -1);
    }
}

// A finished edit is what the commit keeps.
TEST_F(CommitDuringAnEdit, FinishedEditIsCommitted)
{
    CEnt_SupportPressure& pressures = *document->GetSupportPressures();
    ASSERT_TRUE(pressures.SelectAt(viewport, {3.05, 4.4}, {3.6, 1.6}));
    pressures.BeginTractionEdit();
    ASSERT_TRUE(pressures.SetCurrentValues(0.5, false));
    // Ending the edit here is what separates this test from the unfinished "pressure given a new
    // value" case, which sets the same values.
    ASSERT_TRUE(pressures.ReleaseCurrent());
    document->RecordUndoableAction("Edit pressure on perimeter");
    CTraction committed;
    ASSERT_TRUE(pressures.GetTraction(0, committed));
    // Exact comparison is fine because 0.5 has an exact binary representation.
    EXPECT_EQ(committed.GetPressure(), 0.5);
    EXPECT_FALSE(committed.IsPassive());
    // Searching for both lines as one string ties the two values to the same record; the match
    // depends on the file's CR LF line ends and its indentation.
    EXPECT_NE(CurrentSnapshotText().find("    pressure: 0.5\r\n    passive: no"), std::string::npos);
}

} // namespace
