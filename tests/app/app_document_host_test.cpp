#include <gtest/gtest.h>

#include <QCursor>
#include <QGuiApplication>

#include "app/teskra_app.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"

namespace {

// The wait cursor is the application's override cursor while a begin has no
// end yet; opening a model computes it, and no cursor is left behind.
TEST(AppDocumentHost, WaitCursorIsTheOverrideCursorUntilItsEnd) {
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app(prompts);
  ASSERT_TRUE(app.InitInstance({QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"}));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  CAppDocumentHost& host = app.GetDocumentHost();
  host.BeginWaitCursor();
  ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
  EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
  host.EndWaitCursor();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

  app.GetDocumentHost().GetDocuments().front()->Compute();
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
