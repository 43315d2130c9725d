#include <gtest/gtest.h>

#include <cfloat>

#include <QAction>
#include <QLabel>

#include "app/joint_status_bar.h"
#include "document/undo_files.h"
#include "tests/app/main_frame_fixture.h"
#include "tests/platform/temp_folder.h"
#include "widgets/modeless_rollup.h"

namespace {

// A roll-up that writes down what the main frame asks of it, and keeps no
// context of its own.
class CRecordingRollup : public IModelessRollup {
 public:
  CRecordingRollup(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}
  void SetContext(CMasterView* view, CTeskraDoc* document) override {
    m_log.push_back(m_name + (view != nullptr && document != nullptr ? " context" : " no context"));
  }
  CMasterView* GetView() const override { return nullptr; }
  CTeskraDoc* GetDocument() const override { return nullptr; }
  void OnContextChanged() override { m_log.push_back(m_name + " changed"); }
  void RollDown() override { m_log.push_back(m_name + " rolled down"); }
  void Close() override { m_log.push_back(m_name + " closed"); }

 private:
  std::string m_name;
  std::vector<std::string>& m_log;
};

class MainFrameDocumentTest : public testing::Test, public MainFrameFixture {
 protected:
  void SetUp() override { ASSERT_TRUE(opened); }
};

// Roll-ups follow the document in a fixed order, and all of them close
// when the only document closes.
TEST_F(MainFrameDocumentTest, RollupsFollowTheDocumentAndCloseWithTheLastOne) {
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  std::vector<std::string> log;
  CRecordingRollup input("input", log);
  CRecordingRollup lighting("lighting", log);
  main->SetRollup(CMainFrame::kInputDataRollup, &input);
  main->SetRollup(CMainFrame::kLightingRollup, &lighting);
  EXPECT_FALSE(main->BringUpRollup(CMainFrame::kAnimationRollup));
  EXPECT_TRUE(main->BringUpRollup(CMainFrame::kInputDataRollup));
  main->UpdateModelessDialogs(*document);
  EXPECT_EQ(log, (std::vector<std::string>{"input rolled down", "lighting context", "lighting changed",
                                           "input context", "input changed"}));

  log.clear();
  main->SetStatusCoordinates(102, CPoint2D(1, 2));
  host.CloseDocument(*document);
  EXPECT_EQ(log, (std::vector<std::string>{"lighting closed", "input closed"}));
  EXPECT_EQ(main->GetRollup(CMainFrame::kInputDataRollup), nullptr);
  EXPECT_EQ(main->GetJointStatusBar()->GetCoordinatePane()->text(), "");
}

// The Undo and Redo buttons say which step they would take.
TEST_F(MainFrameDocumentTest, UndoAndRedoNameTheirStepInTheirTips) {
  teskra::platform::TempFolder snapshots;
  SetUndoTempFolder("StravikTempTeskra3", "");
  SetUndoBaseFolder(snapshots.path());
  for (const int id : {57643, 57644}) registry.Commands().Add({id, id == 57643 ? "&Undo" : "&Redo", {}, {}, {}, {}});
  ASSERT_NE(OpenFrame(kViewOpeningSection), nullptr);
  // The model opened before the undo folder was set, so it has no first
  // snapshot of its own to come back to; this step is it.
  document->RecordUndoableAction("Open");
  document->RecordUndoableAction("Shotcrete Properties");
  main->GetRouter().RunUpdatePass();
  QAction* undo = registry.Commands().GetAction(57643);
  EXPECT_EQ(undo->toolTip(), "Undo Shotcrete Properties");
  EXPECT_EQ(undo->statusTip(), "Undo Shotcrete Properties");
  EXPECT_EQ(registry.Commands().GetAction(57644)->toolTip(), "Redo ");
  EXPECT_EQ(registry.Commands().GetAction(57644)->statusTip(), "Redo the previously undone action");
  host.CloseDocument(*document);
  ResetUndoFileSettings();
}

}  // namespace
