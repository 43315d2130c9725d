/*
 * Keeps one record for each open document, holding the document itself, its frames, its attached
 * views and its recovery timer, and carries out requests by looking that record up. What concerns
 * the main window is passed on to m_main_frame; while that is null, such a request does nothing or
 * gets a default. A document ends in CloseDocument, reached directly or from RemoveFrame when its
 * last frame goes, and the record's closing flag keeps the two from running into each other. Calls
 * into views and frames can change the lists, so the loops that make them run over copies.
 */
#include "app/app_document_host.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QWidget>

#include "app/program_folder.h"
#include "app/universal_frame.h"
#include "app/version_strings.h"
#include "document/teskra_doc.h"
#include "model/view_kinds.h"
#include "platform/prompts.h"
#include "widgets/main_frame_interface.h"
#include "widgets/master_view.h"

namespace {

// A template so that one search serves both the const and the plain Find. Documents are matched by
// address, not by content.
template <typename Records>
auto FindRecord(Records& records, const CTeskraDoc& document) {
  return std::find_if(records.begin(), records.end(),
                      [&document](const auto& record) { return record.document.get() == &document; });
}

}  // namespace

// The prompts are kept by reference and must outlive the host.
CAppDocumentHost::CAppDocumentHost(teskra::platform::Prompts& prompts) : m_prompts(prompts) {}

// Closes the newest document first, by the same path as any other close, and each pass removes one
// record. A main frame that is still set gets called from here, so it must be alive as long as
// documents are open.
CAppDocumentHost::~CAppDocumentHost() {
  while (!m_records.empty()) CloseDocument(*m_records.back().document);
}

// The pointer leads into m_records and is good only until a document is added or closed. Code that
// calls out to frames or documents has to look the record up again.
CAppDocumentHost::Record* CAppDocumentHost::Find(const CTeskraDoc& document) {
  const auto found = FindRecord(m_records, document);
  return found == m_records.end() ? nullptr : &*found;
}

const CAppDocumentHost::Record* CAppDocumentHost::Find(const CTeskraDoc& document) const {
  const auto found = FindRecord(m_records, document);
  return found == m_records.end() ? nullptr : &*found;
}

// -- Documents

CTeskraDoc& CAppDocumentHost::AddDocument() {
  Record record;
  // The record is not in the list yet, so whatever the document asks of the host during its
  // construction finds no record.
  record.document = std::make_unique<CTeskraDoc>(*this);
  if (m_stress_progress_delay) record.document->SetStressProgressDelay(*m_stress_progress_delay);
  // Moving the record, now or when the vector grows, leaves the document at its address, so
  // references to it hold until CloseDocument erases the record.
  m_records.push_back(std::move(record));
  return *m_records.back().document;
}

// Does nothing for a document the host doesn't hold, or for one already closing, so a call that
// comes back here during the close is harmless.
void CAppDocumentHost::CloseDocument(CTeskraDoc& document) {
  Record* record = Find(document);
  if (record == nullptr || record->closing) return;
  // Must be set before the first frame is deleted. Otherwise RemoveFrame, on finding no frames
  // left, would close the document from inside the loop below and free it while this call still
  // uses it.
  record->closing = true;
  // Each frame takes itself out of the list as it goes.
  while (!Find(document)->frames.empty()) delete Find(document)->frames.back();
  // The record is still in the list, so a size of 1 means that this is the last document. The main
  // frame hears of it while the document still exists.
  if (m_main_frame != nullptr && m_records.size() == 1) m_main_frame->OnLastDocumentClosing();
  document.OnCloseDocument();
  // Frees the document, so the reference is dead from here on. The record is searched for again
  // because the calls above may have moved it.
  m_records.erase(FindRecord(m_records, document));
}

bool CAppDocumentHost::ScheduleRecoverySnapshot(CTeskraDoc& document, int delay_ms) {
  Record* record = Find(document);
  if (record == nullptr) return false;
  if (!record->recovery_timer) {
    record->recovery_timer = std::make_unique<QTimer>();
    record->recovery_timer->setSingleShot(true);
    // Captures the document and not the record, since the record can move within the vector while
    // the timer is waiting.
    QObject::connect(record->recovery_timer.get(), &QTimer::timeout, [&document] { document.WriteRecoverySnapshot(); });
  }
  // The first request sets the time: with a delay of 5000 ms, a second request after 3000 ms
  // leaves the snapshot due at 5000 ms. Once the timer has fired, the next request starts it
  // again.
  if (!record->recovery_timer->isActive()) record->recovery_timer->start(delay_ms);
  return true;
}

// In the order they were added. The host keeps ownership, and a pointer is good until its document
// closes.
std::vector<CTeskraDoc*> CAppDocumentHost::GetDocuments() const {
  std::vector<CTeskraDoc*> documents;
  for (const Record& record : m_records) documents.push_back(record.document.get());
  return documents;
}

// -- Frames and views

void CAppDocumentHost::AddFrame(CTeskraDoc& document, CUniversalFrame* frame) {
  if (Record* record = Find(document)) record->frames.push_back(frame);
}

