#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "widgets/cmd_ui.h"

// Command and update handlers by id or by a range of ids, in the order they
// were added; the first that matches an id handles it. `Context` are the
// arguments every handler receives before the id (none for a view's own map,
// the document for the document commands).
//
// The update rule of every command target: the first update handler decides;
// a command that has a handler but no update handler is enabled; an id with
// neither is not this table's business.
template <typename... Context>
class CCommandHandlers {
 public:
  using RangeHandler = std::function<void(Context..., int id)>;
  using UpdateHandler = std::function<void(Context..., CCmdUi&)>;

  CCommandHandlers& OnRange(int first, int last, RangeHandler handler) {
    m_commands.push_back({first, last, std::move(handler)});
    return *this;
  }
  CCommandHandlers& OnUpdateRange(int first, int last, UpdateHandler handler) {
    m_updates.push_back({first, last, std::move(handler)});
    return *this;
  }

  bool HasHandler(int id) const { return Find(m_commands, id) != nullptr; }

  // False when no handler takes the id.
  bool Execute(Context... context, int id) const {
    const auto* entry = Find(m_commands, id);
    if (entry == nullptr) return false;
    // A copy: the handler may change the table (a view that closes itself).
    const RangeHandler handler = entry->handler;
    handler(context..., id);
    return true;
  }
  // False when the table has no say on the id.
  bool Update(Context... context, CCmdUi& ui) const {
    if (const auto* entry = Find(m_updates, ui.GetId())) {
      const UpdateHandler handler = entry->handler;
      handler(context..., ui);
      return true;
    }
    if (!HasHandler(ui.GetId())) return false;
    ui.Enable(true);
    return true;
  }

 private:
  template <typename Handler>
  struct Entry {
    int first;
    int last;
    Handler handler;
  };

  template <typename Handler>
  static const Entry<Handler>* Find(const std::vector<Entry<Handler>>& entries, int id) {
    const auto found = std::find_if(entries.begin(), entries.end(),
                                    [id](const auto& entry) { return id >= entry.first && id <= entry.last; });
    return found == entries.end() ? nullptr : &*found;
  }

  std::vector<Entry<RangeHandler>> m_commands;
  std::vector<Entry<UpdateHandler>> m_updates;
};
