#include <vector>

#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include "app/main_frame.h"
#include "tests/widgets/active_window.h"
#include "widgets/app_registry.h"
#include "widgets/tips_dialog.h"

namespace {

// The main frame with its help page replaced by a record of the topics asked
// for.
class CHelpRecordingFrame : public CMainFrame {
 public:
  using CMainFrame::CMainFrame;
  void WinHelp(int help_id) override { topics.push_back(help_id); }
  std::vector<int> topics;
};

class CHelpedDialog : public CTipsDialog {
 public:
  explicit CHelpedDialog(int template_id) : CTipsDialog(template_id), edit(new QLineEdit(this)) {
    (new QVBoxLayout(this))->addWidget(edit);
  }
  QLineEdit* edit;
};

void PressF1(CHelpedDialog& dialog) {
  ASSERT_TRUE(MakeActive(dialog));
  dialog.edit->setFocus();
  QTest::keyClick(dialog.edit, Qt::Key_F1);
}

// F1 in a dialog opens its topic through the main frame, once, and only while
// the main frame lives.
TEST(MainFrameHelp, F1InADialogReachesTheMainFrameWithTheTemplateId) {
  CAppRegistry registry;
  auto frame = std::make_unique<CHelpRecordingFrame>(registry);
  {
    CHelpedDialog dialog(10010);
    dialog.SetContextHelp(true);
    PressF1(dialog);
  }
  {
    CHelpedDialog without_help(10011);
    PressF1(without_help);
  }
  EXPECT_EQ(frame->topics, std::vector<int>{10010});
  frame.reset();
  CHelpedDialog after(10012);
  after.SetContextHelp(true);
  PressF1(after);  // must not reach the destroyed frame
}

}  // namespace
