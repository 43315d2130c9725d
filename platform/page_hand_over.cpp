#include "platform/page_hand_over.h"

#include "platform/desktop_program_message.h"
#include "platform/prompts.h"
#include "platform/shell.h"

namespace teskra::platform {

bool HandOverPage(Shell& shell, Prompts& prompts, const std::string& url, const std::string& purpose) {
  if (shell.OpenUrl(url)) return true;
  MessageRequest request;
  request.text = HandOverFailedMessage(purpose);
  request.icon = MessageIcon::Error;
  prompts.ShowMessage(request);
  return false;
}

}  // namespace teskra::platform
