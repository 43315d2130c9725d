#pragma once
// The print dialog and the printer set-up, as the program asks for them. The
// Qt backend shows the toolkit's dialogs on the application's printer;
// RecordingPrintPrompts answers from a script in tests.

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace teskra::platform {

struct PrintRequest {
  int min_page = 1;
  // 0 while the count is not known: a text that pages itself counts its
  // pages once printing begins, and the range then applies to what there is.
  int max_page = 0;
  // No printer is installed: the job goes to a PDF file.
  bool to_file_only = false;
};

struct PrintChoice {
  int from_page = 0;  // 0 and 0: every page
  int to_page = 0;
  // The PDF file to write; empty: the printer chosen.
  std::string output_file;
};

class PrintPrompts {
 public:
  virtual ~PrintPrompts() = default;
  // nullopt when the user cancelled.
  virtual std::optional<PrintChoice> PromptPrint(const PrintRequest& request) = 0;
  // Paper and orientation of the printer; false when cancelled.
  virtual bool PromptPrinterSetup() = 0;
};

// Answers from a script, one queue per prompt; a prompt with no answer left
// is cancelled and counted.
class RecordingPrintPrompts : public PrintPrompts {
 public:
  void AnswerPrint(std::optional<PrintChoice> choice) { m_print_answers.push_back(std::move(choice)); }
  // `change` runs as the user's choices in the set-up (it may be empty);
  // `confirmed` is the button that ends it.
  void AnswerPrinterSetup(bool confirmed, std::function<void()> change = {}) {
    m_setup_answers.push_back({confirmed, std::move(change)});
  }

  std::optional<PrintChoice> PromptPrint(const PrintRequest& request) override;
  bool PromptPrinterSetup() override;

  const std::vector<PrintRequest>& PrintRequests() const { return m_print_requests; }
  int SetupCount() const { return m_setup_count; }
  int UnscriptedCount() const { return m_unscripted; }

 private:
  struct SetupAnswer {
    bool confirmed;
    std::function<void()> change;
  };
  std::deque<std::optional<PrintChoice>> m_print_answers;
  std::deque<SetupAnswer> m_setup_answers;
  std::vector<PrintRequest> m_print_requests;
  int m_setup_count = 0;
  int m_unscripted = 0;
};

}  // namespace teskra::platform
