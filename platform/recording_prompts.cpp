#include "platform/recording_prompts.h"

#include <algorithm>

namespace teskra::platform {

void RecordingPrompts::AnswerMessage(MessageAnswer answer) { messages_.push_back(answer); }

void RecordingPrompts::AnswerFile(std::optional<std::string> path) { files_.push_back(std::move(path)); }

void RecordingPrompts::AnswerFolder(std::optional<std::string> path) { folders_.push_back(std::move(path)); }

MessageAnswer RecordingPrompts::ShowMessage(const MessageRequest& request) {
  PromptRecord record;
  record.message = request;
  records_.push_back(std::move(record));
  const auto offered = AnswersOf(request.buttons);
  if (messages_.empty() || std::find(offered.begin(), offered.end(), messages_.front()) == offered.end()) {
    ++unscripted_count_;
    return DismissAnswer(request.buttons);
  }
  const MessageAnswer answer = messages_.front();
  messages_.pop_front();
  return answer;
}

std::optional<std::string> RecordingPrompts::NextPath(std::deque<std::optional<std::string>>& queue) {
  if (queue.empty()) {
    ++unscripted_count_;
    return std::nullopt;
  }
  auto path = std::move(queue.front());
  queue.pop_front();
  return path;
}

std::optional<std::string> RecordingPrompts::PromptOpenFile(const FilePromptRequest& request) {
  records_.push_back({PromptRecord::Kind::OpenFile, {}, request, {}});
  return NextPath(files_);
}

std::optional<std::string> RecordingPrompts::PromptSaveFile(const FilePromptRequest& request) {
  records_.push_back({PromptRecord::Kind::SaveFile, {}, request, {}});
  return NextPath(files_);
}

std::optional<std::string> RecordingPrompts::PickFolder(const FolderPromptRequest& request) {
  records_.push_back({PromptRecord::Kind::Folder, {}, {}, request});
  return NextPath(folders_);
}

std::vector<std::string> RecordingPrompts::MessageTexts() const {
  std::vector<std::string> texts;
  for (const auto& record : records_) {
    if (record.kind == PromptRecord::Kind::Message) texts.push_back(record.message.text);
  }
  return texts;
}

}  // namespace teskra::platform
