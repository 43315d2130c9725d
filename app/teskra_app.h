#pragma once

#include <filesystem>
#include <functional>
#include <memory>

#include <QPointer>
#include <QStringList>

#include "app/app_document_host.h"
#include "app/command_line.h"
#include "app/developer_tools.h"
#include "app/hand_over_queue.h"
#include "app/instance_channel.h"
#include "app/recent_list.h"
#include "app/splash_window.h"
#include "app/view_selection.h"
#include "platform/clock.h"
#include "platform/prompts.h"
#include "platform/single_instance_lock.h"
#include "platform_qt/qt_shell.h"
#include "widgets/command_map.h"
#include "widgets/app_registry.h"
#include "widgets/print_job.h"

class CAppPrinting;
class CMainFrame;
class CUpdateChecker;
class CTeskraDoc;
class CUniversalFrame;
struct CRecoveryFile;
namespace teskra::platform {
class Prompts;
class RegistryStore;
}  // namespace teskra::platform

// The one application object: the user's settings store, the documents and
// the main window, for the whole run.
class CTeskraApp {
 public:
  explicit CTeskraApp(teskra::platform::Prompts& prompts);
  ~CTeskraApp();
  CTeskraApp(const CTeskraApp&) = delete;
  CTeskraApp& operator=(const CTeskraApp&) = delete;

  // Start-up with the command line's arguments after the program name: the
  // model files to open, or none for a new model; with "--print" (or "/p")
  // the models print and the run ends. False when the program is to end:
  // the first model could not be opened (the document has said why),
  // another instance of the program took the files (HandedOver), or a
  // print run is over; ExitStatus then says how it went.
  bool InitInstance(const QStringList& arguments);
  // This launch gave its files to the program already running for the user.
  bool HandedOver() const { return m_handed_over; }
  // Where later launches hand their files to this one.
  const CInstanceChannel& GetInstanceChannel() const { return m_channel; }
  // Their files that wait for a computation or a print to end.
  const CHandOverQueue& GetHandOvers() const { return m_hand_overs; }
  // The process's exit status once InitInstance returned false: 0 when the
  // files were handed over or printed, 1 when a model could not be opened
  // or printed, 2 for a print request that names no model.
  int ExitStatus() const { return m_exit_status; }
  // This is the one instance of the program for the user (the others offer
  // no recovery and hand their files over).
  bool IsFirstInstance() const { return m_instance_lock && m_instance_lock->IsFirstInstance(); }

  // A document for the file in a window of its own; null when it cannot be
  // read. A file that is open already has its window activated; a path
  // ending in "/" is a folder, in which the Open prompt then runs.
  CTeskraDoc* OpenDocumentFile(const std::filesystem::path& path);
  CTeskraDoc* NewDocument();

  CMainFrame* GetMainFrame() const { return m_main_frame.get(); }
  CAppDocumentHost& GetDocumentHost() { return m_host; }
  CAppRegistry& GetRegistry() { return m_registry; }
  // The update check; start-up calls InitUpdateCheckerAtStartUp with it.
  CUpdateChecker& GetUpdateChecker() { return *m_update_checker; }
  // The last stop of every command's route.
  CCommandMap& GetCommands() { return m_commands; }
  CViewSelection& GetViewSelection() { return m_view_selection; }
  // The printer, the print manager and the print dialogs, once the main
  // window exists.
  CAppPrinting* GetPrinting() const { return m_printing.get(); }
  // The splash while it is on the screen; null once it went or when none came.
  CSplashWindow* GetSplash() const { return m_splash.data(); }

  // What hands pages, files, folders and mails to the desktop and starts
  // programs: the desktop's own unless a test gives one, set before
  // InitInstance, that outlives the application.
  void SetShell(teskra::platform::Shell& shell) { m_shell = &shell; }
  // The desktop's shell, which watches the programs it started.
  CQtShell& GetDesktopShell() { return m_desktop_shell; }
  // Runs on the printing as soon as start-up made it (a test's PDF printer
  // and scripted print dialogs); set before InitInstance.
  void SetPrintingSetUp(std::function<void(CAppPrinting&)> set_up) { m_printing_set_up = std::move(set_up); }

  // -- Start-up
  // The splash comes when the user declined the welcome dialog, which ends
  // start-up otherwise; a start with a file shows neither.
  void ShowSplash();
  // The welcome dialog unless declined; its tick declines it for good, and
  // its buttons open the Getting Started movie or topic.
  void ShowWelcomeDialog();
  // Offers to reopen the unsaved documents of a run that did not end
  // cleanly; true when at least one came back. No drops them for good; one
  // that cannot be opened is offered again at the next start.
  bool RecoverDocuments();
  // -- Developer switches
  // Every given bit of work in progress is shown.
  bool IsDeveloperFeatureOn(int bits) const { return (m_developer.features & bits) == bits; }
  bool HasDeveloperMenu() const { return m_developer.menu; }
  // -- Help menu
  void OnAppAbout();

