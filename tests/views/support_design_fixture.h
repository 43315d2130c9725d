#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/edit_modes.h"
#include "document/scene/wedges_entity.h"
#include "drawing/input_codes.h"
#include "drawing/testing/fake_view_services.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/qt_support/recording_main_frame.h"
#include "views/support_design_input.h"

// A support designer's input without a window on an example model, a
// main frame that records the prompt line and the status bar, and the
// mouse and keys as a user gives them.
class DesignerInputTest : public DocumentTest
{
protected:
    void OpenExample(const char* name)
    {
        document = std::make_unique<CTeskraDoc>(host);
        ASSERT_TRUE(document->OnOpenDocument(ExampleModel(name)));
        view.SetDocument(document.get());
    }
    void TearDown() override
    {
        active = nullptr;
        owned_input.reset();
        document.reset();
        DocumentTest::TearDown();
    }
    // The world from (-10, -5) to (10, 15) in the view.
    void ShowWorld() { active->GetViewport().SetWorldRect(-10, -5, 10, 15); }

    CPixelPoint Pixel(double x, double y) const { return active->GetViewport().WorldToScreen(x, y); }
    void MoveTo(double x, double y, int buttons = 0)
    {
        const CPixelPoint p = Pixel(x, y);
        active->OnMouseMove(buttons, p.x, p.y);
    }
    void Click(double x, double y)
    {
        MoveTo(x, y);
        const CPixelPoint p = Pixel(x, y);
        active->OnInputEvent(kInputLeftDown, 1, p.x, p.y);
        active->OnInputEvent(kInputLeftUp, 0, p.x, p.y);
    }
    void RightClick(double x, double y)
    {
        MoveTo(x, y);
        const CPixelPoint p = Pixel(x, y);
        active->OnInputEvent(kInputRightDown, 2, p.x, p.y);
        active->OnInputEvent(kInputRightUp, 0, p.x, p.y);
    }
    // Enter on the prompt line; a text the view used leaves the line.
    bool Type(const std::string& text)
    {
        frame.typed = text;
        const bool used = active->OnInputEvent(kInputDone, 0, 0, 0);
        if (used)
            frame.typed.clear();
        return used;
    }
    void Escape()
    {
        if (!active->OnInputEvent(kInputCancel, 0, 0, 0))
            document->CancelAllModes();
    }

    std::string LastUndoText() const
    {
        const CUndoManager& undo = document->GetUndoManager();
        return undo.GetEntry(undo.GetCurrentIndex())->description;
    }
    int UndoCount() const { return document->GetUndoManager().GetEntryCount(); }
    // Every analysis runs under the wait cursor once.
    int Computes() const { return host.wait_cursor_begins; }
    std::vector<std::string> Messages() const { return host.prompts.MessageTexts(); }
    int Mode() const { return document->GetEditMode(); }
    int Step() const { return document->GetEditStep(); }

    CRecordingMainFrame frame;
    std::unique_ptr<CTeskraDoc> document;
    std::unique_ptr<CTeskraViewInput> owned_input;
    CTeskraViewInput* active = nullptr;
    CFakeViewServices view{{0, 0, 600, 600}, kViewPerimeterDesigner};
    std::vector<std::string> opened;
};

// The perimeter support designer on the square example (the section from
// (-3, 0) to (3, 6), one bolt property in blue): 600 x 600 pixels show the
// world from (-10, -5) to (10, 15), so a world unit is 30 pixels (a click a
// unit from a vertex does not snap onto it); the dialogs are scripted.
class SupportDesignTest : public DesignerInputTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        OpenExample("tunnel_square_three_joints.tkx");
        owned_input = std::make_unique<CSupportDesignInput>(*document, &frame, view, ScriptedDialogs());
        input = static_cast<CSupportDesignInput*>(owned_input.get());
        active = input;
        input->AttachViewport("Perimeter Support Designer", kViewPerimeterDesigner);
        ShowWorld();
        // As activating the designer does: its own support is editable.
        for (CEntity* entity : std::initializer_list<CEntity*>{
                 document->GetBoltPatterns(), document->GetShotcreteLayers(), document->GetSupportPressures()})
            entity->SetEditable(true);
        document->GetOpeningSection()->SetEditable(false);
        // The wedge traces stay out of the picks.
        document->GetWedges()->SetWedgeSelection(kSelectNoWedges);
        pattern_settings.SetBoltLength(2.0);
        pattern_settings.SetInPlaneSpacing(1.0);
        pattern_settings.SetOutOfPlaneSpacing(1.0);
        pattern_settings.SetOrientation(kBoltNormalToBoundary);
        pattern_settings.SetBoltPropertyIndex(0);
    }

    // Each dialog says it opened and answers as the test set it; the edit
    // dialogs' OK commits as the real ones do.
    CSupportDialogs ScriptedDialogs()
    {
        CSupportDialogs dialogs;
        dialogs.add_bolt_pattern = [this](CTeskraDoc&, CBoltPattern& pattern) {
            opened.push_back("add pattern");
            if (accept)
                pattern = pattern_settings;
            return accept;
        };
        dialogs.edit_bolt_pattern = [this](CTeskraDoc& doc, bool allow_adjust) {
            opened.push_back(allow_adjust ? "edit pattern, adjust" : "edit pattern");
            if (edit_result == CSupportEditOutcome::kCommitted) {
                doc.GetBoltPatterns()->FinishPatternEdit();
                doc.RecordUndoableAction("Edit bolt pattern on perimeter");
            }
            return edit_result;
        };
        dialogs.add_shotcrete_layer = [this](CTeskraDoc&) -> std::optional<int> {
            opened.push_back("add layer");
            return accept ? std::optional<int>(0) : std::nullopt;
        };
        dialogs.edit_shotcrete_layer = [this](CTeskraDoc&) {
            opened.push_back("edit layer");
            return edit_result;
        };
        dialogs.add_pressure = [this](CTeskraDoc& doc) -> std::optional<CNewPressureChoice> {
            const bool offer_whole = doc.GetSupportPressures()->GetTractionCount() == 0;
            opened.push_back(offer_whole ? "add pressure, whole offered" : "add pressure");
            if (!accept)
                return std::nullopt;
            return CNewPressureChoice{0.25, true, whole_opening};
        };
        dialogs.edit_pressure = [this](CTeskraDoc& doc) {
            opened.push_back("edit pressure");
            if (edit_result == CSupportEditOutcome::kCommitted) {
                CEnt_SupportPressure& pressures = *doc.GetSupportPressures();
                pressures.SetCurrentValues(0.5, false);
                pressures.ReleaseCurrent();
                doc.RecordUndoableAction("Edit pressure on perimeter");
            }
            return edit_result;
        };
        dialogs.new_spot_bolt = [this](CTeskraDoc&) {
            opened.push_back("new spot bolt");
            return accept;
        };
        return dialogs;
    }

    // A pattern of length 2 and spacings 1, normal to
    // the section, on the right wall from (3, 1) to (3, 5).
    void AddWallPattern()
    {
        input->OnAddBoltPattern();
        Click(3, 1);
        Click(3, 5);
    }

    // A layer up the right wall, a pressure down the left one.
    void AddWallLayerAndPressure()
    {
        input->OnAddShotcreteLayer();
        Click(3, 0);
        Click(3, 6);
        input->OnAddPressure();
        Click(-3, 6);
        Click(-3, 0);
    }

    CSupportDesignInput* input = nullptr;
    CBoltPattern pattern_settings;
    bool accept = true;
    bool whole_opening = false;
    CSupportEditOutcome edit_result = CSupportEditOutcome::kAdjust;
};
