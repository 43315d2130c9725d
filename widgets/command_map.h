#pragma once

#include <functional>

#include "widgets/command_handlers.h"
#include "widgets/command_target.h"

// The handlers of one command target (a view, a frame, the main window):
//
//   m_commands.On(kIdZoomExtents, [this] { ZoomExtents(); })
//             .OnUpdate(kIdZoomExtents, [this](CCmdUi& ui) { ui.Enable(HasData()); })
//             .OnRange(kIdFirstWedge, kIdLastWedge, [this](int id) { ShowWedge(id); });
//
// and the target answers with them: OnCommand(id) { return m_commands.OnCommand(id); }.
class CCommandMap : public ICommandTarget {
 public:
  CCommandMap& On(int id, std::function<void()> handler) {
    m_handlers.OnRange(id, id, [handler = std::move(handler)](int) { handler(); });
    return *this;
  }
  CCommandMap& OnRange(int first, int last, std::function<void(int id)> handler) {
    m_handlers.OnRange(first, last, std::move(handler));
    return *this;
  }
  CCommandMap& OnUpdate(int id, std::function<void(CCmdUi&)> handler) { return OnUpdateRange(id, id, std::move(handler)); }
  CCommandMap& OnUpdateRange(int first, int last, std::function<void(CCmdUi&)> handler) {
    m_handlers.OnUpdateRange(first, last, std::move(handler));
    return *this;
  }

  bool HasHandler(int id) const { return m_handlers.HasHandler(id); }

  // -- ICommandTarget
  bool OnCommand(int id) override { return m_handlers.Execute(id); }
  bool OnUpdateCommand(CCmdUi& ui) override { return m_handlers.Update(ui); }

 private:
  CCommandHandlers<> m_handlers;
};
