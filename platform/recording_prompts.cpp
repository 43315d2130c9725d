/*
 * Plays the user from a script: tests queue answers, and each prompt records its request first and
 * then looks for an answer. Messages, single files, file lists and folders have separate queues,
 * so order matters only within one kind. Opening and saving a single file draw on the same queue.
 * A prompt without a fitting answer is cancelled or dismissed and counted as unscripted.
 */
#include "platform/recording_prompts.h"

#include <algorithm>

namespace teskra::platform {

void RecordingPrompts::AnswerMessage(MessageAnswer answer) { messages_.push_back({answer, {}}); }

void RecordingPrompts::AnswerMessageWith(std::function<MessageAnswer(const MessageRequest&)> answer) {
  // The Ok is only a filler: ShowMessage uses the function whenever there is one.
  messages_.push_back({MessageAnswer::Ok, std::move(answer)});
}

void RecordingPrompts::AnswerFile(std::optional<std::string> path, std::optional<int> filter_index) {
  files_.push_back({std::move(path), filter_index});
}

void RecordingPrompts::AnswerFiles(std::optional<std::vector<std::string>> paths) {
  file_lists_.push_back(std::move(paths));
}

void RecordingPrompts::AnswerFolder(std::optional<std::string> path) { folders_.push_back(std::move(path)); }

MessageAnswer RecordingPrompts::ShowMessage(const MessageRequest& request) {
  PromptRecord record;
  record.message = request;
  records_.push_back(std::move(record));
  const auto offered = AnswersOf(request.buttons);
  // A fixed answer must be among the buttons offered. A Yes queued for an Ok box is not used and
  // stays at the front, so it also holds back the answers behind it until a box offers Yes.
  const bool scripted = !messages_.empty() && (messages_.front().answer_with ||
                                               std::find(offered.begin(), offered.end(), messages_.front().answer) !=
                                                   offered.end());
  if (!scripted) {
    ++unscripted_count_;
    return DismissAnswer(request.buttons);
  }
  const MessageScript script = std::move(messages_.front());
  // Removed before the function runs, so the function may queue further answers or show another
  // message without meeting its own entry again.
  messages_.pop_front();
  return script.answer_with ? script.answer_with(request) : script.answer;
}

// The outer optional tells whether the script had an entry. For file lists and folders the entry
// is itself an optional, so a scripted cancel comes back as a filled outer and an empty inner one,
// and is not counted as unscripted.
template <typename T>
std::optional<T> RecordingPrompts::Pop(std::deque<T>& queue) {
  if (queue.empty()) {
    ++unscripted_count_;
    return std::nullopt;
  }
  T answer = std::move(queue.front());
  queue.pop_front();
  return answer;
}

std::optional<std::string> RecordingPrompts::PromptOpenFile(const FilePromptRequest& request) {
  records_.push_back({PromptRecord::Kind::OpenFile, {}, request, {}});
  auto answer = Pop(files_);
  return answer ? answer->path : std::nullopt;
}

std::optional<std::vector<std::string>> RecordingPrompts::PromptOpenFiles(const FilePromptRequest& request) {
  records_.push_back({PromptRecord::Kind::OpenFiles, {}, request, {}});
  // Flattens the two levels: no entry and a scripted cancel both reach the caller as nullopt.
  auto paths = Pop(file_lists_).value_or(std::nullopt);
  // A real prompt never reports an empty choice as chosen.
  if (paths && paths->empty()) return std::nullopt;
  return paths;
}

std::optional<SaveFileChoice> RecordingPrompts::PromptSaveFile(const FilePromptRequest& request) {
  records_.push_back({PromptRecord::Kind::SaveFile, {}, request, {}});
  auto answer = Pop(files_);
  if (!answer || !answer->path) return std::nullopt;
  // Without a scripted filter the one the request showed first counts as chosen, as if the user
  // had left it alone.
  return SaveFileChoice{std::move(*answer->path), answer->filter_index.value_or(request.filter_index)};
}

std::optional<std::string> RecordingPrompts::PickFolder(const FolderPromptRequest& request) {
  records_.push_back({PromptRecord::Kind::Folder, {}, {}, request});
  return Pop(folders_).value_or(std::nullopt);
}

std::vector<std::string> RecordingPrompts::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& record : records_) {
    if (record.kind == PromptRecord::Kind::Message) texts.push_back(record.message.text);
  }
  return texts;
}

}  // namespace teskra::platform
