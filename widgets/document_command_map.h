#pragma once

#include <functional>

#include "widgets/command_handlers.h"

class CTeskraDoc;

// The document's commands: handlers on the document of the active view,
// registered once for all documents by the libraries that bring them
// (through CAppRegistry::DocumentCommands()):
//
//   registry.DocumentCommands()
//       .On(kIdEditUndo, [](CTeskraDoc& doc) { doc.OnEditUndo(); })
//       .OnUpdate(kIdEditUndo, [](CTeskraDoc& doc, CCmdUi& ui) { ui.Enable(doc.GetUndoManager().CanUndo()); });
//
// The router asks them after the active view and before its frame.
class CDocumentCommandMap {
 public:
  CDocumentCommandMap& On(int id, std::function<void(CTeskraDoc&)> handler) {
    m_handlers.OnRange(id, id, [handler = std::move(handler)](CTeskraDoc& document, int) { handler(document); });
    return *this;
  }
  CDocumentCommandMap& OnRange(int first, int last, std::function<void(CTeskraDoc&, int id)> handler) {
    m_handlers.OnRange(first, last, std::move(handler));
    return *this;
  }
  CDocumentCommandMap& OnUpdate(int id, std::function<void(CTeskraDoc&, CCmdUi&)> handler) {
    return OnUpdateRange(id, id, std::move(handler));
  }
  CDocumentCommandMap& OnUpdateRange(int first, int last, std::function<void(CTeskraDoc&, CCmdUi&)> handler) {
    m_handlers.OnUpdateRange(first, last, std::move(handler));
    return *this;
  }

  bool Execute(CTeskraDoc& document, int id) const { return m_handlers.Execute(document, id); }
  bool Update(CTeskraDoc& document, CCmdUi& ui) const { return m_handlers.Update(document, ui); }

 private:
  CCommandHandlers<CTeskraDoc&> m_handlers;
};
