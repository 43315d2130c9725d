// A named pipe called pipe.tkx, chosen in File > Open, froze the program in
// open() until someone wrote into the pipe. Each way a user names a file in
// the running program (File > Open, Recent Files, Import DXF)
// now refuses a pipe within moments, with a message naming it, and the
// program goes on with what it showed.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <QApplication>

#include "app/app_commands.h"
#include "model/opening_section_entity.h"
#include "model/view_kinds.h"
#include "tests/app/menu_clicks.h"
#include "tests/app/started_program.h"
#include "tests/platform/named_pipe.h"
#include "tests/platform/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using teskra::platform::MessageAnswer;

class NamedPipeOpenFrameTest : public StartedProgramTest {
 protected:
  void SetUp() override {
    StartedProgramTest::SetUp();
    ASSERT_TRUE(pipe.made());
  }
  std::size_t Documents() { return app.GetDocumentHost().GetDocuments().size(); }

  teskra::platform::TempFolder folder;
  teskra::platform::NamedPipe pipe{folder.path() / "pipe.tkx"};
};

// File > Open with the pipe chosen in the Open prompt. (Qt's own file dialog
// does not take a pipe's typed path at all: it empties its name field, so the
// program is asked for the pipe through the prompt.)
TEST_F(NamedPipeOpenFrameTest, FileOpenOfANamedPipeIsRefusedAtOnceByName) {
  prompts.AnswerFiles(std::vector<std::string>{pipe.path().string()});
  const std::size_t before = Documents();
  QMenu* file = OpenMenuBarMenu(*main, "&File");
  ASSERT_NE(file, nullptr);
  const auto start = Clock::now();
  ASSERT_TRUE(ClickMenuItem(*file, "&Open..."));
  const auto took = Clock::now() - start;
  Settle();
  EXPECT_LT(took, std::chrono::seconds(2));
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"" + pipe.path().string() + "\": it is a named pipe"), std::string::npos) << messages[0];
  EXPECT_EQ(Documents(), before);
  EXPECT_EQ(ActiveFrame()->GetDocument().GetTitle(), "tunnel_square_three_joints.tkx") << "the model shown stays";
}

// A model opened once, whose path later names a pipe, chosen from Recent Files.
TEST_F(NamedPipeOpenFrameTest, ARecentFileThatIsNowANamedPipeIsRefusedAtOnceByName) {
  const fs::path model = folder.path() / "later_a_pipe.tkx";
  fs::copy_file(Example("tunnel_horseshoe_rock_bolts.tkx").toStdString(), model);
  CTeskraDoc* opened = app.OpenDocumentFile(model);
  ASSERT_NE(opened, nullptr);
  app.GetDocumentHost().CloseDocument(*opened);
  Settle();
  fs::remove(model);
  const teskra::platform::NamedPipe replaced(model);
  ASSERT_TRUE(replaced.made());
  const std::size_t before = Documents();

  QMenu* file = OpenMenuBarMenu(*main, "&File");
  ASSERT_NE(file, nullptr);
  QMenu* recent = OpenSubmenu(*file, "Recent &Files");
  ASSERT_NE(recent, nullptr);
  const auto start = Clock::now();
  ASSERT_TRUE(ClickMenuItem(*recent, QString::fromStdString("&1 " + model.string())));
  const auto took = Clock::now() - start;
  Settle();
  EXPECT_LT(took, std::chrono::seconds(2));
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"" + model.string() + "\": it is a named pipe"), std::string::npos) << messages[0];
  EXPECT_EQ(Documents(), before);
}

// Opening > Import DXF... with the pipe chosen.
TEST_F(NamedPipeOpenFrameTest, ImportDxfOfANamedPipeIsRefusedAtOnceAndTheSectionStays) {
  ASSERT_TRUE(ChooseFromMenu("&Opening", "&Switch to Opening Section View"));
  ASSERT_EQ(ActiveFrame()->GetViewKind(), kViewOpeningSection);
  CTeskraDoc& document = ActiveFrame()->GetDocument();
  // Import DXF is offered for a model without a section.
  ASSERT_TRUE(ChooseFromMenu("&Opening", "De&lete Opening Section"));
  ASSERT_FALSE(document.HasOpeningSection());
  const bool modified = document.IsModified();
  CPoint2DArray before;
  document.GetOpeningSection()->GetPoints(before);
  prompts.AnswerFile(pipe.path().string());
  prompts.AnswerMessage(MessageAnswer::Ok);
  const auto start = Clock::now();
  ASSERT_TRUE(ChooseFromMenu("&Opening", "Import &DXF..."));
  EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"" + pipe.path().string() + "\": it is a named pipe"), std::string::npos)
      << messages[0];
  CPoint2DArray after;
  document.GetOpeningSection()->GetPoints(after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(document.IsModified(), modified);
}

}  // namespace
