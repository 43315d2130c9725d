#include <QAction>
#include <QMdiArea>

#include "app/app_commands.h"
#include "app/build_info.h"
#include "app/mail_sender.h"
#include "app/main_frame.h"
#include "app/teskra_app.h"
#include "app/universal_frame.h"
#include "app/update_checker.h"
#include "app/version_strings.h"
#include "dialogs/technical_support_dialog.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "foundation/registry/registry_key.h"
#include "platform/page_hand_over.h"
#include "platform/path_without_dots.h"
#include "platform/prompts.h"
#include "widgets/cmd_ui.h"
#include "widgets/dialog_environment.h"
#include "widgets/model_open_hold.h"

namespace fs = std::filesystem;
using teskra::platform::MessageAnswer;
using teskra::platform::MessageButtons;

namespace {

constexpr const char* kOpenFolderValue = "OpenFileDir";
constexpr int kDosFilterIndex = 1;

}  // namespace

void CTeskraApp::RegisterCommands() {
  m_update_checker->SetUpdateHistoryAddress(kUpdateHistoryPage);
  m_commands.On(kIdFileNew, [this] { NewDocument(); })
      .On(kIdFileOpen, [this] { OnFileOpen(); })
      .On(kIdExampleFolder, [this] { OnExampleFolder(); })
      .On(kIdAppExit, [this] {
        m_main_frame->close();
      })
      .On(kIdAppAbout, [this] { OnAppAbout(); })
      .On(kIdTechnicalSupport,
          [this] {
            CTechnicalSupportDialog dialog(m_main_frame.get());
            dialog.SetProgramName("Teskra");
            dialog.SetVersionText(GetVersionLabel(true, true));
            dialog.SetBuildDate(kBuildDate);
            dialog.SetShell(*m_shell);
            RunModal(dialog);
          })
      .On(kIdHomePage,
          [this] {
            teskra::platform::HandOverPage(*m_shell, m_prompts, kHomePage, "the home page");
          })
      .OnUpdate(kIdHomePage, [](CCmdUi& ui) { ui.Enable(*kHomePage != '\0'); })
      .On(kIdUpdateHistory,
          [this] {
            teskra::platform::HandOverPage(*m_shell, m_prompts, kUpdateHistoryPage, "the update history");
          })
      .OnUpdate(kIdUpdateHistory, [](CCmdUi& ui) { ui.Enable(*kUpdateHistoryPage != '\0'); });
  for (const auto& [id, bits] : {std::pair{kIdDeveloperWorkStation, kDeveloperWorkStationBit},
                                 std::pair{kIdDeveloperAll, kDeveloperAllBit}}) {
    m_commands
        .On(id,
            [this, bits] {
              m_developer.features ^= bits;
              WriteDeveloperFeatures(m_developer.features);
            })
        .OnUpdate(id, [this, bits](CCmdUi& ui) {
          ui.Enable();
          ui.SetCheck(IsDeveloperFeatureOn(bits) ? 1 : 0);
        });
  }
  RegisterRecentListCommands(m_recent_files);
  RegisterRecentListCommands(m_recent_folders);
  // The document commands act on the current window's document and are grey
  // without one.
  const auto on_document = [this](int id, std::function<void(CTeskraDoc&)> action) {
    m_commands
        .On(id,
            [this, action] {
              if (CTeskraDoc* document = GetActiveDocument()) action(*document);
            })
        .OnUpdate(id, [this](CCmdUi& ui) { ui.Enable(GetActiveDocument() != nullptr); });
  };
  on_document(kIdFileClose, [this](CTeskraDoc& document) { CloseDocumentAsking(document); });
  on_document(kIdFileSave, [this](CTeskraDoc& document) { DoSave(document, false); });
  on_document(kIdFileSaveAs, [this](CTeskraDoc& document) { DoSave(document, true); });
  on_document(kIdFileSendMail, [this](CTeskraDoc& document) {
    m_main_frame->EndInteractiveCommand();
    CMailSender(*m_shell, m_prompts).Send(document);
  });
}

void CTeskraApp::RegisterRecentListCommands(CRecentList& list) {
  const int first = list.FirstCommand();
  const int last = first + CRecentList::kCapacity - 1;
  m_commands
      .OnRange(first, last,
               [this, &list](int id) { OpenRecentEntry(list, id - list.FirstCommand()); })
      .OnUpdateRange(first, last, [this, &list](CCmdUi& ui) {
        // The first place says "(None)" while the list is empty; the places
        // beyond the entries are hidden.
        const std::size_t index = ui.GetId() - list.FirstCommand();
        const std::size_t count = list.Entries().size();
        if (QAction* action = m_registry.Commands().GetAction(ui.GetId())) {
          const bool visible = index < count || index == 0;
          if (action->isVisible() != visible) action->setVisible(visible);
        }
        ui.SetText(index < count ? QString::fromStdString(list.MenuText(index)) : QString("(None)"));
        ui.Enable(index < count);
      });
}

