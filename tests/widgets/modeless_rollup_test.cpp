#include <memory>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QScreen>
#include <QTest>
#include <QVBoxLayout>

#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "tests/widgets/widget_pictures.h"
#include "widgets/modeless_rollup_dialog.h"
#include "widgets/rollup_caption.h"

namespace {

constexpr const char* kRoot = "Software\\Test Maker\\Test Program";
constexpr const char* kName = "\\Dialogs\\TestDlg";
constexpr const char* kKey = "Software\\Test Maker\\Test Program\\Dialogs\\TestDlg";

// A roll-up with a fixed-size body that restores its place as it
// initialises and counts how often its last steps ran.
class TestRollup : public CModeless_Rollup {
 public:
  TestRollup(QWidget* parent, int& closes) : CModeless_Rollup(4711, parent), m_closes(closes) {
    setWindowTitle("Test Roll-up");
    SetRegistryName(kName);
    auto* body = new QWidget(GetClientArea());
    body->setFixedSize(300, 200);
    (new QVBoxLayout(GetClientArea()))->addWidget(body);
  }

 protected:
  bool OnInitDialog() override {
    CModeless_Rollup::OnInitDialog();
    RestorePosition(kName);
    return true;
  }
  void PostNcDestroy() override { ++m_closes; }

 private:
  int& m_closes;
};

class ModelessRollupTest : public ::testing::Test {
 protected:
  ModelessRollupTest() {
    CModeless_Rollup::SetRollupRegistryRoot(kRoot);
    parent.setGeometry(200, 150, 1000, 800);
    parent.show();
  }
  ~ModelessRollupTest() override { CModeless_Rollup::SetRollupRegistryRoot({}); }

