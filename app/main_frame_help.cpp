// Help pages of the main window and of every dialog.

#include "app/help_topics.h"
#include "app/main_frame.h"
#include "platform/page_hand_over.h"

// A page the desktop does not take (no program to open it) is named in a
// message, when the shell knows: pressing F1 must never leave the user with
// nothing at all.
void CMainFrame::WinHelp(int help_id) {
  if (m_help_folder.empty() || !std::filesystem::is_directory(m_help_folder)) {
    ShowMessage(kHelpNotInstalledMessage);
    return;
  }
  const CHelpPage chosen = ChooseHelpPage(m_help_folder, help_id);
  if (chosen.missing) ShowMessage(MissingHelpTopicMessage(help_id));
  m_shell->OpenUrl(LocalFileUrl(chosen.page),
                   teskra::platform::TellWhenHandOverFails(
                       m_prompts, {"Showing the help page " + chosen.page.filename().string()}));
}