// A file that no longer opens (gone, moved, unreadable) leaves the file list
// once its message was shown, so that it is not offered again. A folder stays
// offered: the Open prompt then starts where the desktop puts it.
void CTeskraApp::OpenRecentEntry(CRecentList& list, std::size_t index) {
  if (index >= list.Entries().size()) return;
  // A copy: opening reorders the list.
  const std::string entry = list.Entries()[index];
  if (OpenDocumentFile(entry) != nullptr || &list != &m_recent_files) return;
  list.Remove(entry);
  list.Write();
}

void CTeskraApp::AddToRecentFileList(const fs::path& path) {
  if (m_opening_recovered) return;
  // The path as the user named it, links kept, as the window title names it.
  const std::string shown = RecentPathOf(path.string());
  m_recent_files.Add(shown);
  m_recent_folders.Add(RecentFolderOf(shown));
  m_recent_files.Write();
  m_recent_folders.Write();
}

CTeskraDoc* CTeskraApp::GetActiveDocument() const {
  if (!m_main_frame) return nullptr;
  auto* frame = dynamic_cast<CUniversalFrame*>(m_main_frame->GetMdiArea()->currentSubWindow());
  return frame != nullptr ? &frame->GetDocument() : nullptr;
}

CUniversalFrame* CTeskraApp::FindFrameOf(const fs::path& path, const CTeskraDoc* except) const {
  std::error_code error;
  const fs::path wanted = fs::weakly_canonical(path, error);
  for (CTeskraDoc* document : const_cast<CAppDocumentHost&>(m_host).GetDocuments()) {
    if (document == except || document->GetPathName().empty()) continue;
    if (fs::weakly_canonical(document->GetPathName(), error) != wanted) continue;
    const std::vector<CUniversalFrame*> frames = m_host.GetFrames(*document);
    if (!frames.empty()) return frames.front();
  }
  return nullptr;
}

std::string CTeskraApp::StoredOpenFolder() const {
  CRegistryKey key;
  if (key.OpenKey(kAppRegistryKey, false)) {
    std::string folder = key.ReadString(kOpenFolderValue, "");
    if (!folder.empty()) return folder;
  }
  return (fs::path(m_host.GetProgramFolder()) / "Examples").string();
}

void CTeskraApp::OnFileOpen() {
  if (m_open_folder.empty()) m_open_folder = StoredOpenFolder();
  teskra::platform::FilePromptRequest request;
  request.title = "Open";
  request.folder = m_open_folder;
  request.filters = {{"Teskra Files (*.tkx)", {"*.tkx"}}};
  request.default_extension = CTeskraDoc::kModelExtension;
  const std::optional<std::vector<std::string>> files = m_prompts.PromptOpenFiles(request);
  if (!files || files->empty() || !OpenFiles(*files)) return;
  // The folder of the chosen files decides where the next run's first Open
  // starts: the folder of the file opened, as the system found it, so that
  // no ".." stored after a link leads elsewhere once read as text.
  CRegistryKey key;
  if (key.OpenKey(kAppRegistryKey, true)) {
    key.WriteString(kOpenFolderValue, teskra::platform::PathWithoutDots(files->front()).parent_path().string());
  }
}

bool CTeskraApp::OpenFiles(const std::vector<std::string>& files) {
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (OpenDocumentFile(files[i]) != nullptr || i + 1 == files.size()) continue;
    teskra::platform::MessageRequest question;
    question.text = "Continue opening files?";
    question.buttons = MessageButtons::YesNo;
    question.icon = teskra::platform::MessageIcon::Question;
    if (m_prompts.ShowMessage(question) != MessageAnswer::Yes) return false;
  }
  return true;
}

void CTeskraApp::OnExampleFolder() {
  m_open_folder = (fs::path(m_host.GetProgramFolder()) / "Examples").string();
  OnFileOpen();
}

