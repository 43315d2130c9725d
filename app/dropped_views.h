#pragma once

#include <memory>

#include <QMetaObject>
#include <QObject>

class CViewLayout;
class QEvent;
class QWidget;

// The page of a view kind that its child frame has dropped, with the layout
// object of a 3D kind, kept whole until no code that may still reach them
// runs: the context menu the view opened, the command that dropped it and
// the dialog that command showed, the focus change or the press that led to
// it. The frame has hidden and disabled the page by then, so nothing is
// painted or handled in it meanwhile.
//
// Qt's own deferred deletion waits only for the handler that asked for it:
// one asked for inside a nested event loop (a view's QMenu::exec, a modal
// dialog) runs as soon as that loop turns again, under the code that opened
// the loop. The deletion is therefore asked for once the thread is back in
// its outermost event loop (or in a progress window's pump there, which Qt's
// rule then covers).
class CDroppedViews : public QObject {
 public:
  // The page stays a child of the frame's stack, which must outlive this.
  CDroppedViews(QWidget* page, std::unique_ptr<CViewLayout> layout);
  ~CDroppedViews() override;
  CDroppedViews(const CDroppedViews&) = delete;
  CDroppedViews& operator=(const CDroppedViews&) = delete;

  // Deletes this, and with it the page and the layout, once it is safe.
  void FreeLater();

  // The loop level of the program's own event loop: 1 from the moment main
  // enters it. Events driven without a loop, as tests drive them, run at 0.
  static void SetOutermostLoopLevel(int level);

 protected:
  bool event(QEvent* event) override;

 private:
  static bool InNestedLoop();
  void WaitForOutermostLoop();
  void StopWaiting();

  QWidget* m_page;
  std::unique_ptr<CViewLayout> m_layout;
  QMetaObject::Connection m_awake;
  QMetaObject::Connection m_about_to_block;
};
