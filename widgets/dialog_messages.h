#pragma once

#include <string>

#include "platform/prompts.h"

// The short messages and questions of the dialogs, shown through the dialog
// prompts (GetDialogPrompts) so tests can answer them.

// A message with an OK button.
void TellUser(const std::string& text,
              teskra::platform::MessageIcon icon = teskra::platform::MessageIcon::None);

// A Yes/No question; true for Yes.
bool AskUserYesNo(const std::string& text);