bool CTeskraApp::DoSave(CTeskraDoc& document, bool save_as) {
  fs::path path = save_as ? fs::path() : document.GetPathName();
  if (!path.empty() && document.IsFileChangedElsewhere()) {
    switch (AskToSaveOverChangedFile(path)) {
      case MessageAnswer::Yes: return DoSave(document, true);
      case MessageAnswer::No: break;
      default: return false;
    }
  }
  if (path.empty()) {
    teskra::platform::FilePromptRequest request;
    request.title = "Save As";
    if (!document.GetPathName().empty()) request.folder = document.GetPathName().parent_path().string();
    request.file_name = document.GetTitle();
    request.filters = {{"Teskra Files (*.tkx)", {"*.tkx"}}, {"Teskra 2.3 for DOS (*.tkx)", {"*.tkx"}}};
    request.default_extension = CTeskraDoc::kModelExtension;
    const std::optional<teskra::platform::SaveFileChoice> choice = m_prompts.PromptSaveFile(request);
    if (!choice || SaveRefusedAsOpenElsewhere(document, choice->path)) return false;
    if (choice->filter_index == kDosFilterIndex) return document.ExportDosFile(choice->path);
    path = choice->path;
  }
  if (!document.OnSaveDocument(path)) return false;
  AddToRecentFileList(path);
  m_host.UpdateFrameTitles(document);
  return true;
}

// A second start beside a busy program, or an editor, may have written the
// model's file since this program read or wrote it: as editors do, the save
// asks before it overwrites what the other program wrote. Yes is Save As.
MessageAnswer CTeskraApp::AskToSaveOverChangedFile(const fs::path& path) {
  teskra::platform::MessageRequest question;
  question.text = "The file \"" + path.string() +
                  "\" has been changed by another program since this model was opened or last saved.\n\n"
                  "Save As saves the model under another name and leaves that file as it is. Overwrite replaces "
                  "what the other program wrote with this model.";
  question.buttons = MessageButtons::YesNoCancel;
  question.button_texts = {"Save &As...", "&Overwrite", "Cancel"};
  question.icon = teskra::platform::MessageIcon::Warning;
  return m_prompts.ShowMessage(question);
}

// Two windows must never hold different models of one file, each saving
// over the other's: a file open in another model's window is no place to
// save (whichever format), whatever name the user reached it by.
bool CTeskraApp::SaveRefusedAsOpenElsewhere(const CTeskraDoc& document, const fs::path& path) {
  const CUniversalFrame* frame = FindFrameOf(path, &document);
  if (frame == nullptr) return false;
  teskra::platform::MessageRequest message;
  message.text = "Cannot save to \"" + path.string() + "\": it is the file of the model open in the window \"" +
                 frame->windowTitle().toStdString() + "\". Close that window first, or save under another name.";
  message.icon = teskra::platform::MessageIcon::Warning;
  m_prompts.ShowMessage(message);
  return true;
}

// A window closed by its caption, a key or the desktop reaches the question
// without a routed command: typing the side bar still holds goes in first.
bool CTeskraApp::SaveModified(CTeskraDoc& document) {
  if (m_main_frame) m_main_frame->GetRouter().BeforeCommand();
  if (!document.IsModified()) return true;
  teskra::platform::MessageRequest question;
  question.text = "Save changes to " + document.GetTitle() + "?";
  question.buttons = MessageButtons::YesNoCancel;
  question.icon = teskra::platform::MessageIcon::Question;
  const MessageAnswer answer = m_prompts.ShowMessage(question);
  if (answer == MessageAnswer::Cancel) return false;
  return answer != MessageAnswer::Yes || DoSave(document, false);
}

bool CTeskraApp::CloseDocumentAsking(CTeskraDoc& document) {
  if (!SaveModified(document)) return false;
  m_host.CloseDocument(document);
  return true;
}

// Every answer is in before the first window closes: a user who cancels at
// the third model must find the first two where they left them.
bool CTeskraApp::CloseAllDocuments() {
  const std::vector<CTeskraDoc*> documents = m_host.GetDocuments();
  for (CTeskraDoc* document : documents) {
    if (!SaveModified(*document)) return false;
  }
  for (CTeskraDoc* document : documents) m_host.CloseDocument(*document);
  return true;
}

bool CTeskraApp::CloseForExit() {
  // Nothing opens behind the questions; whatever came meanwhile opens once
  // this hold has gone.
  const CModelOpenHold questions;
  if (!CloseAllDocuments()) return false;
  // A start answered before this point has its model kept here; every later
  // one opens its model in a program of its own.
  m_channel.SetDeclining(true);
  m_channel.SettleAnswered();
  if (m_hand_overs.Waiting() == 0 && m_channel.Undelivered() == 0) return true;
  m_channel.SetDeclining(false);
  return false;
}