// Removing the last frame frees the document, so the caller must not use it afterwards unless it
// knows that other frames remain.
void CAppDocumentHost::RemoveFrame(CTeskraDoc& document, CUniversalFrame* frame) {
  Record* record = Find(document);
  if (record == nullptr) return;
  std::erase(record->frames, frame);
  if (record->frames.empty() && !record->closing) CloseDocument(document);
}

bool CAppDocumentHost::CanCloseFrame(CTeskraDoc& document, const CUniversalFrame* frame) {
  const Record* record = Find(document);
  // Once closing has begun the question is over, so the frames deleted by CloseDocument are not
  // held up.
  if (record == nullptr || record->closing) return true;
  // True when no other frame is in the list. With frames A and B, asking for A finds B and A may
  // close unasked; with A alone, the query decides.
  const bool last = std::all_of(record->frames.begin(), record->frames.end(),
                                [frame](const CUniversalFrame* other) { return other == frame; });
  return !last || !m_save_modified || m_save_modified(document);
}

// Returns a copy, so a caller can go through it while frames come and go; an unknown document
// gives an empty list.
std::vector<CUniversalFrame*> CAppDocumentHost::GetFrames(const CTeskraDoc& document) const {
  const Record* record = Find(document);
  return record == nullptr ? std::vector<CUniversalFrame*>{} : record->frames;
}

void CAppDocumentHost::AttachView(CTeskraDoc& document, CMasterView* view) {
  Record* record = Find(document);
  // A view attached twice keeps its first place and gets each update once.
  if (record == nullptr || std::find(record->views.begin(), record->views.end(), view) != record->views.end()) return;
  record->views.push_back(view);
}

void CAppDocumentHost::DetachView(CTeskraDoc& document, CMasterView* view) {
  if (Record* record = Find(document)) std::erase(record->views, view);
}

void CAppDocumentHost::ForgetView(CTeskraDoc& document, CMasterView* view) {
  // Detached first, so an update sent while the main frame lets go of the view no longer reaches
  // it.
  DetachView(document, view);
  if (m_main_frame != nullptr) m_main_frame->ForgetView(*view);
}

std::vector<CMasterView*> CAppDocumentHost::GetViews(const CTeskraDoc& document) const {
  const Record* record = Find(document);
  return record == nullptr ? std::vector<CMasterView*>{} : record->views;
}

void CAppDocumentHost::UpdateAllViews(const CTeskraDoc& document, CMasterView* sender, const CEntity* hint) {
  // A copy: an update may park or destroy views.
  for (CMasterView* view : GetViews(document)) {
    // Read afresh before each call. If views A, B and C are attached and A's update detaches C, B
    // is still updated and C is skipped. A view attached during the pass is not in the outer copy
    // and gets nothing from it.
    const std::vector<CMasterView*> current = GetViews(document);
    if (view != sender && std::find(current.begin(), current.end(), view) != current.end()) {
      view->OnUpdate(sender, hint);
    }
  }
}

// -- IDocumentHost

void CAppDocumentHost::UpdateAllViews(const CTeskraDoc& document, const CEntity* hint) {
  // A null sender matches no attached view, so none is left out.
  UpdateAllViews(document, nullptr, hint);
}

