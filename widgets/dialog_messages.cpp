/*
 * Fills in a message request and passes it to the prompts in force at the time of the call.
 */
#include "widgets/dialog_messages.h"

#include "widgets/dialog_environment.h"

void TellUser(const std::string& text, teskra::platform::MessageIcon icon) {
  teskra::platform::MessageRequest request;
  request.text = text;
  request.icon = icon;
  GetDialogPrompts().ShowMessage(request);
}

bool AskUserYesNo(const std::string& text) {
  teskra::platform::MessageRequest request;
  request.text = text;
  request.buttons = teskra::platform::MessageButtons::YesNo;
  request.icon = teskra::platform::MessageIcon::Question;
  // Any answer other than Yes reads as false.
  return GetDialogPrompts().ShowMessage(request) == teskra::platform::MessageAnswer::Yes;
}
