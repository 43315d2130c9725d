#pragma once

#include <memory>

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/recording_prompts.h"
#include "tests/document/document_fixture.h"
#include "tests/qt_support/recording_main_frame.h"
#include "view3d/opengl_view.h"
#include "widgets/dialog_environment.h"

// The square example computed, with the perspective pane of "4 Views" over
// it as the view the roll-ups and dialogs work on. The pane is never shown,
// so nothing here needs OpenGL; its lighting record and the document's
// wedge scene are what the tests read. Messages go to recording prompts.
class PaneRollupTest : public DocumentTest {
 protected:
  void SetUp() override {
    DocumentTest::SetUp();
    document = std::make_unique<CTeskraDoc>(host);
    ASSERT_TRUE(document->OnOpenDocument(ExampleModel("tunnel_square_three_joints.tkx")));
    document->Compute();
    ASSERT_NE(document->GetWedges(), nullptr);
    pane = std::make_unique<COpenGLView>(*document, &main_frame, nullptr);
    pane->SetupPane(0, 1, 104, -1, false, kView3DWedges);
    pane->OnInitialUpdate();
    ASSERT_TRUE(pane->IsReady());
  }
  void TearDown() override {
    pane.reset();
    document.reset();
    DocumentTest::TearDown();
  }

  CEnt_Wedges& Wedges() { return *document->GetWedges(); }

  static void TypeInto(QLineEdit* edit, const char* text) {
    edit->selectAll();
    QTest::keyClicks(edit, text);
  }

  teskra::platform::RecordingPrompts prompts;
  CScopedDialogEnvironment environment{&prompts};
  CRecordingMainFrame main_frame;
  std::unique_ptr<CTeskraDoc> document;
  std::unique_ptr<COpenGLView> pane;
};
