#pragma once

#include <QMdiSubWindow>

#include "app/hidden_view_store.h"
#include "widgets/view_frame.h"

class CAppDocumentHost;
class CTeskraDoc;
class CViewKindRegistry;
class IMainFrame;
class QStackedWidget;

// The child frame of every document window. It shows one view kind at a
// time and switches to another in place: the views of the kind it leaves
// are parked (taken out of the document's list, their page hidden) and come
// back when the frame returns to that kind, so each frame makes each kind
// at most once. Its caption and icon follow the kind; it remembers which of
// the two orientation-result views it showed last.
//
// A frame belongs to its document through the host: the host lists it from
// construction to destruction, and closing a document's last frame closes
// the document.
class CUniversalFrame : public QMdiSubWindow, public IViewFrame {
  Q_OBJECT

 public:
  CUniversalFrame(CAppDocumentHost& host, const CViewKindRegistry& kinds, CTeskraDoc& document,
                  IMainFrame* main_frame);
  ~CUniversalFrame() override;

  // Makes the frame's first view: the document's view kind to create, or
  // the opening section (115) for a document created by File > New or one
  // that cannot show the kind. False, with no view made, for a kind that
  // cannot be made.
  bool CreateClient(bool new_document);
  // Switches in place to the document's view kind to create. False when
  // that kind cannot be made; the frame then shows its previous kind again.
  bool SwitchToKind();
  // The kind a request for the orientation results (113, 114) really asks
  // for: the one this frame showed last, then the first the document allows.
  int AdjustRequestedKind(int kind) const;
  // Leaves a kind the document can no longer show and drops the stored
  // views of every such kind: they are gone from the frame at once and
  // deleted once the event being handled has returned.
  void DropUnavailableViews();

  int GetViewKind() const override { return m_view_kind; }
  int GetLastOptimizationKind() const { return m_last_optimization_kind; }
  CTeskraDoc& GetDocument() const { return m_document; }
  CHiddenViewStore& GetStore() { return m_store; }

  CMasterView* GetActiveView() const override { return m_active_view; }
  // Makes the view the frame's active one; each view hears of the change.
  void SetActiveView(CMasterView* view);

  // The caption: the document's title, " - " and the active view's title
  // (when it has one), "*" when the document is modified.
  void UpdateFrameTitle();

  // One child frame took the activation from another: the command of the
  // view that loses it is cancelled when the two show different kinds or
  // documents (or either frame no kind), and the views hear of it.
  static void OnFramesActivated(CUniversalFrame* activated, CUniversalFrame* deactivated, IMainFrame& main_frame);

  // -- ICommandTarget: the frame has no commands of its own
  bool OnCommand(int id) override;
  bool OnUpdateCommand(CCmdUi& ui) override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  // Every way of closing the window ends here (the X, the window menu and
  // its Ctrl+W, the tab's menu, a view's own Close): the document's last
  // window asks to save a modified model and stays when the user cancels
  // or the save fails.
  void closeEvent(QCloseEvent* event) override;
  // A press on the caption acts on the button the pointer last moved over:
  // one where the pointer came to rest before the window came under it (a
  // window tiled or opened under a still pointer) would find none.
  void mousePressEvent(QMouseEvent* event) override;
  // The store has every view it holds watched here: the frame makes the
  // clicked or focused view its active one.
  bool eventFilter(QObject* watched, QEvent* event) override;
  // Tab and Backtab go on through the main window's fields, not round this
  // window's own widgets only.
  bool focusNextPrevChild(bool next) override;

 private:
  bool CreateViewForKind(int kind);
  // The MDI area's current child: the one whose view the commands reach.
  bool IsCurrentFrame() const;
  void ShowKind(int kind);
  void SetIconForKind();
  void LeaveArea();

  CAppDocumentHost& m_host;
  const CViewKindRegistry& m_kinds;
  CTeskraDoc& m_document;
  IMainFrame* m_main_frame;
  QStackedWidget* m_stack;
  CHiddenViewStore m_store;
  int m_view_kind;
  int m_last_optimization_kind;
  CMasterView* m_active_view = nullptr;
  // The main frame was told that the active view is active.
  bool m_view_announced = false;
};
