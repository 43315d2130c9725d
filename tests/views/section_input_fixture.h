#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/edit_modes.h"
#include "drawing/draw_polyline_entity.h"
#include "drawing/input_codes.h"
#include "drawing/testing/fake_view_services.h"
#include "drawing/vtr_database.h"
#include "model/opening_section_entity.h"
#include "tests/document/document_fixture.h"
#include "tests/qt_support/recording_main_frame.h"
#include "views/teskra_view_input.h"

// The section view's input without a window: a new document, a fake view of
// 200 x 200 pixels showing the world from (-5, -5) to (15, 15), so a world
// unit is 10 pixels and every whole coordinate falls on a pixel, and a main
// frame that records the prompt line and the status bar.
class SectionInputTest : public DocumentTest
{
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        owned_document = std::make_unique<CTeskraDoc>(host);
        document = owned_document.get();
        owned_input = std::make_unique<CTeskraViewInput>(*document, &frame, view);
        input = owned_input.get();
        ASSERT_TRUE(document->OnNewDocument());
        view.SetDocument(document);
        input->AttachViewport("Opening Section", 115);
        ShowWorld();
    }
    // Closing a section zooms to it: the tests put the world back in view.
    void ShowWorld() { input->GetViewport().SetWorldRect(-5, -5, 15, 15); }

    // The document goes before the undo folder does.
    void TearDown() override
    {
        owned_input.reset();
        owned_document.reset();
        DocumentTest::TearDown();
    }

    // The pixel the view shows the world point at.
    CPixelPoint Pixel(double x, double y) const { return input->GetViewport().WorldToScreen(x, y); }
    // The mouse comes to the point, then clicks there.
    void Click(double x, double y)
    {
        const CPixelPoint p = Pixel(x, y);
        input->OnMouseMove(0, p.x, p.y);
        input->OnInputEvent(kInputLeftDown, 1, p.x, p.y);
        input->OnInputEvent(kInputLeftUp, 0, p.x, p.y);
    }
    void MoveTo(double x, double y)
    {
        const CPixelPoint p = Pixel(x, y);
        input->OnMouseMove(0, p.x, p.y);
    }
    void RightClick(double x, double y)
    {
        const CPixelPoint p = Pixel(x, y);
        input->OnMouseMove(0, p.x, p.y);
        input->OnInputEvent(kInputRightDown, 2, p.x, p.y);
        input->OnInputEvent(kInputRightUp, 0, p.x, p.y);
    }
    // Enter on the prompt line, as the main frame passes it: a text the view
    // used leaves the line.
    bool Type(const std::string& text)
    {
        frame.typed = text;
        const bool used = input->OnInputEvent(kInputDone, 0, 0, 0);
        if (used)
            frame.typed.clear();
        return used;
    }
    // Esc: what the view does not use ends the command in the main frame.
    void Escape()
    {
        if (!input->OnInputEvent(kInputCancel, 0, 0, 0))
            document->CancelAllModes();
    }
    // A section drawn by clicks: each point, then the first again.
    void DrawSection(const std::vector<CPoint2D>& points)
    {
        input->OnAddOpeningSection();
        for (const CPoint2D& p : points)
            Click(p.x, p.y);
        Click(points.front().x, points.front().y);
        ShowWorld();
    }

    std::vector<CPoint2D> SectionVertices() const
    {
        std::vector<CPoint2D> points;
        const COpeningSectionEntity& section = *document->GetOpeningSection();
        for (int i = 0; i < section.GetVertexCount(); ++i)
            points.push_back(section.GetVertexPoint(i));
        return points;
    }
    std::string LastUndoText() const
    {
        const CUndoManager& undo = document->GetUndoManager();
        return undo.GetEntry(undo.GetCurrentIndex())->description;
    }
    std::vector<std::string> Messages() const { return host.prompts.MessageTexts(); }

    CRecordingMainFrame frame;
    CFakeViewServices view{{0, 0, 200, 200}};
    std::unique_ptr<CTeskraDoc> owned_document;
    std::unique_ptr<CTeskraViewInput> owned_input;
    CTeskraDoc* document = nullptr;
    CTeskraViewInput* input = nullptr;
};
