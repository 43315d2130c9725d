#pragma once

#include <functional>
#include <memory>
#include <string>

#include "app/app_document_host.h"
#include "platform/recording_prompts.h"
#include "widgets/app_registry.h"

class CMainFrame;
class CTeskraDoc;
class CUniversalFrame;

// The program's main window on an example model with a window of the view
// kind open, as a user sees it after opening the example. `views` registers
// the real views wanted in place of the placeholders.
struct BenchProgram {
  BenchProgram(const std::string& example, int view_kind, const std::function<void(CAppRegistry&)>& views);
  ~BenchProgram();
  BenchProgram(const BenchProgram&) = delete;
  BenchProgram& operator=(const BenchProgram&) = delete;

  teskra::platform::RecordingPrompts prompts;
  CAppDocumentHost host{prompts};
  CAppRegistry registry;
  std::unique_ptr<CMainFrame> main;
  CTeskraDoc* document = nullptr;
  CUniversalFrame* frame = nullptr;
  bool opened = false;
};
