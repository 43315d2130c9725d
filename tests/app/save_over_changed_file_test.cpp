// Two programs held one model file (a second start beside a busy program, or
// an editor): each saved over what the other had saved, without a word. A
// save now overwrites the model's file only when it still holds what this
// program last read from it or wrote to it; otherwise it asks, naming the
// file and that another program changed it, with Save As, Overwrite and
// Cancel, as editors do.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/app_commands.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "document/teskra_doc.h"
#include "platform/recording_prompts.h"
#include "tests/platform/temp_folder.h"
#include "widgets/dialog_environment.h"
#include "widgets/scripted_modal_runner.h"

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;
using teskra::platform::PromptRecord;

namespace {

std::string ExampleText() {
  return teskra::platform::ReadFileText(fs::path(TESKRA_SOURCE_DIR) / "examples" / "tunnel_square_three_joints.tkx");
}

// The example as another program saved it: the same model with a plunge of 7.
std::string OtherProgramsSave() {
  std::string text = ExampleText();
  const std::string plunge = "  tunnel plunge: 0\r\n";
  const std::size_t at = text.find(plunge);
  EXPECT_NE(at, std::string::npos);
  return text.replace(at, plunge.size(), "  tunnel plunge: 7\r\n");
}

class SaveOverChangedFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      // The welcome dialog of a start without a model goes at once.
      CScriptedModalRunner welcome;
      CScopedDialogEnvironment dialogs(nullptr, welcome.AsRunner());
      ASSERT_TRUE(app.InitInstance({}));
    }
    for (CTeskraDoc* document : app.GetDocumentHost().GetDocuments()) app.GetDocumentHost().CloseDocument(*document);
    teskra::platform::WriteFileText(model, ExampleText());
    document = app.OpenDocumentFile(model);
    ASSERT_NE(document, nullptr);
    // This program's change: the trend, 35.
    document->GetContent().project_settings.SetTrend(35.0);
    document->RecordUndoableAction("Project Settings");
  }

  bool Run(int id) { return app.GetMainFrame()->GetRouter().RouteCommand(id); }
  std::string FileNow(const fs::path& path) const { return teskra::platform::ReadFileText(path); }
  // The questions about a changed file asked so far.
  std::vector<teskra::platform::MessageRequest> ChangedFileQuestions() const {
    std::vector<teskra::platform::MessageRequest> asked;
    for (const PromptRecord& record : prompts.records()) {
      if (record.kind == PromptRecord::Kind::Message &&
          record.message.text.find("changed by another program") != std::string::npos)
        asked.push_back(record.message);
    }
    return asked;
  }

  teskra::platform::TempConfigFolder config;
  teskra::platform::TempFolder models;
  teskra::platform::RecordingPrompts prompts;
  CTeskraApp app{prompts};
  fs::path model = models.path() / "m.tkx";
  CTeskraDoc* document = nullptr;
};

// The other program's save comes between this program's open and its save.
// Cancel leaves the file as the other program wrote it and the model
// modified; Overwrite writes the model over it; Save As writes the model
// under the name chosen and leaves the file alone.
TEST_F(SaveOverChangedFileTest, ASaveOverAFileAnotherProgramWroteAsksFirst) {
  struct Row {
    const char* name;
    MessageAnswer answer;
    bool overwritten;
    bool saved_elsewhere;
  };
  const Row rows[] = {
      {"Cancel", MessageAnswer::Cancel, false, false},
      {"Overwrite", MessageAnswer::No, true, false},
      {"Save As", MessageAnswer::Yes, false, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const fs::path elsewhere = models.path() / (std::string(row.name) + " copy.tkx");
    const std::string others = OtherProgramsSave();
    teskra::platform::WriteFileText(model, others);
    document->SetModifiedFlag(true);
    const std::size_t asked = ChangedFileQuestions().size();
    prompts.AnswerMessage(row.answer);
    if (row.saved_elsewhere) prompts.AnswerFile(elsewhere.string(), 0);
    ASSERT_TRUE(Run(kIdFileSave));

    ASSERT_EQ(ChangedFileQuestions().size(), asked + 1);
    const teskra::platform::MessageRequest question = ChangedFileQuestions().back();
    EXPECT_NE(question.text.find("\"" + model.string() + "\" has been changed by another program"), std::string::npos)
        << question.text;
    EXPECT_EQ(question.buttons, teskra::platform::MessageButtons::YesNoCancel);
    EXPECT_EQ(question.button_texts, (std::vector<std::string>{"Save &As...", "&Overwrite", "Cancel"}));
    EXPECT_EQ(FileNow(model), row.overwritten ? document->GetModelText() : others);
    EXPECT_EQ(fs::exists(elsewhere), row.saved_elsewhere);
    if (row.saved_elsewhere) EXPECT_EQ(FileNow(elsewhere), document->GetModelText());
    EXPECT_EQ(document->GetPathName(), row.saved_elsewhere ? elsewhere : model);
    EXPECT_EQ(document->IsModified(), !row.overwritten && !row.saved_elsewhere);
    EXPECT_TRUE(prompts.AllAnswersUsed());
    if (row.saved_elsewhere) {
      // The next row saves over the model's first file again.
      ASSERT_TRUE(document->OnSaveDocument(model));
    }
  }
}

// A file that holds what this program read or wrote saves as it always did:
// after the open, after its own save, and after another program wrote the
// same bytes again (its times changed, its content did not).
TEST_F(SaveOverChangedFileTest, AFileThatHoldsWhatThisProgramKnewSavesWithoutAQuestion) {
  ASSERT_TRUE(Run(kIdFileSave));
  EXPECT_EQ(FileNow(model), document->GetModelText());
  document->GetContent().project_settings.SetTrend(36.0);
  document->RecordUndoableAction("Project Settings");
  ASSERT_TRUE(Run(kIdFileSave));
  teskra::platform::WriteFileText(model, FileNow(model));
  document->SetModifiedFlag(true);
  ASSERT_TRUE(Run(kIdFileSave));
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{});
  EXPECT_EQ(FileNow(model), document->GetModelText());
  EXPECT_FALSE(document->IsModified());
  // A file another program deleted holds nothing a save could lose.
  fs::remove(model);
  document->SetModifiedFlag(true);
  ASSERT_TRUE(Run(kIdFileSave));
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{});
  EXPECT_EQ(FileNow(model), document->GetModelText());
}

// Closing a modified model whose file another program changed: Yes to
// "Save changes" meets the same question, and its Cancel keeps the window
// open and the other program's file as it is.
TEST_F(SaveOverChangedFileTest, CloseAsksAboutTheChangedFileBeforeItSaves) {
  const std::string others = OtherProgramsSave();
  teskra::platform::WriteFileText(model, others);
  prompts.AnswerMessage(MessageAnswer::Yes);     // Save changes to m.tkx?
  prompts.AnswerMessage(MessageAnswer::Cancel);  // the file changed
  ASSERT_TRUE(Run(kIdFileClose));
  EXPECT_EQ(ChangedFileQuestions().size(), 1u);
  ASSERT_EQ(app.GetDocumentHost().GetDocuments().size(), 1u);
  EXPECT_EQ(FileNow(model), others);
  EXPECT_TRUE(document->IsModified());
  EXPECT_TRUE(prompts.AllAnswersUsed());
}

}  // namespace
