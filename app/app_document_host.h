#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/document_progress.h"
#include "document/document_host.h"
#include "widgets/open_documents.h"

class CTeskraDoc;

// The documents of the running program and what they ask of the windows
// around them. One host serves every open document, and tells the commands
// and the side bar how many are open.
class CAppDocumentHost : public IDocumentHost, public IOpenDocuments {
 public:
  explicit CAppDocumentHost(teskra::platform::Prompts& prompts);
  ~CAppDocumentHost() override;
  CAppDocumentHost(const CAppDocumentHost&) = delete;
  CAppDocumentHost& operator=(const CAppDocumentHost&) = delete;

  // -- Documents
  // A new, empty document owned by the host (not yet opened or created).
  CTeskraDoc& AddDocument();
  void CloseDocument(CTeskraDoc& document);
  const std::vector<std::unique_ptr<CTeskraDoc>>& GetDocuments() const { return m_documents; }

  // -- IOpenDocuments
  int GetOpenDocumentCount() const override { return static_cast<int>(m_documents.size()); }

  // -- IDocumentHost
  void UpdateAllViews(const CTeskraDoc& document, const CEntity* hint) override;
  void RefreshSideBar(const CTeskraDoc& document) override;
  void UpdateFrameTitles(const CTeskraDoc& document) override;
  void ZoomExtents(const CTeskraDoc& document) override;
  bool HasViewOfKind(const CTeskraDoc& document, int view_kind) const override;
  void RedrawOpenGLViews(const CTeskraDoc& document) override;
  void RefreshViewFrames(const CTeskraDoc& document) override;
  void EndInteractiveCommand() override;
  void CloseRollups() override;
  void UpdateModelessDialogs(const CTeskraDoc& document) override;
  void SetPrompt(const std::string& text) override;
  void FocusPrompt() override;
  void BeginWaitCursor() override;
  void EndWaitCursor() override;
  bool& ElevationWaterWarned() override { return m_elevation_water_warned; }
  bool& GravityStressWarned() override { return m_gravity_stress_warned; }
  teskra::platform::Prompts& GetPrompts() override { return m_prompts; }
  bool ShowWarningDialog(const std::string& message, int help_id) override;
  void BeginProgress(const std::string& caption, int steps) override;
  bool StepProgress(int step) override;
  void SetProgressText(const std::string& text) override;
  void EndProgress() override;
  bool HasDeveloperFeatures() const override;
  std::string GetProgramFolder() const override;
  std::string GetVersionText() const override;

 private:
  teskra::platform::Prompts& m_prompts;
  std::vector<std::unique_ptr<CTeskraDoc>> m_documents;
  bool m_elevation_water_warned = false;
  bool m_gravity_stress_warned = false;
  CDocumentProgress m_progress;
};
