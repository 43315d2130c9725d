#include <gtest/gtest.h>

#include <QTest>

#include "app/dock_form.h"
#include "tests/app/main_frame_fixture.h"
#include "views/end_support_view.h"
#include "views/views_registration.h"
#include "widgets/flat_button.h"
#include "widgets/flat_combo_box_ex.h"

namespace {

// The square example in the program's own end support designer: the side
// bar's "End Wedge Visibility:" list chooses the end wedge the view shows,
// and the panel's buttons follow the view's commands (no end pattern is
// installed in the example).
class SideBarEndWedgeTest : public testing::Test, public MainFrameFixture {
 protected:
  SideBarEndWedgeTest() : MainFrameFixture({}, [](CAppRegistry& r) { RegisterViews(r); }) {}
  void SetUp() override {
    ASSERT_TRUE(opened);
    frame = OpenFrame(kViewEndSupportDesigner);
    ASSERT_NE(frame, nullptr);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
    form = main->GetDockForm();
    view = dynamic_cast<CEndSupportView*>(form->GetActiveView());
    ASSERT_NE(view, nullptr);
    list = dynamic_cast<CFlatComboBoxEx*>(form->GetControl(CDockForm::kEndWedgeVisibilityList));
    ASSERT_NE(list, nullptr);
  }
  // The user picks the item of the code, as a click in the open list does.
  void Choose(int code) {
    const int index = list->findData(code);
    ASSERT_GE(index, 0) << code;
    list->setCurrentIndex(index);
    emit list->activated(index);
    QCoreApplication::processEvents();
  }

  CUniversalFrame* frame = nullptr;
  CDockForm* form = nullptr;
  CEndSupportView* view = nullptr;
  CFlatComboBoxEx* list = nullptr;
};

TEST_F(SideBarEndWedgeTest, TheListChoosesTheEndWedgeTheDesignerShows) {
  EXPECT_TRUE(list->isVisible());
  // The list shows the near end, the view's first choice.
  EXPECT_EQ(list->currentData().toInt(), 8);
  Choose(9);
  EXPECT_EQ(view->GetEndWedgeVisibility(), 9);
  Choose(6503);
  EXPECT_EQ(view->GetEndWedgeVisibility(), 6503);
  // A refill keeps what the view shows.
  form->Refresh();
  EXPECT_EQ(list->currentData().toInt(), 6503);
  Choose(8);
  EXPECT_EQ(view->GetEndWedgeVisibility(), 8);
}

TEST_F(SideBarEndWedgeTest, PanelButtonsFollowTheEndCommands) {
  main->GetRouter().RunUpdatePass();
  // No end pattern: it may be added, not edited or deleted.
  EXPECT_TRUE(form->GetPanelButton(16563)->isEnabled());
  EXPECT_FALSE(form->GetPanelButton(16070)->isEnabled());
  EXPECT_FALSE(form->GetPanelButton(16690)->isEnabled());
  // Without end wedges nothing on the ends is offered.
  document->GetContent().project_settings.SetComputeEndWedges(false);
  main->GetRouter().RunUpdatePass();
  EXPECT_FALSE(form->GetPanelButton(16563)->isEnabled());
  EXPECT_FALSE(form->GetPanelButton(16323)->isEnabled());
}

}  // namespace
