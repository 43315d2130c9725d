#include "platform/prompts.h"

#include <algorithm>

namespace teskra::platform {

std::vector<MessageAnswer> AnswersOf(MessageButtons buttons) {
  using A = MessageAnswer;
  switch (buttons) {
    case MessageButtons::Ok: return {A::Ok};
    case MessageButtons::OkCancel: return {A::Ok, A::Cancel};
    case MessageButtons::YesNo: return {A::Yes, A::No};
    case MessageButtons::YesNoCancel: return {A::Yes, A::No, A::Cancel};
    case MessageButtons::RetryCancel: return {A::Retry, A::Cancel};
    case MessageButtons::AbortRetryIgnore: break;
  }
  return {A::Abort, A::Retry, A::Ignore};
}

MessageAnswer DismissAnswer(MessageButtons buttons) {
  const auto answers = AnswersOf(buttons);
  for (const MessageAnswer preferred : {MessageAnswer::Cancel, MessageAnswer::No}) {
    if (std::find(answers.begin(), answers.end(), preferred) != answers.end()) return preferred;
  }
  return answers.front();
}

}  // namespace teskra::platform
