#pragma once
// Prompts for tests: records every request and answers from a script given
// beforehand, one queue per kind of prompt. A prompt with no scripted answer
// left (or a scripted message answer its buttons do not offer) is counted as
// unscripted and answered as if the user dismissed it.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/prompts.h"

namespace teskra::platform {

struct PromptRecord {
  enum class Kind { Message, OpenFile, OpenFiles, SaveFile, Folder };
  Kind kind = Kind::Message;
  MessageRequest message;     // Message
  FilePromptRequest file;     // OpenFile, OpenFiles, SaveFile
  FolderPromptRequest folder; // Folder
};

class RecordingPrompts : public Prompts {
 public:
  // -- Script
  void AnswerMessage(MessageAnswer answer);
  // The next message answered by a function called while the program waits
  // on it: for a test that shows the real message box, or acts on the
  // program, at that moment.
  void AnswerMessageWith(std::function<MessageAnswer(const MessageRequest&)> answer);
  // Open and save prompts, nullopt cancels. A save prompt answers with the
  // filter given, or else with the one it opened with.
  void AnswerFile(std::optional<std::string> path, std::optional<int> filter_index = std::nullopt);
  void AnswerFiles(std::optional<std::vector<std::string>> paths);  // multi-select open prompts
  void AnswerFolder(std::optional<std::string> path);  // nullopt cancels

  // -- Prompts
  MessageAnswer ShowMessage(const MessageRequest& request) override;
  std::optional<std::string> PromptOpenFile(const FilePromptRequest& request) override;
  std::optional<std::vector<std::string>> PromptOpenFiles(const FilePromptRequest& request) override;
  std::optional<SaveFileChoice> PromptSaveFile(const FilePromptRequest& request) override;
  std::optional<std::string> PickFolder(const FolderPromptRequest& request) override;

  // -- What happened
  const std::vector<PromptRecord>& records() const { return records_; }
  std::vector<std::string> MessageTexts() const;
  int unscripted_count() const { return unscripted_count_; }
  bool AllAnswersUsed() const {
    return messages_.empty() && files_.empty() && file_lists_.empty() && folders_.empty();
  }

 private:
  struct FileAnswer {
    std::optional<std::string> path;
    std::optional<int> filter_index;
  };

  // The next scripted answer; an empty queue counts as unscripted.
  template <typename T>
  std::optional<T> Pop(std::deque<T>& queue);

  // A scripted answer, or the function that gives it.
  struct MessageScript {
    MessageAnswer answer = MessageAnswer::Ok;
    std::function<MessageAnswer(const MessageRequest&)> answer_with;
  };
  std::deque<MessageScript> messages_;
  std::deque<FileAnswer> files_;
  std::deque<std::optional<std::vector<std::string>>> file_lists_;
  std::deque<std::optional<std::string>> folders_;
  std::vector<PromptRecord> records_;
  int unscripted_count_ = 0;
};

}  // namespace teskra::platform
