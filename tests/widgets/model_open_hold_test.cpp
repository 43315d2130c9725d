// Work that pumps events (a computation under its progress window, a print)
// holds model openings until it has ended and its caller has returned to
// the event loop it began in; a message the work shows as it ends still
// belongs to it. Any other modal dialog holds nothing.

#include <gtest/gtest.h>

#include <optional>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTest>
#include <QTimer>

#include "widgets/model_open_hold.h"

namespace {

// Long enough for the hold's own look at the event loop, several times over.
constexpr int kSettleMs = 300;

bool MayOpenAfterSettling() {
  QTest::qWait(kSettleMs);
  return CModelOpenHold::ModelsMayOpen();
}

// Asked from an event of a loop run for `ms`, as a modal dialog runs one.
bool MayOpenInsideALoop(int ms) {
  QEventLoop loop;
  bool may_open = true;
  QTimer::singleShot(ms, &loop, [&] {
    may_open = CModelOpenHold::ModelsMayOpen();
    loop.quit();
  });
  loop.exec();
  return may_open;
}

TEST(ModelOpenHold, HeldWhileTheWorkRunsAndUntilItsLoopHasControlAgain) {
  ASSERT_TRUE(MayOpenAfterSettling()) << "nothing holds at first";
  std::optional<CModelOpenHold> hold(std::in_place);
  EXPECT_FALSE(CModelOpenHold::ModelsMayOpen());
  {
    const CModelOpenHold inner;
    EXPECT_FALSE(CModelOpenHold::ModelsMayOpen());
  }
  EXPECT_FALSE(MayOpenAfterSettling()) << "the outer work still runs";
  hold.reset();
  EXPECT_FALSE(CModelOpenHold::ModelsMayOpen()) << "the work's caller has not returned yet";
  EXPECT_TRUE(MayOpenAfterSettling());
}

// The work ends and its caller shows a message (a loop deeper than the one
// the work began in): the hold lasts until that message has gone.
TEST(ModelOpenHold, AMessageTheEndingWorkShowsStillHolds) {
  ASSERT_TRUE(MayOpenAfterSettling());
  std::optional<CModelOpenHold> hold(std::in_place);
  hold.reset();
  EXPECT_FALSE(MayOpenInsideALoop(kSettleMs));
  EXPECT_TRUE(MayOpenAfterSettling());
}

// A modal dialog of any other kind, long after the last work ended.
TEST(ModelOpenHold, AnyOtherModalDialogHoldsNothing) {
  { const CModelOpenHold hold; }
  ASSERT_TRUE(MayOpenAfterSettling());
  EXPECT_TRUE(MayOpenInsideALoop(kSettleMs));
}

}  // namespace