// Every pane is marked, then each window's update is delivered at once, so
// one pass paints all marked panes before this returns (repainting the panes
// one at a time now and then left one of them unpainted).
void CAppDocumentHost::RedrawOpenGLViews(const CTeskraDoc& document) {
  std::vector<QWidget*> windows;
  for (CMasterView* view : GetViews(document)) {
    if (!Is3DViewKind(view->GetViewKind())) continue;
    QWidget* pane = view->GetWidget();
    pane->update();
    // Several panes can share one top-level window, which is listed once so that its update is
    // delivered once.
    if (std::find(windows.begin(), windows.end(), pane->window()) == windows.end()) windows.push_back(pane->window());
  }
  for (QWidget* window : windows) QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

void CAppDocumentHost::RefreshViewFrames(const CTeskraDoc& document) {
  // The frames are collected first and told afterwards, so dropping views can't disturb the
  // search. Going by views sets the order: if the first view is shown in frame B and the second in
  // frame A, B comes first even if A was added earlier.
  std::vector<CUniversalFrame*> frames;
  for (CMasterView* view : GetViews(document)) {
    for (CUniversalFrame* frame : GetFrames(document)) {
      const std::vector<CMasterView*> shown = frame->GetStore().GetViews(frame->GetViewKind());
      const bool holds = std::find(shown.begin(), shown.end(), view) != shown.end();
      if (holds && std::find(frames.begin(), frames.end(), frame) == frames.end()) frames.push_back(frame);
    }
  }
  for (CUniversalFrame* frame : frames) frame->DropUnavailableViews();
}

void CAppDocumentHost::RefreshSideBar(const CTeskraDoc& document) {
  // The document comes in const, but the main frame takes one it may change; the record supplies
  // that pointer. The modeless dialogs and display options below do the same.
  Record* record = Find(document);
  if (m_main_frame != nullptr && record != nullptr) m_main_frame->RefreshSideBar(record->document.get());
}

void CAppDocumentHost::UpdateFrameTitles(const CTeskraDoc& document) {
  for (CUniversalFrame* frame : GetFrames(document)) frame->UpdateFrameTitle();
}

void CAppDocumentHost::ZoomExtents(const CTeskraDoc& document) {
  for (CMasterView* view : GetViews(document)) view->ZoomExtents();
}

std::optional<int> CAppDocumentHost::GetInitialDataTipMode() const {
  // An empty result tells the caller that there was no main frame to ask, which no mode number
  // could do.
  if (m_main_frame == nullptr) return std::nullopt;
  return m_main_frame->GetInitialDataTipMode();
}

CDxfReadSettings CAppDocumentHost::GetDxfReadSettings() const {
  if (m_main_frame == nullptr) return {};
  return m_main_frame->GetDxfReadSettings();
}

bool CAppDocumentHost::HasViewOfKind(const CTeskraDoc& document, int view_kind) const {
  const std::vector<CMasterView*> views = GetViews(document);
  return std::any_of(views.begin(), views.end(),
                     [view_kind](const CMasterView* view) { return view->GetViewKind() == view_kind; });
}

void CAppDocumentHost::EndInteractiveCommand() {
  if (m_main_frame != nullptr) m_main_frame->EndInteractiveCommand();
}

// A drag's end may record a step, which updates views or parks them; a
// view that has gone meanwhile is passed over.
void CAppDocumentHost::EndMouseWork() {
  std::vector<CMasterView*> views;
  for (const Record& record : m_records) views.insert(views.end(), record.views.begin(), record.views.end());
  for (CMasterView* view : views) {
    // Compares only the pointer's value and doesn't touch the view, so the test also works for a
    // view that has been freed.
    const bool attached = std::any_of(m_records.begin(), m_records.end(), [view](const Record& record) {
      return std::find(record.views.begin(), record.views.end(), view) != record.views.end();
    });
    if (attached) view->EndMouseWork();
  }
}

void CAppDocumentHost::CloseRollups() {
  if (m_main_frame != nullptr) m_main_frame->CloseRollups();
}

void CAppDocumentHost::UpdateModelessDialogs(const CTeskraDoc& document) {
  Record* record = Find(document);
  if (m_main_frame != nullptr && record != nullptr) m_main_frame->UpdateModelessDialogs(*record->document);
}

void CAppDocumentHost::OnDisplayOptionsChanged(const CTeskraDoc& document) {
  Record* record = Find(document);
  if (m_main_frame != nullptr && record != nullptr) m_main_frame->OnDisplayOptionsChanged(*record->document);
}

void CAppDocumentHost::SendMainFrameCommand(int id) {
  if (m_main_frame != nullptr) m_main_frame->RouteCommand(id);
}

void CAppDocumentHost::SetPrompt(const std::string& text) {
  if (m_main_frame != nullptr) m_main_frame->SetPrompt(text);
}

void CAppDocumentHost::FocusPrompt() {
  if (m_main_frame != nullptr) m_main_frame->FocusPrompt();
}

bool& CAppDocumentHost::ElevationWaterWarned() {
  // The caller reads and sets the flag through the reference. The host's own flag serves until a
  // main frame is set, and its value is not carried over then.
  return m_main_frame != nullptr ? m_main_frame->ElevationWaterWarned() : m_elevation_water_warned;
}

bool& CAppDocumentHost::GravityStressWarned() {
  return m_main_frame != nullptr ? m_main_frame->GravityStressWarned() : m_gravity_stress_warned;
}

// Qt stacks override cursors: each end takes away its own begin's cursor.
void CAppDocumentHost::BeginWaitCursor() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
void CAppDocumentHost::EndWaitCursor() { QGuiApplication::restoreOverrideCursor(); }

bool CAppDocumentHost::ShowWarningDialog(const std::string& message, int help_id) {
  return ShowDocumentWarning(message, help_id, QApplication::activeWindow());
}

// One m_progress serves all documents, so a run of Begin, steps and End belongs to one task at a
// time. StepProgress hands Step's answer back to the caller.
void CAppDocumentHost::BeginProgress(const std::string& caption, int steps) { m_progress.Begin(caption, steps); }
bool CAppDocumentHost::StepProgress(int step) { return m_progress.Step(step); }
void CAppDocumentHost::SetProgressText(const std::string& text) { m_progress.SetText(text); }
void CAppDocumentHost::EndProgress() { m_progress.End(); }

std::string CAppDocumentHost::GetProgramFolder() const {
  // A folder given to SetProgramFolder wins; otherwise the data folder is worked out from the
  // executable's place.
  if (!m_program_folder.empty()) return m_program_folder;
  return DataFolderBeside(QCoreApplication::applicationDirPath().toStdString());
}

std::string CAppDocumentHost::GetProgramFileFolder() const {
  // Stays the executable's own folder even when SetProgramFolder has replaced the data folder.
  return QCoreApplication::applicationDirPath().toStdString();
}

// The version stored with models never carries the pre-release mark.
std::string CAppDocumentHost::GetVersionText() const { return GetVersionString(false); }
