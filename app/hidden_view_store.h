#pragma once

#include <memory>
#include <vector>

class CAppDocumentHost;
class CMasterView;
class CTeskraDoc;
class CViewLayout;
class QStackedWidget;
class QWidget;

// Every view and 3D layout that one child frame has made, by kind, each kind
// at most once. Each lives on its own page of the frame's stack for its whole
// life: a parked kind is a page the stack does not show, with its views
// taken out of the document's list so they get no updates. Nothing is ever
// reparented, so OpenGL panes keep their contexts.
class CHiddenViewStore {
 public:
  CHiddenViewStore(QStackedWidget& stack, CAppDocumentHost& host, CTeskraDoc& document);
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
  // Destroys the kinds' views and layouts (their views leave the document first).
  void Destroy(const std::vector<int>& kinds);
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
  void DestroyEntry(Entry& entry);

  QStackedWidget& m_stack;
  CAppDocumentHost& m_host;
  CTeskraDoc& m_document;
  std::vector<Entry> m_entries;
};
