#pragma once

#include <string>

#include "widgets/command_target.h"

class CEntity;
class CMouseAction;
class CPrintItem;
class CTeskraDoc;
class IMainFrame;
class QWidget;

// The base of every view of a document: the 2D views, the report and each
// pane of the 3D layouts. A mix-in beside the view's own Qt widget (a 3D
// pane is a QOpenGLWidget, a 2D view a QWidget):
//
//   class CPlanesView : public QWidget, public CMasterView {
//    public:
//     CPlanesView(CTeskraDoc& doc, IMainFrame* frame, QWidget* parent)
//         : QWidget(parent) { SetViewKind(kViewStereonet); Bind(&doc, frame); }
//     QWidget* GetWidget() override { return this; }
//     void OnUpdate(CMasterView* sender, const CEntity* hint) override { update(); }
//   };
//
// It gives the frames and the main frame what they rely on: the view kind
// and its title, one entry for the prompt line and the mouse
// (OnInputEvent), the document and main frame it works with, the update
// and activation calls, and the command target that the router asks first.
// The document and the main frame are borrowed, never freed by the view.
class CMasterView : public ICommandTarget {
 public:
  CMasterView() = default;
  ~CMasterView() override = default;
  CMasterView(const CMasterView&) = delete;
  CMasterView& operator=(const CMasterView&) = delete;

  // The view's own widget, which owns the view.
  virtual QWidget* GetWidget() = 0;

  // -- Kind and title
  // Stores the kind and takes its title (empty for a code that is no kind).
  void SetViewKind(int kind);
  int GetViewKind() const { return m_view_kind; }
  std::string GetTitle() const { return m_title; }

  // -- Document and main frame
  void Bind(CTeskraDoc* document, IMainFrame* main_frame);
  CTeskraDoc* GetDocument() const { return m_document; }
  IMainFrame* GetMainFrame() const { return m_main_frame; }
  // Document and main frame set and the first update done: only then may
  // the view touch them outside the calls of its frame.
  bool IsReady() const { return m_document != nullptr && m_main_frame != nullptr && m_first_update_done; }

  // -- What frames, the main frame and the prompt line call
  // An input event (301-303, 400-405); false lets the caller do its default.
  virtual bool OnInputEvent(int code, int key_flags, int x, int y);
  // Ends the view's interactive command.
  virtual void CancelCommand() {}
  // Ends a drag or a grab of the mouse as the button's release would end
  // it, for when something else takes over (a command, a modal window, the
  // window's close, an undo): what the drag changed stays, the mouse goes
  // back to where the user clicks, and the held button drags nothing more
  // until it is pressed again. Nothing while the view has no mouse work.
  virtual void EndMouseWork() {}
  // The first call puts the title into the widget's caption (unless the kind
  // is 110 or the title empty), marks the first update done and answers
  // true; every later call does nothing and answers false.
  virtual bool ApplyInitialTitle();
  // Once, when the frame first shows the view: the caption, then a first
  // update.
  virtual void OnInitialUpdate();
  // The document changed; `sender` is the view that caused it (or null),
  // `hint` the entity that changed (or null: anything may have).
  virtual void OnUpdate(CMasterView* sender, const CEntity* hint);
  virtual void ZoomExtents() {}
  // A mouse or prompt-line record for the 3D view's interaction modes.
  virtual bool DispatchMouseAction(CMouseAction& action);
  // The printable part of the view; null while it has none.
  virtual CPrintItem* GetPrintItem() { return nullptr; }
  // The wedge whose information goes beside the printed view when the view
  // shows one chosen wedge (the end support designer); -1 otherwise.
  virtual int GetPrintedWedgeSlot() const { return -1; }
  // The view gained (`activate`) or lost the activation of its frame.
  virtual void OnActivateView(bool activate, CMasterView* activated, CMasterView* deactivated);

  // -- ICommandTarget: a view without commands of its own says no to all
  bool OnCommand(int id) override;
  bool OnUpdateCommand(CCmdUi& ui) override;

 private:
  int m_view_kind = 110;
  std::string m_title;
  bool m_first_update_done = false;
  CTeskraDoc* m_document = nullptr;
  IMainFrame* m_main_frame = nullptr;
};
