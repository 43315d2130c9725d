/*
 * Answers file and font prompts from a script, so no user is needed. A test queues its answers
 * first, on a prompt recorder or a modal runner, and installs that through a scoped environment;
 * each prompt call then takes the next answer in order. The checks cover what the call hands back
 * and, for files, the request the recorder kept. Each test ends with a cancelled prompt, which has
 * to leave the caller's variables as they were.
 */
#include <QFontDialog>

#include <gtest/gtest.h>

#include "foundation/fonts/font_description.h"
#include "platform/recording_prompts.h"
#include "widgets/dialog_environment.h"
#include "widgets/file_prompts.h"
#include "widgets/font_dialog.h"
#include "widgets/scripted_modal_runner.h"

namespace {

using teskra::platform::PromptRecord;
using teskra::platform::RecordingPrompts;

// Label and pattern alternate, and a double bar ends the list. This string therefore gives two
// filters, the bitmap one at index 1 of the parsed request.
constexpr const char* kImageFilter = "JPEG (*.jpg)|*.jpg|Windows Bitmap (*.bmp)|*.bmp||";

TEST(FilePrompts, SaveGivesThePathAndTheChosenFilterCountedFromOne) {
  RecordingPrompts prompts;
  CScopedDialogEnvironment environment(&prompts);
  // The scripted answer counts filters from zero while the caller's variable counts from one, so 1
  // here comes back as 2.
  prompts.AnswerFile("/exports/view.bmp", 1);
  prompts.AnswerFile(std::nullopt);
  std::string path = "view";
  int filter = 0;
  ASSERT_TRUE(PromptSaveFileName("Export Image", path, kImageFilter, ".jpg", "/exports", &filter));
  EXPECT_EQ(path, "/exports/view.bmp");
  EXPECT_EQ(filter, 2);
  const auto& request = prompts.records().at(0).file;
  EXPECT_EQ(request.title, "Export Image") << "the prompt is titled with its purpose";
  EXPECT_EQ(request.file_name, "view");
  EXPECT_EQ(request.folder, "/exports");
  EXPECT_EQ(request.default_extension, "jpg");
  ASSERT_EQ(request.filters.size(), 2u);
  EXPECT_EQ(request.filters[1].patterns, std::vector<std::string>{"*.bmp"});
  EXPECT_TRUE(request.confirm_overwrite);

  // Neither filter has the number 7, so a cancelled call that still wrote a filter number would
  // show.
  filter = 7;
  EXPECT_FALSE(PromptSaveFileName("Export Image", path, kImageFilter, "jpg", "", &filter));
  EXPECT_EQ(path, "/exports/view.bmp") << "a cancelled prompt changes nothing";
  EXPECT_EQ(filter, 7);
}

TEST(FilePrompts, OpenTakesOneOrSeveralFiles) {
  RecordingPrompts prompts;
  CScopedDialogEnvironment environment(&prompts);
  prompts.AnswerFile("/models/tunnel.tkx");
  prompts.AnswerFiles(std::vector<std::string>{"/planes/a.obp", "/planes/b.obp"});
  prompts.AnswerFiles(std::nullopt);
  std::string path = "old.tkx";
  ASSERT_TRUE(PromptOpenFileName("Import Properties", path, "Teskra Files (*.tkx)|*.tkx||", "tkx", "/models"));
  EXPECT_EQ(path, "/models/tunnel.tkx");
  EXPECT_EQ(prompts.records().at(0).file.title, "Import Properties");

  // The old entry shows that a successful call replaces the list instead of appending to it.
  std::vector<std::string> paths{"left over"};
  ASSERT_TRUE(PromptOpenFileNames("Import Planes", paths, "Planes (*.obp)|*.obp||", "obp", "/planes"));
  EXPECT_EQ(paths, (std::vector<std::string>{"/planes/a.obp", "/planes/b.obp"}));
  EXPECT_EQ(prompts.records().at(1).kind, PromptRecord::Kind::OpenFiles);
  EXPECT_EQ(prompts.records().at(1).file.title, "Import Planes");
  EXPECT_FALSE(PromptOpenFileNames("Import Planes", paths, "Planes (*.obp)|*.obp||", "obp", "/planes"));
  EXPECT_EQ(paths.size(), 2u);
}

TEST(FontDialog, TheChosenFontReplacesFaceWeightStyleAndSize) {
  CScriptedModalRunner runner;
  CScopedDialogEnvironment environment(nullptr, runner.AsRunner());
  QFont chosen = QFont("DejaVu Sans");
  chosen.setPointSize(14);
  chosen.setBold(true);
  runner.Then([&](QDialog& dialog) {
    // The cast is unchecked, so this step is valid only while the dialog being run is a
    // QFontDialog.
    auto& fonts = static_cast<QFontDialog&>(dialog);
    EXPECT_EQ(fonts.currentFont().pointSize(), 10) << "the dialog starts from the stored font";
    fonts.setCurrentFont(chosen);
    fonts.accept();
  });
  runner.Then([](QDialog& dialog) { dialog.reject(); });

  CLogFont font = CLogFont::Make("DejaVu Sans", 0, 400);
  // The chosen font has no underline. Copying its effects along with the face would turn this 1
  // into 0.
  font.underline = 1;
  int points = 10;
  ASSERT_TRUE(ChooseFontDialog(nullptr, font, points));
  EXPECT_EQ(points, 14);
  EXPECT_EQ(font.faceName, "DejaVu Sans");
  EXPECT_EQ(font.weight, 700);
  EXPECT_EQ(font.italic, 0);
  EXPECT_EQ(font.underline, 1) << "effects are not offered, so they stay";
  EXPECT_LT(font.height, 0) << "a character height, written negative";
  EXPECT_EQ(FormatFontDescription(font, points), " DejaVu Sans, 14 pt, Bold");

  const CLogFont before = font;
  EXPECT_FALSE(ChooseFontDialog(nullptr, font, points));
  EXPECT_EQ(font, before);
  EXPECT_EQ(points, 14);
}

}  // namespace