  // -- File commands
  void OnFileOpen();
  // Opens the files one after another as Open does: after a failure with
  // more to come, "Continue opening files?"; false when the user said No.
  bool OpenFiles(const std::vector<std::string>& files);
  void OnExampleFolder();
  // "Save changes to <title>?" for a modified document; Yes saves it. False
  // when the user cancelled or the save failed: the document must stay.
  bool SaveModified(CTeskraDoc& document);
  // Asks to save a modified document first; false when the user cancelled
  // or the save failed, and the document stays.
  bool CloseDocumentAsking(CTeskraDoc& document);
  // Saves under the document's path, or asks for one when it has none or
  // `save_as`; the DOS filter exports without changing the document.
  bool DoSave(CTeskraDoc& document, bool save_as);
  // Asks about every modified document in turn, then closes them all; a
  // Cancel at any question, or a save that fails, closes none (the saves
  // already made stay made) and answers false.
  bool CloseAllDocuments();
  // Exit, or the main window's close: CloseAllDocuments, and true when the
  // program may end. A second start's model handed over while the questions
  // are up waits for their end: a Cancel opens it at once; otherwise the
  // documents close and the program stays for it (false). Once the program
  // ends, later starts get no answer and start beside it.
  bool CloseForExit();

  // -- Recent lists
  // The file and its folder go to the top of the recent lists, except while
  // recovered documents open.
  void AddToRecentFileList(const std::filesystem::path& path);
  const CRecentList& GetRecentFiles() const { return m_recent_files; }
  const CRecentList& GetRecentFolders() const { return m_recent_folders; }

 private:
  // Save As (Yes), overwrite (No) or Cancel for a file changed since it was read.
  teskra::platform::MessageAnswer AskToSaveOverChangedFile(const std::filesystem::path& path);
  // A document whose view kind to create starts at the preference "InitialView".
  CTeskraDoc& AddDocument();
  // The document of a recovery snapshot, titled "<name> (Recovered)".
  CTeskraDoc* OpenRecoveredDocument(const CRecoveryFile& file);
  // Files of a second launch, once m_hand_overs lets them open; the window
  // comes to the front for them.
  void OnFilesFromAnotherLaunch(const QStringList& files);
  // Opens the command line's model, or a new one without.
  bool ProcessCommandLine(const QStringList& files);
  // -- Printing from the command line (command_line_print.cpp)
  // Prints the first view of each model in turn, each in a window of its
  // own that closes afterwards; stops at the first model that cannot be
  // opened or printed, having said why. Sets the exit status.
  void PrintFromCommandLine(const QStringList& files);
  PrintJobResult PrintFirstView(CTeskraDoc& document);
  // The model in a window of its own, or null when it cannot be read; an
  // open window on it is not looked for and the recent lists stay as they are.
  CTeskraDoc* OpenModelWindow(const std::filesystem::path& path);
  void ShowCommandLineMessage(const std::string& text, bool warning);
  // Every library's commands and views, then the main window and its services.
  void CreateMainFrame();
  // A frame on the document's view kind to create (the opening section for
  // a new document), maximised unless the active window is not; false, with
  // the document closed when it has no other window, when it cannot be made.
  bool OpenFrame(CTeskraDoc& document, bool new_document);
  void RegisterCommands();
  // "GettingStartedScreen": the user ticked "Do not show" in the welcome dialog.
  static bool IsWelcomeDialogDeclined();
  void RegisterRecentListCommands(CRecentList& list);
  void OpenRecentEntry(CRecentList& list, std::size_t index);
  // The document of the MDI area's current window; null when there is none.
  CTeskraDoc* GetActiveDocument() const;
  // A window on the model of the file the system names by `path`, skipping
  // the windows of `except`; null when none.
  CUniversalFrame* FindFrameOf(const std::filesystem::path& path, const CTeskraDoc* except = nullptr) const;
  // True, having said so, when `path` is the file of a model open in a
  // window other than the document's own.
  bool SaveRefusedAsOpenElsewhere(const CTeskraDoc& document, const std::filesystem::path& path);
  // "OpenFileDir", or the example folder when it was never stored.
  std::string StoredOpenFolder() const;

  teskra::platform::Prompts& m_prompts;
  std::unique_ptr<teskra::platform::RegistryStore> m_store;
  CAppDocumentHost m_host;
  CAppRegistry m_registry;
  teskra::platform::SystemClock m_clock;
  // Before everything that hands over: a report may come until it goes.
  CQtShell m_desktop_shell;
  teskra::platform::Shell* m_shell = &m_desktop_shell;
  std::unique_ptr<CUpdateChecker> m_update_checker;
  CCommandMap m_commands;  // the application's own commands
  CViewSelection m_view_selection{m_host, [this](CTeskraDoc& document) { return OpenFrame(document, false); }};
  std::unique_ptr<CMainFrame> m_main_frame;
  // After the main window, so it goes first: its panel lives in the window.
  std::unique_ptr<CAppPrinting> m_printing;
  // Where the Open prompt starts; loaded at the first Open of the run.
  std::string m_open_folder;
  CRecentList m_recent_files{57616, "Recent File List", "File"};
  CRecentList m_recent_folders{44051, "Recent Folders", "Folder"};
  bool m_opening_recovered = false;
  QPointer<CSplashWindow> m_splash;
  std::unique_ptr<teskra::platform::SingleInstanceLock> m_instance_lock;
  CInstanceChannel m_channel;
  CHandOverQueue m_hand_overs{[this](const QStringList& files) { OnFilesFromAnotherLaunch(files); }};
  bool m_handed_over = false;
  int m_exit_status = 1;
  CDeveloperSwitches m_developer;
  std::function<void(CAppPrinting&)> m_printing_set_up;
};
