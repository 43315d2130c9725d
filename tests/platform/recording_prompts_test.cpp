#include "platform/recording_prompts.h"

#include <gtest/gtest.h>

namespace teskra::platform {
namespace {

TEST(RecordingPrompts, AnswersFromTheScriptAndRecordsEveryRequest) {
  RecordingPrompts prompts;
  prompts.AnswerMessage(MessageAnswer::No);
  prompts.AnswerFile("/models/tunnel.tkx");
  // A scripted nullopt is the user's cancel: PromptSaveFile returns it below, and the unscripted
  // count stays 0.
  prompts.AnswerFile(std::nullopt);
  prompts.AnswerFolder("/exports");

  EXPECT_EQ(prompts.ShowMessage({"Save changes to Untitled?", "", MessageButtons::YesNoCancel, MessageIcon::Warning}),
            MessageAnswer::No);
  FilePromptRequest open{"Open", "/models", "", {{"Teskra Files (*.tkx)", {"*.tkx"}}}, 0, "tkx", false};
  EXPECT_EQ(prompts.PromptOpenFile(open), "/models/tunnel.tkx");
  EXPECT_EQ(prompts.PromptSaveFile({}), std::nullopt);
  EXPECT_EQ(prompts.PickFolder({"Export to", "/"}), "/exports");

  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_EQ(prompts.unscripted_count(), 0);
  // Must stop the test on a mismatch, because the lines below index into the records.
  ASSERT_EQ(prompts.records().size(), 4u);
  EXPECT_EQ(prompts.records()[0].message.icon, MessageIcon::Warning);
  EXPECT_EQ(prompts.records()[1].kind, PromptRecord::Kind::OpenFile);
  EXPECT_EQ(prompts.records()[1].file.filters.at(0).patterns.at(0), "*.tkx");
  EXPECT_EQ(prompts.records()[2].kind, PromptRecord::Kind::SaveFile);
  EXPECT_EQ(prompts.records()[3].folder.title, "Export to");
  // Only message boxes give a text here; the three file and folder prompts add none.
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Save changes to Untitled?"});
}

// An answer given by a function takes its turn in the script: the function
// sees the message that waits on it, and its answer is the user's.
TEST(RecordingPrompts, AFunctionAnswersTheMessageWhoseTurnItIs) {
  RecordingPrompts prompts;
  std::vector<std::string> seen;
  prompts.AnswerMessage(MessageAnswer::Yes);
  // The function keeps a reference to seen, which therefore has to outlive the ShowMessage calls.
  prompts.AnswerMessageWith([&seen](const MessageRequest& request) {
    seen.push_back(request.text);
    return MessageAnswer::Cancel;
  });
  prompts.AnswerMessage(MessageAnswer::No);
  const MessageRequest question{"", "", MessageButtons::YesNoCancel, MessageIcon::Question};
  std::vector<MessageAnswer> answers;
  for (const char* text : {"Save changes to a.tkx?", "Save changes to b.tkx?", "Save changes to c.tkx?"}) {
    MessageRequest asked = question;
    asked.text = text;
    answers.push_back(prompts.ShowMessage(asked));
  }
  EXPECT_EQ(answers, (std::vector<MessageAnswer>{MessageAnswer::Yes, MessageAnswer::Cancel, MessageAnswer::No}));
  // Only the second message reached the function; the first and third took the plain answers
  // queued around it.
  EXPECT_EQ(seen, std::vector<std::string>{"Save changes to b.tkx?"});
  EXPECT_TRUE(prompts.AllAnswersUsed());
  EXPECT_EQ(prompts.unscripted_count(), 0);
  EXPECT_EQ(prompts.MessageTexts().size(), 3u);
}

TEST(RecordingPrompts, APromptWithoutAFittingAnswerIsCountedAndDismissed) {
  // The single Yes outlives the box it does not fit: the Ok box is dismissed without using it up,
  // and "Really?" then takes it.
  RecordingPrompts prompts;
  prompts.AnswerMessage(MessageAnswer::Yes);
  // Yes is not a button of an Ok box: the script is wrong, the box is dismissed.
  EXPECT_EQ(prompts.ShowMessage({"Done.", "", MessageButtons::Ok, MessageIcon::Information}), MessageAnswer::Ok);
  EXPECT_EQ(prompts.ShowMessage({"Really?", "", MessageButtons::YesNo, MessageIcon::Question}), MessageAnswer::Yes);
  // The script is empty by now, so this No is the dismissal of a YesNo box and not an answer.
  EXPECT_EQ(prompts.ShowMessage({"Again?", "", MessageButtons::YesNo, MessageIcon::Question}), MessageAnswer::No);
  EXPECT_EQ(prompts.PromptOpenFile({}), std::nullopt);
  // The three are the Ok box, "Again?" and the open prompt; "Really?" had its answer.
  EXPECT_EQ(prompts.unscripted_count(), 3);
}

TEST(RecordingPrompts, SavePromptsTellTheChosenFilterAndOpenPromptsTakeSeveralFiles) {
  RecordingPrompts prompts;
  // The second argument is the index of the chosen filter, counted from 0: 1 is the bitmap entry
  // of the request below.
  prompts.AnswerFile("/out/view.bmp", 1);
  prompts.AnswerFile("/out/view.jpg");
  prompts.AnswerFiles(std::vector<std::string>{"/in/a.obp", "/in/b.obp"});
  prompts.AnswerFiles(std::vector<std::string>{});
  prompts.AnswerFiles(std::nullopt);

  FilePromptRequest save{"Export", "", "view", FileFiltersFromText("JPEG (*.jpg)|*.jpg|Bitmap (*.bmp)|*.bmp||"), 0,
                         "jpg", true};
  const auto bitmap = prompts.PromptSaveFile(save);
  ASSERT_TRUE(bitmap);
  EXPECT_EQ(bitmap->path, "/out/view.bmp");
  EXPECT_EQ(bitmap->filter_index, 1);
  // Without a scripted filter the prompt answers with the one it opened with.
  const auto jpeg = prompts.PromptSaveFile(save);
  ASSERT_TRUE(jpeg);
  EXPECT_EQ(jpeg->filter_index, 0);

  EXPECT_EQ(prompts.PromptOpenFiles({}), (std::vector<std::string>{"/in/a.obp", "/in/b.obp"}));
  EXPECT_EQ(prompts.PromptOpenFiles({}), std::nullopt) << "an empty choice is no choice";
  EXPECT_EQ(prompts.PromptOpenFiles({}), std::nullopt);
  // The fourth open prompt is the only one without a scripted answer, hence the count of 1; the
  // empty list and the nullopt before it were both scripted.
  EXPECT_EQ(prompts.PromptOpenFiles({}), std::nullopt);
  EXPECT_EQ(prompts.unscripted_count(), 1);
  EXPECT_TRUE(prompts.AllAnswersUsed());
  // Records 0 and 1 are the two save prompts, so the first open prompt is at 2.
  EXPECT_EQ(prompts.records().at(2).kind, PromptRecord::Kind::OpenFiles);
}

TEST(Prompts, FilterTextsBecomeFileFilters) {
  // Descriptions and pattern lists take turns between the bars, and semicolons part the patterns,
  // with spaces around them dropped: "*.jpg; *.bmp" gives two patterns. A list of nothing but
  // semicolons drops its own filter, yet the filters after it are still read.
  const struct {
    const char* text;
    std::vector<FileFilter> filters;
  } cases[] = {
      {"Teskra Files (*.tkx)|*.tkx|All Files (*.*)|*.*||",
       {{"Teskra Files (*.tkx)", {"*.tkx"}}, {"All Files (*.*)", {"*.*"}}}},
      {"Images (*.jpg;*.bmp)|*.jpg; *.bmp|", {{"Images (*.jpg;*.bmp)", {"*.jpg", "*.bmp"}}}},
      // Without the closing bars, and a description whose patterns are missing.
      {"Planes (*.obp)|*.obp|Broken", {{"Planes (*.obp)", {"*.obp"}}}},
      // An empty description ends the list.
      {"A (*.a)|*.a||B (*.b)|*.b||", {{"A (*.a)", {"*.a"}}}},
      {"Empty|;;|Text (*.txt)|*.txt", {{"Text (*.txt)", {"*.txt"}}}},
      {"", {}},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.text);
    const auto filters = FileFiltersFromText(row.text);
    // The loop indexes both lists by the size of one, so a difference has to end the test here.
    ASSERT_EQ(filters.size(), row.filters.size());
    for (std::size_t i = 0; i < filters.size(); ++i) {
      EXPECT_EQ(filters[i].description, row.filters[i].description);
      EXPECT_EQ(filters[i].patterns, row.filters[i].patterns);
    }
  }
}

TEST(Prompts, ButtonSetsOfferTheirAnswersAndADismissal) {
  const struct {
    MessageButtons buttons;
    std::vector<MessageAnswer> answers;
    // What closing the box without a choice means: Cancel where the set has it, otherwise No, Ok
    // or Abort.
    MessageAnswer dismissed;
  } cases[] = {
      {MessageButtons::Ok, {MessageAnswer::Ok}, MessageAnswer::Ok},
      {MessageButtons::OkCancel, {MessageAnswer::Ok, MessageAnswer::Cancel}, MessageAnswer::Cancel},
      {MessageButtons::YesNo, {MessageAnswer::Yes, MessageAnswer::No}, MessageAnswer::No},
      {MessageButtons::YesNoCancel, {MessageAnswer::Yes, MessageAnswer::No, MessageAnswer::Cancel}, MessageAnswer::Cancel},
      {MessageButtons::RetryCancel, {MessageAnswer::Retry, MessageAnswer::Cancel}, MessageAnswer::Cancel},
      {MessageButtons::AbortRetryIgnore, {MessageAnswer::Abort, MessageAnswer::Retry, MessageAnswer::Ignore},
       MessageAnswer::Abort},
  };
  for (const auto& row : cases) {
    // A failure names its row by the number of the enum value.
    SCOPED_TRACE(static_cast<int>(row.buttons));
    EXPECT_EQ(AnswersOf(row.buttons), row.answers);
    EXPECT_EQ(DismissAnswer(row.buttons), row.dismissed);
  }
}

}  // namespace
}  // namespace teskra::platform
