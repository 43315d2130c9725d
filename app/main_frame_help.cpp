// Help pages of the main window and of every dialog.

#include <QUrl>

#include "app/help_topics.h"
#include "app/main_frame.h"

void CMainFrame::WinHelp(int help_id) {
  if (m_help_folder.empty() || !std::filesystem::is_directory(m_help_folder)) {
    ShowMessage(kHelpNotInstalledMessage);
    return;
  }
  const CHelpPage chosen = ChooseHelpPage(m_help_folder, help_id);
  if (chosen.missing) ShowMessage(MissingHelpTopicMessage(help_id));
  m_open_url(QUrl::fromLocalFile(QString::fromStdString(chosen.page.string())));
}