  QPointer<TestRollup> Open() {
    QPointer<TestRollup> rollup = new TestRollup(&parent, closes);
    rollup->show();
    QCoreApplication::processEvents();
    return rollup;
  }
  // Closes through Escape and lets the object go.
  void CloseByEscape(QPointer<TestRollup>& rollup) {
    QTest::keyClick(rollup.data(), Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  QPoint ButtonCentre(TestRollup& rollup, CRollupCaption::Button button) {
    return rollup.GetCaption()->GetButtonRect(button).center();
  }

  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope{&store};
  QWidget parent;
  int closes = 0;
};

// A fresh profile opens the roll-up centred over its parent and writes no
// key while restoring; closing stores the centre, half way across and down.
TEST_F(ModelessRollupTest, AFreshProfileCentresTheRollUpAndRestoringMakesNoKey) {
  QPointer<TestRollup> rollup = Open();
  const QRect frame = parent.frameGeometry();
  const QRect at = rollup->frameGeometry();
  // Centres as the roll-up computes them, floor((left + right) / 2) with
  // right one past the last pixel: parent (200 + 1200) / 2 = 700, (150 + 950) / 2 = 550.
  EXPECT_EQ((2 * at.x() + at.width()) / 2, (2 * frame.x() + frame.width()) / 2);
  EXPECT_EQ((2 * at.y() + at.height()) / 2, (2 * frame.y() + frame.height()) / 2);
  EXPECT_FALSE(CRegistryKey(&store).KeyExists(kKey));

  CloseByEscape(rollup);
  EXPECT_EQ(closes, 1);
  EXPECT_TRUE(rollup.isNull());
  CRegistryKey key(&store);
  ASSERT_TRUE(key.OpenKey(kKey, false));
  EXPECT_DOUBLE_EQ(key.ReadDouble(CModeless_Rollup::kValueRelativeX, -1), 0.5);
  EXPECT_DOUBLE_EQ(key.ReadDouble(CModeless_Rollup::kValueRelativeY, -1), 0.5);
  EXPECT_EQ(key.ReadBool(CModeless_Rollup::kValueSavedBarState, 0), 1);
  EXPECT_EQ(key.ReadBool(CModeless_Rollup::kValueRolledUp, 1), 0);
}

// A stored (0.25, 0.75) puts the centre a quarter across and three quarters
// down the parent, unless that leaves the work area: then the roll-up is
// pushed back inside it.
TEST_F(ModelessRollupTest, AStoredPlaceIsRestoredInsideTheWorkArea) {
  CRegistryKey key(&store);
  ASSERT_TRUE(key.OpenKey(kKey, true));
  key.WriteDouble(CModeless_Rollup::kValueRelativeX, 0.25);
  key.WriteDouble(CModeless_Rollup::kValueRelativeY, 0.75);
  QPointer<TestRollup> rollup = Open();
  const QSize size = rollup->frameGeometry().size();
  // Parent (200, 150) 1000 x 800: centre (200 + 250, 150 + 600) = (450, 750).
  EXPECT_EQ(rollup->frameGeometry().topLeft(), QPoint(450 - size.width() / 2, 750 - size.height() / 2));
  CloseByEscape(rollup);

  // The parent near the bottom right corner of the work area: the centre
  // would be three quarters down a parent reaching the area's bottom edge.
  const QRect area = parent.screen()->availableGeometry();
  parent.setGeometry(area.right() + 1 - 1000, area.bottom() + 1 - 500, 1000, 500);
  key.WriteDouble(CModeless_Rollup::kValueRelativeX, 0.95);
  key.WriteDouble(CModeless_Rollup::kValueRelativeY, 0.95);
  rollup = Open();
  const QRect kept = rollup->frameGeometry();
  EXPECT_EQ(kept.right(), area.right());
  EXPECT_EQ(kept.bottom(), area.bottom());
  CloseByEscape(rollup);
}

TEST_F(ModelessRollupTest, TenCloseOpenCyclesLeaveTheRollUpInPlace) {
  QPointer<TestRollup> rollup = Open();
  rollup->move(parent.x() + 123, parent.y() + 77);
  const QPoint first = rollup->frameGeometry().topLeft();
  CloseByEscape(rollup);
  for (int cycle = 0; cycle < 10; ++cycle) {
    rollup = Open();
    ASSERT_EQ(rollup->frameGeometry().topLeft(), first) << "cycle " << cycle;
    CloseByEscape(rollup);
  }
  EXPECT_EQ(closes, 11);
}

// A double click on the caption leaves only the caption; another brings the
// roll-up back to the height it had. The Roll button does the same, and a
// rolled-up roll-up comes back rolled up.
TEST_F(ModelessRollupTest, TheCaptionRollsTheRollUpUpAndDown) {
  QPointer<TestRollup> rollup = Open();
  CRollupCaption* caption = rollup->GetCaption();
  const int height = rollup->height();
  const QPoint title = caption->GetTitleRect().center();
  QTest::mouseDClick(caption, Qt::LeftButton, {}, title);
  EXPECT_TRUE(rollup->IsRolledUp());
  EXPECT_FALSE(rollup->GetClientArea()->isVisible());
  EXPECT_EQ(rollup->height(), caption->GetCaptionHeight() + 6);
  QTest::mouseDClick(caption, Qt::LeftButton, {}, title);
  EXPECT_FALSE(rollup->IsRolledUp());
  EXPECT_EQ(rollup->height(), height);

  QTest::mouseClick(caption, Qt::LeftButton, {}, ButtonCentre(*rollup, CRollupCaption::kRoll));
  EXPECT_TRUE(rollup->IsRolledUp());
  CloseByEscape(rollup);
  rollup = Open();
  EXPECT_TRUE(rollup->IsRolledUp());
  rollup->RollDown();
  EXPECT_EQ(rollup->height(), height);
  CloseByEscape(rollup);
}

// Escape, Enter and the caption's Close button each close the roll-up once;
// a press on Close released elsewhere does nothing.
TEST_F(ModelessRollupTest, EscapeEnterAndCloseCloseTheRollUp) {
  const struct {
    const char* name;
    std::function<void(TestRollup&)> close;
  } rows[] = {
      {"Escape", [](TestRollup& rollup) { QTest::keyClick(&rollup, Qt::Key_Escape); }},
      {"Enter", [](TestRollup& rollup) { QTest::keyClick(&rollup, Qt::Key_Return); }},
      {"Close button",
       [this](TestRollup& rollup) {
         QTest::mouseClick(rollup.GetCaption(), Qt::LeftButton, {}, ButtonCentre(rollup, CRollupCaption::kClose));
       }},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const int before = closes;
    QPointer<TestRollup> rollup = Open();
    row.close(*rollup);
    EXPECT_EQ(closes, before + 1);
    EXPECT_FALSE(rollup->isVisible());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(rollup.isNull());
  }

  QPointer<TestRollup> rollup = Open();
  CRollupCaption* caption = rollup->GetCaption();
  QTest::mousePress(caption, Qt::LeftButton, {}, ButtonCentre(*rollup, CRollupCaption::kClose));
  QTest::mouseMove(caption, caption->GetTitleRect().center());
  QTest::mouseRelease(caption, Qt::LeftButton, {}, caption->GetTitleRect().center());
  EXPECT_TRUE(rollup->isVisible());
  CloseByEscape(rollup);
}

// The caption as drawn: the face colour across the title's end, the Roll
// button's triangle in the text colour pointing up, then down once rolled
// up, and the Help button only for a roll-up with context help.
TEST_F(ModelessRollupTest, TheCaptionShowsItsButtons) {
  QPointer<TestRollup> rollup = Open();
  CRollupCaption* caption = rollup->GetCaption();
  const QColor face = caption->palette().color(QPalette::Button);
  const QColor text = caption->palette().color(QPalette::ButtonText);
  EXPECT_TRUE(caption->GetButtonRect(CRollupCaption::kHelp).isEmpty());
  rollup->SetHelpButton(true);
  const QImage picture = GrabPicture(*caption, "rollup_caption.png");
  // Four times as large, for a person to see the small glyphs.
  picture.scaled(picture.size() * 4).save(QString(TESKRA_BINARY_DIR) + "/pictures/widgets/rollup_caption_x4.png");
  const QRect roll = caption->GetButtonRect(CRollupCaption::kRoll);
  const QRect help = caption->GetButtonRect(CRollupCaption::kHelp);
  const QRect close = caption->GetButtonRect(CRollupCaption::kClose);
  ASSERT_FALSE(help.isEmpty());
  // Close outermost, then Roll, then Help, each w - 1 wide and 3 pixels apart
  // from the next: lefts width - w - 4, width - 2w - 6, width - 3w - 8.
  EXPECT_EQ(close.x() - roll.x(), roll.x() - help.x());
  EXPECT_EQ(close.x() - (roll.x() + roll.width()), 3);
  // The triangle's apex column, a few pixels above its base, is glyph-coloured
  // while unrolled; the top row of the button is not.
  const QPoint apex_column(roll.x() + 2 + (roll.width() - 4 - 1) / 2, roll.bottom() - 5);
  EXPECT_TRUE(NearColour(picture.pixelColor(apex_column), text)) << picture.pixelColor(apex_column).name().toStdString();
  EXPECT_TRUE(NearColour(picture.pixelColor(roll.x() + 2, roll.y() + 3), face));
  EXPECT_TRUE(NearColour(picture.pixelColor(caption->GetTitleRect().right() - 1, 2), face));

  rollup->RollUp();
  const QImage rolled = GrabPicture(*caption, "rollup_caption_rolled.png");
  const QPoint down_apex(apex_column.x(), roll.y() + 5);
  EXPECT_TRUE(NearColour(rolled.pixelColor(down_apex), text));
  GrabPicture(*rollup, "rollup_window.png");
  CloseByEscape(rollup);
}

}  // namespace
