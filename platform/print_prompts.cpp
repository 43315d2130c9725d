/*
 * Records each call, then takes the next answer from the front of that prompt's queue. A scripted
 * nullopt is a cancel like an empty queue, but does not count as unscripted.
 */
#include "platform/print_prompts.h"

namespace teskra::platform {

std::optional<PrintChoice> RecordingPrintPrompts::PromptPrint(const PrintRequest& request) {
  m_print_requests.push_back(request);
  if (m_print_answers.empty()) {
    ++m_unscripted;
    return std::nullopt;
  }
  std::optional<PrintChoice> answer = std::move(m_print_answers.front());
  m_print_answers.pop_front();
  return answer;
}

bool RecordingPrintPrompts::PromptPrinterSetup() {
  ++m_setup_count;
  if (m_setup_answers.empty()) {
    ++m_unscripted;
    return false;
  }
  SetupAnswer answer = std::move(m_setup_answers.front());
  m_setup_answers.pop_front();
  // Runs even when the answer is not confirmed, and before the caller learns the result.
  if (answer.change) answer.change();
  return answer.confirmed;
}

}  // namespace teskra::platform
