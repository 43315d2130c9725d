#include "app/teskra_app.h"

#include <QDir>
#include <QIcon>
#include <QMdiArea>

#include "app/app_commands.h"
#include "app/app_printing.h"
#include "app/build_info.h"
#include "app/developer_tools.h"
#include "app/main_frame.h"
#include "app/mouse_work_ending.h"
#include "app/placeholder_views.h"
#include "app/preferences_command.h"
#include "app/settings_menu_places.h"
#include "app/program_pictures.h"
#include "app/rollup_commands.h"
#include "app/splash_window.h"
#include "app/undo_commands.h"
#include "app/universal_frame.h"
#include "app/window_placement_store.h"
#include "app/update_checker.h"
#include "app/update_commands.h"
#include "app/version_strings.h"
#include "dialogs/combination_analyzer_command.h"
#include "dialogs/tunnel_axis_plot_settings_command.h"
#include "dialogs/user_data_command.h"
#include "dialogs/settings_dialog_commands.h"
#include "document/registry_paths.h"
#include "document/settings_defaults_key.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "foundation/registry/registry_store_access.h"
#include "model/view_kinds.h"
#include "platform/config_folder.h"
#include "platform/file_notices.h"
#include "platform/file_registry_store.h"
#include "platform/prompts.h"
#include "view3d/view3d_registration.h"
#include "views/views_registration.h"

namespace {

constexpr const char* kSnapshotFolder = "StravikTempTeskra3";
constexpr int kMainWindowIconSize = 48;
constexpr const char* kInstanceName = "teskra-3.0";

// A second launch's files as the running program, with its own working
// folder, must read them. Made absolute only, not cleaned: "dir/link/.."
// is the folder above where the link leads, which cleaning the text would
// turn into "dir", another file or none.
QStringList AbsolutePaths(const QStringList& arguments) {
  QStringList paths;
  const QDir here = QDir::current();
  for (const QString& argument : arguments) paths << here.absoluteFilePath(argument);
  return paths;
}

}  // namespace

CTeskraApp::CTeskraApp(teskra::platform::Prompts& prompts) : m_prompts(prompts), m_host(prompts) {}

CTeskraApp::~CTeskraApp() {
  delete m_splash.data();
  if (m_printing) m_printing->EndPrintPreview();
  // The frames go with the main window, and each document with its last
  // frame; documents closing then must not reach the main window.
  m_host.SetMainFrame(nullptr);
  m_main_frame.reset();
  for (CTeskraDoc* document : m_host.GetDocuments()) m_host.CloseDocument(*document);
  // The copies handed to the mail program go with the program, and the undo
  // folders set at the start with it: they are the process's, and a later
  // program in the same process (a test's) starts from none.
  EndUndoRun();
  SetUndoTempFolder("", "");
  SetRecoveryRegistryKey("");
  if (m_store) teskra::platform::SetFileNoticeListener(nullptr);
  if (GetRegistryStore() == m_store.get()) SetRegistryStore(nullptr);
}

