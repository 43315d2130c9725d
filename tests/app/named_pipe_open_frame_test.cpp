// A named pipe called pipe.tkx, typed into File > Open's dialog, froze the
// program in open() until someone wrote into the pipe. Each way a user names
// a file in the running program (the Open dialog, Recent Files, Import DXF)
// now refuses a pipe within moments, with a message naming it, and the
// program goes on with what it showed.

#include <chrono>
#include <functional>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include "app/app_commands.h"
#include "model/opening_section_entity.h"
#include "model/view_kinds.h"
#include "platform_qt/qt_prompts.h"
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

// Types `path` into the name field of the file dialog that comes up while
// `open` runs and presses Enter, as a user does; gives the moment Enter was
// pressed (nullopt when no dialog came).
std::optional<Clock::time_point> TypeIntoFileDialog(const std::string& path, const std::function<void()>& open) {
  auto entered = std::make_shared<std::optional<Clock::time_point>>();
  auto waiting = std::make_shared<bool>(true);
  auto poll = std::make_shared<std::function<void()>>();
  *poll = [entered, waiting, poll, path] {
    if (!*waiting) return;
    auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
    auto* name = dialog != nullptr ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
    if (name == nullptr || !dialog->isVisible()) {
      QTimer::singleShot(10, *poll);
      return;
    }
    name->setFocus();
    QTest::keyClicks(name, QString::fromStdString(path));
    // The name field's completion list takes the first Enter for itself.
    if (QWidget* popup = QApplication::activePopupWidget()) QTest::keyClick(popup, Qt::Key_Escape);
    *entered = Clock::now();
    QTest::keyClick(name, Qt::Key_Return);
    // Should the dialog not take the name, it goes, and the test fails.
    if (dialog->isVisible()) dialog->reject();
  };
  QTimer::singleShot(10, *poll);
  open();
  *waiting = false;
  *poll = nullptr;
  return *entered;
}

// Prompts whose Open prompt is the real file dialog; the messages are
// recorded.
class TypedOpenPrompts : public teskra::platform::RecordingPrompts {
 public:
  std::optional<std::vector<std::string>> PromptOpenFiles(const teskra::platform::FilePromptRequest& request) override {
    return file_dialogs_.PromptOpenFiles(request);
  }

 private:
  CQtPrompts file_dialogs_;
};

// The program started on the square example, its Open dialog the real one.
class TypedPathOpenTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(pipe.made());
    ASSERT_TRUE(app.InitInstance({QString(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx"}));
    app.GetMainFrame()->resize(1200, 900);
    app.GetMainFrame()->showNormal();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(app.GetMainFrame()));
  }

  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder folder;
  teskra::platform::NamedPipe pipe{folder.path() / "pipe.tkx"};
  TypedOpenPrompts prompts;
  CScriptedModalRunner dialogs;
  CScopedDialogEnvironment environment{&prompts, dialogs.AsRunner()};
  CTeskraApp app{prompts};
};

// File > Open with the pipe's path typed into the real Open dialog.
TEST_F(TypedPathOpenTest, FileOpenOfATypedNamedPipePathIsRefusedAtOnceByName) {
  CMainFrame& main = *app.GetMainFrame();
  const std::optional<Clock::time_point> entered = TypeIntoFileDialog(pipe.path().string(), [&main] {
    QMenu* file = OpenMenuBarMenu(main, "&File");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(ClickMenuItem(*file, "&Open..."));
  });
  const auto took = Clock::now() - entered.value_or(Clock::now());
  ASSERT_TRUE(entered.has_value()) << "no Open dialog came";
  QCoreApplication::processEvents();
  EXPECT_LT(took, std::chrono::seconds(2));
  const std::vector<std::string> messages = prompts.MessageTexts();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("\"" + pipe.path().string() + "\": it is a named pipe"), std::string::npos)
      << messages[0];
  const std::vector<CTeskraDoc*> documents = app.GetDocumentHost().GetDocuments();
  ASSERT_EQ(documents.size(), 1u);
  EXPECT_EQ(documents.front()->GetTitle(), "tunnel_square_three_joints.tkx") << "the model shown stays";
  EXPECT_EQ(main.GetMdiArea()->subWindowList().size(), 1);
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
  EXPECT_FALSE(document.IsModified());
}

}  // namespace
