#pragma once

#include <memory>
#include <vector>

#include <QPointer>

#include "app/dropped_views.h"

class CAppDocumentHost;
class CMasterView;
class CTeskraDoc;
class CViewLayout;
class QObject;
class QStackedWidget;
class QWidget;

// Every view and 3D layout that one child frame has made, by kind, each kind
// at most once. Each lives on its own page of the frame's stack for its whole
// life: a parked kind is a page the stack does not show, with its views
// taken out of the document's list so they get no updates. Nothing is ever
// reparented, so OpenGL panes keep their contexts.
//
// A dropped kind leaves the store, the document and the frame's watch at
// once, hidden and disabled, and is freed once the event that dropped it
// has been handled to its end (see CDroppedViews).
class CHiddenViewStore {
 public:
  // `view_watcher` filters the events of every view the store holds.
  CHiddenViewStore(QStackedWidget& stack, CAppDocumentHost& host, CTeskraDoc& document, QObject& view_watcher);
  ~CHiddenViewStore();
  CHiddenViewStore(const CHiddenViewStore&) = delete;
  CHiddenViewStore& operator=(const CHiddenViewStore&) = delete;

  // A new page of the stack for the view or layout of a kind to be made in.
  QWidget* AddPage();
  // Takes a page back when its view could not be made.
  void RemovePage(QWidget* page);

  // The view (111-117) or the layout (118-121) made on the page, with its
  // views attached to the document; a layout's active pane is its initial one.
  void RegisterView(int kind, QWidget* page, CMasterView* view);
  void RegisterLayout(int kind, QWidget* page, std::unique_ptr<CViewLayout> layout);

  bool Has(int kind) const { return Find(kind) != nullptr; }
  // Takes the kind's views out of the document; for a layout it first notes
  // which pane is the frame's active view. False when the kind has none.
  bool Detach(int kind, const CMasterView* frame_active_view);
  // Puts the kind's views back into the document. False when it has none.
  bool Attach(int kind);
  // Shows the kind's page in the stack. False when the kind has none.
  bool Show(int kind);
  // The view the frame makes active for the kind: the layout's noted pane
  // (null when the note is no pane) or the view.
  CMasterView* GetActiveView(int kind) const;
  // The kind's views: the view, or the layout's panes in row order.
  std::vector<CMasterView*> GetViews(int kind) const;
  CViewLayout* GetLayout(int kind) const;
  // The kinds of all layouts, then of all views.
  std::vector<int> GetKinds() const;
  // Drops the kinds: their views leave the document, the frame's watch and
  // every lookup now, and are deleted once nothing handling the current
  // event can reach them any more.
  void Destroy(const std::vector<int>& kinds);
  // Deletes every view and layout now, the dropped ones not yet freed too.
  void DestroyAll();
  // Every layout takes the frame's new client size.
  void ResizeLayouts(int width, int height);

 private:
  struct Entry {
    int kind = 0;
    QWidget* page = nullptr;
    CMasterView* view = nullptr;
    std::unique_ptr<CViewLayout> layout;
    int active_pane = -1;
  };

  const Entry* Find(int kind) const;
  Entry* Find(int kind);
  void Watch(int kind);
  void DropEntry(Entry& entry);
  void DestroyEntry(Entry& entry);

  QStackedWidget& m_stack;
  CAppDocumentHost& m_host;
  CTeskraDoc& m_document;
  QObject& m_view_watcher;
  std::vector<Entry> m_entries;
  // Dropped kinds waiting to be freed; each frees itself when it can.
  std::vector<QPointer<CDroppedViews>> m_dropped;
};