bool CTeskraApp::InitInstance(const QStringList& arguments) {
  const CCommandLine command_line = ParseCommandLine(arguments);
  if (command_line.IsPrint() && command_line.files.isEmpty()) {
    ShowCommandLineMessage("No model was named to print.\n\nUsage: teskra --print model.tkx", true);
    m_exit_status = 2;
    return false;
  }
  // A print run prints here and ends: it is no instance that others hand
  // their files to, and it never hands its own over, whose outcome it
  // could not report.
  if (!command_line.IsPrint())
    m_instance_lock = std::make_unique<teskra::platform::SingleInstanceLock>(kInstanceName);
  const bool file_given = !command_line.files.isEmpty();
  // A desktop open while the program runs: the running one opens the files.
  if (!command_line.IsPrint() && !IsFirstInstance() && file_given &&
      CInstanceChannel::HandOver(AbsolutePaths(command_line.files))) {
    m_handed_over = true;
    m_exit_status = 0;
    return false;
  }
  const auto warn = [this](const std::string& message) {
    teskra::platform::MessageRequest request;
    request.text = message;
    request.icon = teskra::platform::MessageIcon::Warning;
    m_prompts.ShowMessage(request);
  };
  m_store = std::make_unique<teskra::platform::FileRegistryStore>(teskra::platform::ConfigFolder(), warn);
  SetRegistryStore(m_store.get());
  teskra::platform::SetFileNoticeListener(warn);
  SetSettingsDefaultsKey(kAppDefaultsRegistryKey);
  m_developer = ReadDeveloperSwitches();
  m_host.SetDeveloperFeatures(m_developer.menu);
  m_host.SetDeveloperFeatureBits(&m_developer.features);
  if (!file_given && IsWelcomeDialogDeclined()) ShowSplash();
  SetUndoTempFolder(kSnapshotFolder, std::string(kAppRegistryKey) + "\\Preferences");
  SetRecoveryRegistryKey(std::string(kAppRegistryKey) + "\\");
  CreateMainFrame();
  CWindowPlacementStore::Show(*m_main_frame);
  if (command_line.IsPrint()) {
    PrintFromCommandLine(command_line.files);
    return false;
  }
  if (IsFirstInstance()) {
    m_channel.Listen([this](const QStringList& files) { m_hand_overs.Add(files); });
  }
  // Recovered documents replace the command line's file in this run. A
  // start beside a running program offers them too: only runs that died
  // leave unlocked run folders, so the running program's models are never
  // among them.
  const bool recovered = RecoverDocuments();
  if (!recovered && !ProcessCommandLine(command_line.files)) return false;
  InitUpdateCheckerAtStartUp(*m_update_checker, "Teskra 3.0");
  if (!file_given) ShowWelcomeDialog();
  return true;
}

void CTeskraApp::CreateMainFrame() {
  // The placeholders first: every library's real views replace them.
  RegisterPlaceholderViews(m_registry);
  RegisterView3D(m_registry);
  RegisterAppCommands(m_registry);
  RegisterPrintCommands(m_registry);
  RegisterRollupCommands(m_registry, m_developer.menu);
  RegisterViewSelectionCommands(m_registry, m_view_selection);
  RegisterUndoCommands(m_registry);
  RegisterSettingsDialogCommands(m_registry);
  // After the menu bar's menus: the views put their items into them.
  RegisterViews(m_registry);
  RegisterUpdateCommands(m_registry);
  RegisterDeveloperFileCommands(m_registry, *m_shell, m_prompts);
  if (m_developer.menu) RegisterDeveloperMenu(m_registry);
  RegisterSettingsCommands(m_registry, MainWindowSettingsPlaces());
  RegisterPreferencesCommand(m_registry);
  RegisterCombinationAnalyzerCommand(m_registry);
  RegisterTunnelAxisPlotSettingsCommand(m_registry);
  RegisterUserDataCommand(m_registry);
  m_update_checker = std::make_unique<CUpdateChecker>(
      CUpdateChecker::Services{m_host, m_clock, m_store.get(), m_prompts, *m_shell}, ConfiguredUpdateHost());
  AddUpdateCommandHandlers(m_commands, *m_update_checker);
  m_main_frame = std::make_unique<CMainFrame>(m_registry, m_prompts);
  m_main_frame->SetShell(*m_shell);
  m_main_frame->setWindowIcon(QIcon(MakeProgramIcon(kMainWindowIconSize)));
  if (m_developer.menu) {
    m_main_frame->SetAppTitle(QString::fromStdString(
        DeveloperTitle(CMainFrame::kTitle, GetVersionString(true), kBuildDate, kBuildTime)));
  }
  m_printing = std::make_unique<CAppPrinting>(m_main_frame.get(), &m_registry.Commands());
  if (m_printing_set_up) m_printing_set_up(*m_printing);
  AddPrintCommandHandlers(m_commands, *m_printing);
  m_printing->SetPreviewPlace([this](CPrintPreview* shown) {
    if (m_main_frame) m_main_frame->SetPrintPreview(shown);
  });
  RegisterCommands();
  m_recent_files.Read();
  m_recent_folders.Read();
  m_main_frame->SetHelpFolder(std::filesystem::path(m_host.GetProgramFolder()) / "WebHelp");
  m_main_frame->GetRouter().SetApplicationTarget(&m_commands);
  m_main_frame->SetDeveloperPromptWords([this](CTeskraDoc* document, const std::string& text) {
    return RunDeveloperPromptCommand(document, text,
                                     {m_prompts, *m_shell, m_main_frame.get(), m_host.GetVersionText(),
                                      [this] { NewDocument(); }});
  });
  m_main_frame->SetFileDropHandler([this](const std::vector<std::string>& files) { OpenFiles(files); });
  m_host.SetMainFrame(m_main_frame.get());
  EndMouseWorkOnTakeOver(m_main_frame->GetRouter(), m_host, *m_main_frame);
  m_view_selection.SetMainFrame(m_main_frame.get());
  m_main_frame->SetCloseQuery([this] { return CloseForExit(); });
  m_host.SetSaveModifiedQuery([this](CTeskraDoc& document) { return SaveModified(document); });
}

