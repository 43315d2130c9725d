#include "platform/recording_prompts.h"

#include <gtest/gtest.h>

namespace teskra::platform {
namespace {

TEST(RecordingPrompts, AnswersFromTheScriptAndRecordsEveryRequest) {
  RecordingPrompts prompts;
  prompts.AnswerMessage(MessageAnswer::No);
  prompts.AnswerFile("/models/tunnel.tkx");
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
  ASSERT_EQ(prompts.records().size(), 4u);
  EXPECT_EQ(prompts.records()[0].message.icon, MessageIcon::Warning);
  EXPECT_EQ(prompts.records()[1].kind, PromptRecord::Kind::OpenFile);
  EXPECT_EQ(prompts.records()[1].file.filters.at(0).patterns.at(0), "*.tkx");
  EXPECT_EQ(prompts.records()[2].kind, PromptRecord::Kind::SaveFile);
  EXPECT_EQ(prompts.records()[3].folder.title, "Export to");
  EXPECT_EQ(prompts.MessageTexts(), std::vector<std::string>{"Save changes to Untitled?"});
}

TEST(RecordingPrompts, APromptWithoutAFittingAnswerIsCountedAndDismissed) {
  RecordingPrompts prompts;
  prompts.AnswerMessage(MessageAnswer::Yes);
  // Yes is not a button of an Ok box: the script is wrong, the box is dismissed.
  EXPECT_EQ(prompts.ShowMessage({"Done.", "", MessageButtons::Ok, MessageIcon::Information}), MessageAnswer::Ok);
  EXPECT_EQ(prompts.ShowMessage({"Really?", "", MessageButtons::YesNo, MessageIcon::Question}), MessageAnswer::Yes);
  EXPECT_EQ(prompts.ShowMessage({"Again?", "", MessageButtons::YesNo, MessageIcon::Question}), MessageAnswer::No);
  EXPECT_EQ(prompts.PromptOpenFile({}), std::nullopt);
  EXPECT_EQ(prompts.unscripted_count(), 3);
}

TEST(Prompts, ButtonSetsOfferTheirAnswersAndADismissal) {
  const struct {
    MessageButtons buttons;
    std::vector<MessageAnswer> answers;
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
    SCOPED_TRACE(static_cast<int>(row.buttons));
    EXPECT_EQ(AnswersOf(row.buttons), row.answers);
    EXPECT_EQ(DismissAnswer(row.buttons), row.dismissed);
  }
}

}  // namespace
}  // namespace teskra::platform
