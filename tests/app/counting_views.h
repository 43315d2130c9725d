/*
 * Fills a registry with views and layouts that do little beyond tallying, by view kind, what is
 * made, destroyed and sent to them. A test keeps one CViewCounts and passes it to
 * RegisterCountingViews, whose factories hand the same object by reference to each view they
 * build. Plain views count directly, while layouts build a grid of OpenGL panes that count through
 * the same base class. The counts must therefore outlive both the views and the registered
 * factories.
 */
#pragma once

#include <map>
#include <vector>

#include <QGridLayout>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QWidget>

#include "model/view_kinds.h"
#include "widgets/app_registry.h"
#include "widgets/master_view.h"
#include "widgets/mouse_action.h"
#include "widgets/view_layout.h"

// What the views of a test made, received and lost, by view kind.
struct CViewCounts {
  // Only ever rises, while `alive` also falls on destruction: made 3 and alive 1 means two views
  // of that kind are gone.
  std::map<int, int> made;
  std::map<int, int> alive;
  std::map<int, int> updates;
  std::map<int, int> initial_updates;
  std::map<int, int> cancelled;
  std::map<int, int> gl_initialisations;
  std::map<int, int> paints;
  // The input events and mouse records each kind received, by code.
  std::map<int, std::vector<int>> inputs;
  std::map<int, std::vector<int>> mouse_actions;
  // The 2D views answer the input events with this.
  bool handle_inputs = true;
};

// A view that counts what reaches it, on a plain widget (a 2D view) or an
// OpenGL widget (a 3D pane).
template <typename Widget>
class CCountedView : public Widget, public CMasterView {
 public:
  CCountedView(int kind, const CViewContext& context, CViewCounts& counts, QWidget* parent)
      : Widget(parent), m_counts(counts) {
    // Set first, because the handlers and the destructor look up their counter through
    // GetViewKind().
    SetViewKind(kind);
    Bind(&context.document, context.main_frame);
    this->setFocusPolicy(Qt::StrongFocus);
    ++m_counts.made[kind];
    ++m_counts.alive[kind];
  }
  // The CMasterView part is destroyed after this body, so the kind can still be read here.
  ~CCountedView() override { --m_counts.alive[GetViewKind()]; }
  QWidget* GetWidget() override { return this; }
  void OnInitialUpdate() override {
    ++m_counts.initial_updates[GetViewKind()];
    CMasterView::OnInitialUpdate();
  }
  void OnUpdate(CMasterView* sender, const CEntity* hint) override {
    ++m_counts.updates[GetViewKind()];
    CMasterView::OnUpdate(sender, hint);
  }
  void CancelCommand() override { ++m_counts.cancelled[GetViewKind()]; }
  bool OnInputEvent(int code, int, int, int) override {
    // Recorded before the answer is given, so an event the view declines is listed too.
    m_counts.inputs[GetViewKind()].push_back(code);
    return m_counts.handle_inputs;
  }
  bool DispatchMouseAction(CMouseAction& action) override {
    m_counts.mouse_actions[GetViewKind()].push_back(action.GetCode());
    return true;
  }

 protected:
  CViewCounts& m_counts;
};

using CCountingView = CCountedView<QWidget>;

// A pane of a 3D layout that clears to a blue grey.
class CCountingPane : public CCountedView<QOpenGLWidget> {
 public:
  // Made without a parent; adding it to the layout's grid gives it to the container, which then
  // owns it.
  CCountingPane(int kind, const CViewContext& context, CViewCounts& counts)
      : CCountedView<QOpenGLWidget>(kind, context, counts, nullptr) {}

  int initialisations = 0;
  int paints = 0;

 protected:
  void initializeGL() override {
    ++initialisations;
    // A total over the panes of a kind: eight panes initialised once each give 8 here and 1 in
    // each pane's own count.
    ++m_counts.gl_initialisations[GetViewKind()];
  }
  void paintGL() override {
    ++paints;
    ++m_counts.paints[GetViewKind()];
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(0.25F, 0.5F, 0.75F, 1.0F);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

// Panes in rows and columns with the active pane of the real layouts.
class CCountingLayout : public CViewLayout {
 public:
  CCountingLayout(int kind, int rows, int columns, int active_pane, const CViewContext& context, CViewCounts& counts)
      : m_container(new QWidget(context.parent)), m_active_pane(active_pane) {
    auto* grid = new QGridLayout(m_container);
    grid->setContentsMargins(0, 0, 0, 0);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        auto* pane = new CCountingPane(kind, context, counts);
        grid->addWidget(pane, row, column);
        // Stored row by row, so in a 2 by 2 layout index 1 is the top right pane.
        m_panes.push_back(pane);
      }
    }
  }
  QWidget* GetContainer() override { return m_container; }
  std::vector<CMasterView*> GetPanes() const override { return m_panes; }
  int GetInitialActivePane() const override { return m_active_pane; }
  // Only noted for the test; the grid layout sizes the panes.
  void Resize(int width, int height) override { resized_to = QSize(width, height); }

  QSize resized_to;

 private:
  QWidget* m_container;
  std::vector<CMasterView*> m_panes;
  int m_active_pane;
};

// Counting views for every kind; a kind in `failing` cannot be made.
inline void RegisterCountingViews(CAppRegistry& registry, CViewCounts& counts, std::vector<int> failing = {}) {
  CViewKindRegistry& kinds = registry.ViewKinds();
  // Holds its own copy of the list, as the factories run after this function has returned.
  const auto fails = [failing](int kind) { return std::find(failing.begin(), failing.end(), kind) != failing.end(); };
  for (int kind = kViewStereonet; kind <= kViewEndSupportDesigner; ++kind) {
    kinds.RegisterView(kind, [&counts, kind, fails](const CViewContext& context) -> CMasterView* {
      return fails(kind) ? nullptr : new CCountingView(kind, context, counts, context.parent);
    }, {});
  }
  struct Shape {
    int kind, rows, columns, active;
  };
  for (const Shape shape : {Shape{kViewMultiPerspective, 2, 4, 0}, Shape{kViewEndWedges, 1, 2, 1},
                            Shape{kView3DWedges, 2, 2, 1}, Shape{kViewFrontPerspective, 1, 2, 1}}) {
    kinds.RegisterLayout(shape.kind, [&counts, shape, fails](const CViewContext& context) -> std::unique_ptr<CViewLayout> {
      // Refused before a pane is built, so a failing kind leaves the counts untouched.
      if (fails(shape.kind)) return nullptr;
      return std::make_unique<CCountingLayout>(shape.kind, shape.rows, shape.columns, shape.active, context, counts);
    }, {});
  }
}
