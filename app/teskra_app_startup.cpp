// The steps of start-up that show who the program is: the splash, the
// welcome dialog, and the About box of the Help menu.

#include <QString>

#include "app/build_info.h"
#include "app/main_frame.h"
#include "app/program_pictures.h"
#include "app/splash_window.h"
#include "app/teskra_app.h"
#include "app/version_strings.h"
#include "dialogs/about_dialog.h"
#include "dialogs/welcome_dialog.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr const char* kWelcomeDeclinedValue = "GettingStartedScreen";
constexpr int kGettingStartedMovieTopic = 10064;
constexpr int kGettingStartedTopic = 10063;

}  // namespace

bool CTeskraApp::IsWelcomeDialogDeclined() {
  CRegistryKey key;
  return key.OpenKey(kWarningsRegistryKey, false) && key.ReadBool(kWelcomeDeclinedValue, 0) != 0;
}

void CTeskraApp::ShowSplash() {
  auto* splash = new CSplashWindow(MakeSplashPicture(QString::fromStdString(GetVersionLabel(true, true)),
                                                     QString::fromStdString(GetProgramCopyright())),
                                   CSplashWindow::kStartUpDisplayMs);
  if (!splash->Show()) {
    delete splash;
    return;
  }
  m_splash = splash;
}

void CTeskraApp::ShowWelcomeDialog() {
  if (IsWelcomeDialogDeclined()) return;
  CWelcomeDialog dialog(nullptr, &m_registry.Commands());
  RunModal(dialog);
  if (dialog.GetDoNotShow()) {
    CRegistryKey key;
    if (key.OpenKey(kWarningsRegistryKey, true)) key.WriteBool(kWelcomeDeclinedValue, 1);
  }
  if (dialog.GetWatchMovie()) {
    m_main_frame->WinHelp(kGettingStartedMovieTopic);
  } else if (dialog.GetShowHelpTopic()) {
    m_main_frame->WinHelp(kGettingStartedTopic);
  }
}

void CTeskraApp::OnAppAbout() {
  CAboutDialog about(m_main_frame.get());
  about.SetVersionText(QString::fromStdString(GetVersionLabel(true, true)));
  about.SetBuildText(QString::fromStdString(GetBuildDateTimeString()));
  about.SetCopyrightText(QString::fromStdString(GetProgramCopyright()));
  about.SetIcon(MakeProgramIcon(CAboutDialog::kIconSize));
  about.SetWebAddress(kHomePage);
  about.SetMailAddress(kSupportMail);
  RunModal(about);
}