bool CTeskraApp::ProcessCommandLine(const QStringList& files) {
  if (files.isEmpty()) return NewDocument() != nullptr;
  return OpenDocumentFile(files.front().toStdString()) != nullptr;
}

void CTeskraApp::OnFilesFromAnotherLaunch(const QStringList& files) {
  if (!m_main_frame) return;
  std::vector<std::string> paths;
  for (const QString& file : files) paths.push_back(file.toStdString());
  if (m_main_frame->isMinimized()) m_main_frame->showNormal();
  m_main_frame->raise();
  m_main_frame->activateWindow();
  OpenFiles(paths);
}

CTeskraDoc& CTeskraApp::AddDocument() {
  CTeskraDoc& document = m_host.AddDocument();
  document.SetViewKindToCreate(m_main_frame->GetInitialViewKind());
  return document;
}

// A model opens over the child windows, never under a print preview.
CTeskraDoc* CTeskraApp::OpenDocumentFile(const std::filesystem::path& path) {
  if (m_printing) m_printing->EndPrintPreview();
  if (path.native().ends_with('/')) {
    m_open_folder = path.string();
    OnFileOpen();
    return nullptr;
  }
  if (CUniversalFrame* frame = FindFrameOf(path)) {
    m_main_frame->GetMdiArea()->setActiveSubWindow(frame);
    return &frame->GetDocument();
  }
  CTeskraDoc* document = OpenModelWindow(path);
  if (document != nullptr) AddToRecentFileList(path);
  return document;
}

CTeskraDoc* CTeskraApp::OpenModelWindow(const std::filesystem::path& path) {
  CTeskraDoc& document = AddDocument();
  if (!document.OnOpenDocument(path)) {
    m_host.CloseDocument(document);
    return nullptr;
  }
  // Reading the model set the kind for windows that lose theirs; its first
  // window shows the preferred kind.
  document.SetViewKindToCreate(m_main_frame->GetInitialViewKind());
  return OpenFrame(document, false) ? &document : nullptr;
}

CTeskraDoc* CTeskraApp::NewDocument() {
  if (m_printing) m_printing->EndPrintPreview();
  CTeskraDoc& document = AddDocument();
  if (!document.OnNewDocument()) {
    m_host.CloseDocument(document);
    return nullptr;
  }
  return OpenFrame(document, true) ? &document : nullptr;
}

bool CTeskraApp::OpenFrame(CTeskraDoc& document, bool new_document) {
  auto* frame = new CUniversalFrame(m_host, m_registry.ViewKinds(), document, m_main_frame.get());
  if (!frame->CreateClient(new_document)) {
    // The document goes with its only frame.
    delete frame;
    return false;
  }
  // Every child window opens maximised, whatever the others' state: one
  // shown at the size it was made with is little more than a caption.
  m_main_frame->GetMdiArea()->addSubWindow(frame);
  frame->showMaximized();
  return true;
}
