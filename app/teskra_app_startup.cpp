// The steps of start-up that show who the program is (the splash, the
// welcome dialog, and the About box of the Help menu) and the recovery of a
// run that did not end cleanly.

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
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "platform/prompts.h"
#include "foundation/registry/registry_key.h"
#include "widgets/dialog_environment.h"

namespace {

constexpr const char* kWelcomeDeclinedValue = "GettingStartedScreen";
constexpr int kGettingStartedMovieTopic = 10064;
constexpr int kGettingStartedTopic = 10063;
// The run folders tell a run that died from one that still runs, so any
// start, beside a running program too, offers what the dead runs left; the
// question says so, since another window of the program may be open.
constexpr const char* kRecoverQuestion =
    "Previous instance of Teskra did not terminate correctly. Do you wish to recover unsaved file(s) you have been "
    "working on?\n\nNOTE: If you select No, you will not be able to recover these files at a later time"
    "\n\nOnly the files of a Teskra that has ended are offered; a Teskra that is still running keeps its own.";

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
  CAboutDialog about(*m_shell, m_main_frame.get());
  about.SetVersionText(QString::fromStdString(GetVersionLabel(true, true)));
  about.SetBuildText(QString::fromStdString(GetBuildDateTimeString()));
  about.SetCopyrightText(QString::fromStdString(GetProgramCopyright()));
  about.SetIcon(MakeProgramIcon(CAboutDialog::kIconSize));
  about.SetWebAddress(kHomePage);
  RunModal(about);
}

bool CTeskraApp::RecoverDocuments() {
  const std::vector<CRecoveryFile> files = ReadRecoveryFiles();
  if (files.empty()) return false;
  teskra::platform::MessageRequest question;
  question.text = kRecoverQuestion;
  question.buttons = teskra::platform::MessageButtons::YesNo;
  question.icon = teskra::platform::MessageIcon::Question;
  if (m_prompts.ShowMessage(question) != teskra::platform::MessageAnswer::Yes) {
    DropAllRecoveryFiles();
    return false;
  }
  bool any = false;
  for (const CRecoveryFile& file : files) {
    if (OpenRecoveredDocument(file) == nullptr) continue;
    DropRecoveryFile(file.path);
    any = true;
  }
  return any;
}

CTeskraDoc* CTeskraApp::OpenRecoveredDocument(const CRecoveryFile& file) {
  CTeskraDoc& document = AddDocument();
  m_opening_recovered = true;
  const bool read = document.OnOpenDocument(WithExtension(file.path, CTeskraDoc::kModelExtension), true);
  m_opening_recovered = false;
  if (!read) {
    m_host.CloseDocument(document);
    return nullptr;
  }
  document.SetViewKindToCreate(m_main_frame->GetInitialViewKind());
  if (!OpenFrame(document, false)) return nullptr;
  document.MarkAsRecovered(file.title);
  return &document;
}
