// A second start's files that arrive while work holds model openings wait,
// and open once that work has ended: each start's files once, in the order
// the starts came, none lost; with nothing held they open at once.

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include <QTest>

#include "app/hand_over_queue.h"
#include "widgets/model_open_hold.h"

namespace {

class HandOverQueueTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QTest::qWait(3 * CHandOverQueue::kRetryMs);
    ASSERT_TRUE(CModelOpenHold::ModelsMayOpen()) << "no other test's hold is ending";
  }
  void Settle() { QTest::qWait(5 * CHandOverQueue::kRetryMs); }

  std::vector<QStringList> opened;
  CHandOverQueue queue{[this](const QStringList& files) { opened.push_back(files); }};
};

TEST_F(HandOverQueueTest, WithNothingHeldAStartsFilesOpenAtOnce) {
  queue.Add({"/m/a.tkx", "/m/b.tkx"});
  EXPECT_EQ(opened, (std::vector<QStringList>{{"/m/a.tkx", "/m/b.tkx"}}));
  EXPECT_EQ(queue.Waiting(), 0u);
}

TEST_F(HandOverQueueTest, StartsDuringHeldWorkOpenOnceEachInTheirOrderAfterIt) {
  std::optional<CModelOpenHold> work(std::in_place);
  queue.Add({"/m/first.tkx"});
  queue.Add({"/m/second.tkx"});
  Settle();
  EXPECT_TRUE(opened.empty()) << "nothing opens while the work runs";
  EXPECT_EQ(queue.Waiting(), 2u);
  work.reset();
  Settle();
  EXPECT_EQ(opened, (std::vector<QStringList>{{"/m/first.tkx"}, {"/m/second.tkx"}}));
  EXPECT_EQ(queue.Waiting(), 0u);
  Settle();
  EXPECT_EQ(opened.size(), 2u) << "each once";
}

// The first waiting start's open runs work of its own (its stress
// solution's progress): a start arriving meanwhile waits behind it.
TEST_F(HandOverQueueTest, AStartArrivingDuringAWaitingStartsOwnWorkComesAfterIt) {
  std::vector<QStringList> order;
  CHandOverQueue busy_queue{[&](const QStringList& files) {
    order.push_back(files);
    if (files.front() != "/m/first.tkx") return;
    const CModelOpenHold own_work;
    busy_queue.Add({"/m/third.tkx"});
    QTest::qWait(3 * CHandOverQueue::kRetryMs);
  }};
  std::optional<CModelOpenHold> work(std::in_place);
  busy_queue.Add({"/m/first.tkx"});
  busy_queue.Add({"/m/second.tkx"});
  work.reset();
  QTest::qWait(10 * CHandOverQueue::kRetryMs);
  EXPECT_EQ(order, (std::vector<QStringList>{{"/m/first.tkx"}, {"/m/second.tkx"}, {"/m/third.tkx"}}));
  EXPECT_EQ(busy_queue.Waiting(), 0u);
}

}  // namespace
