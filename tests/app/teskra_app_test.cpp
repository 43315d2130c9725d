#include <gtest/gtest.h>

#include <QMdiArea>
#include <QMdiSubWindow>

#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"

namespace {

QString Example(const char* name) { return QString(TESKRA_SOURCE_DIR) + "/examples/" + name; }

// Without a preference the first window of a model shows the 3D wedge view.
TEST(TeskraApp, OpensTheModelOfTheCommandLineInOneMaximisedWindow) {
  teskra::platform::TempConfigFolder config;
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({Example("tunnel_square_three_joints.tkx")}));
  ASSERT_EQ(app.GetDocumentHost().GetDocuments().size(), 1u);
  const QList<QMdiSubWindow*> frames = app.GetMainFrame()->GetMdiArea()->subWindowList();
  ASSERT_EQ(frames.size(), 1);
  EXPECT_TRUE(frames.front()->isMaximized());
  EXPECT_EQ(frames.front()->windowTitle().toStdString(), "tunnel_square_three_joints.tkx - 3D Wedge View");
  EXPECT_TRUE(prompts.records().empty());
}

// The program exits with 1 when its model cannot be read; the document has
// said why, and no document or window is left behind.
TEST(TeskraApp, AModelThatCannotBeReadEndsStartUpWithTheDocumentsMessage) {
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  EXPECT_FALSE(app.InitInstance({Example("no_such_model.tkx")}));
  EXPECT_TRUE(app.GetDocumentHost().GetDocuments().empty());
  EXPECT_TRUE(app.GetMainFrame()->GetMdiArea()->subWindowList().isEmpty());
  EXPECT_EQ(prompts.MessageTexts().size(), 1u);
}

}  // namespace
