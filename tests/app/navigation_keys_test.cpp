#include <gtest/gtest.h>

#include <QDockWidget>
#include <QImage>
#include <QListWidget>
#include <QTest>

#include "tests/app/main_frame_fixture.h"
#include "views/teskra_view.h"
#include "views/views_registration.h"

namespace {

// The opening-section view of the square example beside a list in a dock of
// the main window, as the side bar and roll-ups hold lists. The plain arrow
// keys are the view's pan shortcuts.
class NavigationKeysTest : public testing::Test, public MainFrameFixture {
 protected:
  NavigationKeysTest() : BasicMainFrameFixture<>({}, [](CAppRegistry& registry) { RegisterViews(registry); }) {}

  void SetUp() override {
    ASSERT_TRUE(opened);
    CUniversalFrame* frame = OpenFrame(kViewOpeningSection);
    ASSERT_NE(frame, nullptr);
    view = dynamic_cast<CTeskraView*>(frame->GetActiveView());
    ASSERT_NE(view, nullptr);
    auto* dock = new QDockWidget("Rows", main.get());
    list = new QListWidget(dock);
    list->addItems({"Row 1", "Row 2", "Row 3"});
    list->setCurrentRow(0);
    dock->setWidget(list);
    main->addDockWidget(Qt::LeftDockWidgetArea, dock);
    main->show();
    // Focus goes only to widgets of the active window.
    main->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(main.get()));
  }

  CTeskraView* view = nullptr;
  QListWidget* list = nullptr;
};

// With the list focused, Down moves its row and the drawing stays where it
// was; with the view focused, the same key pans the drawing.
TEST_F(NavigationKeysTest, AFocusedListKeepsItsArrowKeysAndTheViewPansOtherwise) {
  const QImage before = view->RenderImage();
  list->setFocus();
  ASSERT_TRUE(list->hasFocus());
  QTest::keyClick(list, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_EQ(view->RenderImage(), before) << "the list's key did not pan the view";

  view->setFocus();
  ASSERT_TRUE(view->hasFocus());
  QTest::keyClick(view, Qt::Key_Down);
  EXPECT_EQ(list->currentRow(), 1);
  EXPECT_NE(view->RenderImage(), before) << "the view's own key pans it";
}

}  // namespace
