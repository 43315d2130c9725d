/*
 * Turns the outcome of a desktop hand-over into an error box, by giving the shell a report that it
 * calls with the outcome.
 */
#include "platform/page_hand_over.h"

#include "platform/prompts.h"

namespace teskra::platform {

void ShowHandOverError(Prompts& prompts, const std::string& text) {
  MessageRequest request;
  request.text = text;
  request.icon = MessageIcon::Error;
  prompts.ShowMessage(request);
}

StartReport TellWhenHandOverFails(Prompts& prompts, HandOverNotice notice) {
  // The report can run after this function has returned, so it owns the notice; the prompts are
  // only referred to.
  return [&prompts, notice = std::move(notice)](const StartOutcome& outcome) {
    if (const std::optional<std::string> text = HandOverOutcomeMessage(notice, outcome))
      ShowHandOverError(prompts, *text);
  };
}

void HandOverPage(Shell& shell, Prompts& prompts, const std::string& url, const std::string& what) {
  shell.OpenUrl(url, TellWhenHandOverFails(prompts, {"Showing " + what + " " + url}));
}

}  // namespace teskra::platform
