#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QTimer>

#include "dialogs/document_progress.h"
#include "document/document_host.h"
#include "widgets/open_documents.h"

class CMasterView;
class CTeskraDoc;
class CUniversalFrame;
class IMainFrame;

// The documents of the running program, each with its child frames and the
// views attached to it in the order they were attached, and what the
// documents ask of the windows around them. One host serves every open
// document, and tells the commands and the side bar how many are open. A
// document lives until its last frame closes (or it is closed itself, which
// closes its frames).
class CAppDocumentHost : public IDocumentHost, public IOpenDocuments {
 public:
  explicit CAppDocumentHost(teskra::platform::Prompts& prompts);
  ~CAppDocumentHost() override;
  CAppDocumentHost(const CAppDocumentHost&) = delete;
  CAppDocumentHost& operator=(const CAppDocumentHost&) = delete;

  // Prompt, modes, roll-ups and warned flags go to the main frame once it exists.
  void SetMainFrame(IMainFrame* main_frame) { m_main_frame = main_frame; }
  // The data folder in place of the one beside the program (tests).
  void SetProgramFolder(const std::string& folder) { m_program_folder = folder; }
  // The developer menu is on ("DeveloperMenu"): new models start from the
  // developer's "debug_file.TKX" when there is one.
  void SetDeveloperFeatures(bool on) { m_developer_features = on; }
  // The switches of work in progress, as the application keeps them.
  void SetDeveloperFeatureBits(const int* bits) { m_developer_feature_bits = bits; }
  // How long the stress solutions of the documents added from now on run
  // before their progress windows open, in place of the documents' own
  // delay: a test that must see the window sets 0, whatever the build's speed.
  void SetStressProgressDelay(std::chrono::milliseconds delay) { m_stress_progress_delay = delay; }

  // -- Documents
  // A new, empty document owned by the host (not yet opened or created).
  CTeskraDoc& AddDocument();
  // Closes the document's frames, then the document.
  void CloseDocument(CTeskraDoc& document);
  std::vector<CTeskraDoc*> GetDocuments() const;

  // -- Frames and views of a document
  void AddFrame(CTeskraDoc& document, CUniversalFrame* frame);
  // Without frames left the document closes.
  void RemoveFrame(CTeskraDoc& document, CUniversalFrame* frame);
  // Asked before a document's last window closes, however the user closes
  // it: true when the model may go (saved, or its changes given up). Without
  // a question every window may close.
  void SetSaveModifiedQuery(std::function<bool(CTeskraDoc&)> query) { m_save_modified = std::move(query); }
  // Any window but the document's last may close; the last one asks.
  bool CanCloseFrame(CTeskraDoc& document, const CUniversalFrame* frame);
  std::vector<CUniversalFrame*> GetFrames(const CTeskraDoc& document) const;
  void AttachView(CTeskraDoc& document, CMasterView* view);
  void DetachView(CTeskraDoc& document, CMasterView* view);
  // A view that is to be freed: detached, and given up by the main frame's
  // roll-ups.
  void ForgetView(CTeskraDoc& document, CMasterView* view);
  std::vector<CMasterView*> GetViews(const CTeskraDoc& document) const;
  // Every attached view except the sender gets the update.
  void UpdateAllViews(const CTeskraDoc& document, CMasterView* sender, const CEntity* hint);

  // -- IOpenDocuments
  int GetOpenDocumentCount() const override { return static_cast<int>(m_records.size()); }

  // -- IDocumentHost
  void UpdateAllViews(const CTeskraDoc& document, const CEntity* hint) override;
  void RedrawOpenGLViews(const CTeskraDoc& document) override;
  // Every frame of the document, in the order of its first view, gives up
  // the kinds the document can no longer show.
  void RefreshViewFrames(const CTeskraDoc& document) override;
  void RefreshSideBar(const CTeskraDoc& document) override;
  void UpdateFrameTitles(const CTeskraDoc& document) override;
  void ZoomExtents(const CTeskraDoc& document) override;
  bool HasViewOfKind(const CTeskraDoc& document, int view_kind) const override;
  std::optional<int> GetInitialDataTipMode() const override;
  CDxfReadSettings GetDxfReadSettings() const override;
  void EndInteractiveCommand() override;
  // The drags of every document's views, whichever document asks.
  void EndMouseWork() override;
  void CloseRollups() override;
  void UpdateModelessDialogs(const CTeskraDoc& document) override;
  void OnDisplayOptionsChanged(const CTeskraDoc& document) override;
  void SendMainFrameCommand(int id) override;
  void SetPrompt(const std::string& text) override;
  void FocusPrompt() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  bool& ElevationWaterWarned() override;
  bool& GravityStressWarned() override;
  teskra::platform::Prompts& GetPrompts() override { return m_prompts; }
  bool ShowWarningDialog(const std::string& message, int help_id) override;
  void BeginProgress(const std::string& caption, int steps) override;
  bool StepProgress(int step) override;
  void SetProgressText(const std::string& text) override;
  void EndProgress() override;
  bool HasDeveloperFeatures() const override { return m_developer_features; }
  bool IsDeveloperFeatureOn(int bits) const override {
    return m_developer_feature_bits != nullptr && (*m_developer_feature_bits & bits) == bits;
  }
  std::string GetProgramFolder() const override;
  std::string GetProgramFileFolder() const override;
  std::string GetVersionText() const override;
  // One single-shot timer per document: a request while it runs changes nothing.
  bool ScheduleRecoverySnapshot(CTeskraDoc& document, int delay_ms) override;

 private:
  struct Record {
    std::unique_ptr<CTeskraDoc> document;
    std::vector<CUniversalFrame*> frames;
    std::vector<CMasterView*> views;
    bool closing = false;
    // Goes with the record, so no snapshot is written for a closed document.
    std::unique_ptr<QTimer> recovery_timer;
  };

  Record* Find(const CTeskraDoc& document);
  const Record* Find(const CTeskraDoc& document) const;

  teskra::platform::Prompts& m_prompts;
  IMainFrame* m_main_frame = nullptr;
  std::vector<Record> m_records;
  std::function<bool(CTeskraDoc&)> m_save_modified;
  bool m_elevation_water_warned = false;
  bool m_gravity_stress_warned = false;
  CDocumentProgress m_progress;
  std::string m_program_folder;
  bool m_developer_features = false;
  const int* m_developer_feature_bits = nullptr;
  std::optional<std::chrono::milliseconds> m_stress_progress_delay;
};
