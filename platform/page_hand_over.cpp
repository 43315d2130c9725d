#include "platform/page_hand_over.h"

#include "platform/desktop_program_message.h"
#include "platform/prompts.h"
#include "platform/shell.h"

namespace teskra::platform {

void TellHandOverFailed(Prompts& prompts, const std::string& purpose) {
  MessageRequest request;
  request.text = HandOverFailedMessage(purpose);
  request.icon = MessageIcon::Error;
  prompts.ShowMessage(request);
}

bool HandOverPage(Shell& shell, Prompts& prompts, const std::string& url, const std::string& what) {
  if (shell.OpenUrl(url)) return true;
  TellHandOverFailed(prompts, "Showing " + what + " " + url);
  return false;
}

}  // namespace teskra::platform
