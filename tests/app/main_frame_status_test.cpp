#include <gtest/gtest.h>

#include <cfloat>

#include <QLabel>
#include <QTest>

#include "app/joint_status_bar.h"
#include "platform_qt/qt_colour.h"
#include "tests/app/main_frame_fixture.h"

namespace {

// Counts the paints of one widget.
class CPaintCounter : public QObject {
 public:
  explicit CPaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  int paints = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) ++paints;
    return false;
  }
};

class MainFrameStatusTest : public testing::Test, public MainFrameFixture {
 protected:
  void SetUp() override {
    ASSERT_TRUE(opened);
    main->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
  }
  std::string CoordinateText() const {
    return main->GetJointStatusBar()->GetCoordinatePane()->text().toStdString();
  }
};

// The texts with the default decimals: 3 for coordinates (1.5 -> "1.500"),
// 0 for orientations (45 -> "45"), the degree sign after each angle.
TEST_F(MainFrameStatusTest, CoordinatesAreWrittenByTheViewsDisplayCode) {
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  struct Row {
    int code;
    double x, y;
    const char* text;
  };
  const Row rows[] = {
      {102, 1.5, -2, "(x,y)= 1.500, -2.000"},
      {113, 45, 30, "(trend,plunge)= 45\u00B0, 30\u00B0"},
      {101, 0.25, 7, "(x,z)= 0.250, 7.000"},
      {103, -1, 0, "(z,y)= -1.000, 0.000"},
      {115, 2, 3, "(x,y)= 2.000, 3.000"},
      {110, 9, 9, "(x,y)= 2.000, 3.000"},  // no display code: the text stays
      {116, DBL_MAX, 1, ""},                // an unset point clears
      {116, 4, 5, "(x,y)= 4.000, 5.000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.code);
    main->SetStatusCoordinates(row.code, CPoint2D(row.x, row.y));
    EXPECT_EQ(CoordinateText(), row.text);
  }
}

// A mouse move writes the point each time; the pane repaints only when it
// moved, but the written flag is set every time (the views rely on it).
TEST_F(MainFrameStatusTest, TheSamePointTwiceRepaintsOnceAndSetsTheFlagTwice) {
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  CPaintCounter counter(main->GetJointStatusBar()->GetCoordinatePane());
  std::vector<int> paints;
  std::vector<bool> written;
  for (int i = 0; i < 2; ++i) {
    main->ClearCoordinatesWritten();
    const int before = counter.paints;
    main->SetStatusCoordinates(101, CPoint2D(1, 2));
    QCoreApplication::processEvents();
    paints.push_back(counter.paints - before);
    written.push_back(main->WereCoordinatesWritten());
  }
  EXPECT_GE(paints[0], 1);
  EXPECT_EQ(paints[1], 0);
  EXPECT_EQ(written, (std::vector<bool>{true, true}));
}

// The square example's joints as the status bar shows them, each drawn in
// its colour of the display options; without a document the panes are empty.
TEST_F(MainFrameStatusTest, TheJointPanesShowTheSelectedJointsInTheirColours) {
  CUniversalFrame* frame = OpenFrame(kViewOpeningSection);
  ASSERT_NE(frame, nullptr);
  main->GetRouter().RunUpdatePass();
  QCoreApplication::processEvents();
  CJointStatusBar* bar = main->GetJointStatusBar();
  const char* expected[] = {"J1: 45/180", "J2: 45/060", "J3: 45/296"};
  const QImage picture = bar->grab().toImage();
  picture.save("main_frame_joint_panes.png");
  for (int slot = 0; slot < 3; ++slot) {
    SCOPED_TRACE(slot);
    QLabel* pane = bar->GetJointPane(slot);
    EXPECT_EQ(pane->text().toStdString(), expected[slot]);
    const QColor colour = ToQColor(document->GetDisplayOptions().GetJointColour(slot));
    const QRect area(pane->mapTo(bar, QPoint(0, 0)), pane->size());
    int in_colour = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) in_colour += picture.pixelColor(x, y) == colour ? 1 : 0;
    }
    EXPECT_GT(in_colour, 5) << "the text is not drawn in the joint's colour";
  }

  delete frame;
  main->GetRouter().RunUpdatePass();
  for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(bar->GetJointPane(slot)->text(), "");
}

TEST(JointStatusBar, APaneChangesOnlyForNewValuesAndOnlyInItsSlots) {
  CJointStatusBar bar;
  bar.resize(800, 30);
  bar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&bar));
  CPaintCounter counter(bar.GetJointPane(1));
  bar.SetJointPane(1, Qt::blue, "J2: 45/060", "Joint 2");
  QCoreApplication::processEvents();
  const int after_first = counter.paints;
  EXPECT_GE(after_first, 1);
  bar.SetJointPane(1, Qt::blue, "J2: 45/060", "Joint 2");
  QCoreApplication::processEvents();
  EXPECT_EQ(counter.paints, after_first);
  EXPECT_EQ(bar.GetJointTooltip(1), "Joint 2");
  for (const int slot : {-1, 3}) bar.SetJointPane(slot, Qt::red, "x", "y");
  for (int slot = 0; slot < 3; ++slot) EXPECT_NE(bar.GetJointPane(slot)->text(), "x");
}

}  // namespace
