// Work that pumps events (a computation under its progress window, a print)
// holds model openings until it has ended and its caller has returned; a
// message the work's caller shows as it ends still belongs to it. Any other
// modal dialog holds nothing, one that was up before the work began neither.

#include <gtest/gtest.h>

#include <optional>

#include <QDialog>
#include <QTest>

#include "widgets/model_open_hold.h"

namespace {

// Long enough for the hold's own look at the windows, several times over.
constexpr int kSettleMs = 300;

bool MayOpenAfterSettling() {
  QTest::qWait(kSettleMs);
  return CModelOpenHold::ModelsMayOpen();
}

// A modal dialog in front, as a message box or a dialog the user opened is.
class ModalDialog {
 public:
  ModalDialog() {
    m_dialog.setWindowModality(Qt::ApplicationModal);
    m_dialog.show();
  }
  void Close() { m_dialog.hide(); }

 private:
  QDialog m_dialog;
};

TEST(ModelOpenHold, HeldWhileTheWorkRunsAndUntilItsCallerHasReturned) {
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

// The work ends and its caller shows a message over the windows that were
// up: the hold lasts until that message has gone.
TEST(ModelOpenHold, AMessageTheEndingWorksCallerShowsStillHolds) {
  ASSERT_TRUE(MayOpenAfterSettling());
  std::optional<CModelOpenHold> hold(std::in_place);
  hold.reset();
  ModalDialog message;
  EXPECT_FALSE(MayOpenAfterSettling());
  message.Close();
  EXPECT_TRUE(MayOpenAfterSettling());
}

struct OtherDialogRow {
  const char* name;
  bool up_before_the_work;
};

// A dialog the work ran under (the Combination Analyzer, whose computation
// shows its progress over it), and one the user opens long after the work.
TEST(ModelOpenHold, AnyOtherModalDialogHoldsNothing) {
  for (const OtherDialogRow row : {OtherDialogRow{"up before the work", true}, OtherDialogRow{"opened later", false}}) {
    SCOPED_TRACE(row.name);
    std::optional<ModalDialog> before;
    if (row.up_before_the_work) before.emplace();
    { const CModelOpenHold hold; }
    ASSERT_TRUE(MayOpenAfterSettling());
    const ModalDialog later;
    EXPECT_TRUE(MayOpenAfterSettling());
  }
}

}  // namespace
