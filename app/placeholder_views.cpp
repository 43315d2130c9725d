/*
 * Fills the view kind registry with factories that build simple views on request.
 * RegisterPlaceholderViews runs two loops: one pairs each kind of a range with a single page, the
 * other pairs four kinds with a grid of panes. Pages and panes alike take their kind and are bound
 * to the document and main frame in their constructors.
 */
#include "app/placeholder_views.h"

#include <QGridLayout>
#include <QOpenGLFunctions>
#include <QOpenGLWidget>
#include <QPainter>

#include "model/view_kinds.h"
#include "widgets/app_registry.h"
#include "widgets/master_view.h"
#include "widgets/view_kind_icons.h"
#include "widgets/view_layout.h"

namespace {

// Is both the Qt widget and the master view, so GetWidget returns the object itself. The context's
// parent widget owns it.
class CPlaceholderView : public QWidget, public CMasterView {
 public:
  CPlaceholderView(int kind, const CViewContext& context) : QWidget(context.parent) {
    SetViewKind(kind);
    Bind(&context.document, context.main_frame);
    setFocusPolicy(Qt::StrongFocus);
  }
  QWidget* GetWidget() override { return this; }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.drawText(rect(), Qt::AlignCenter, QString::fromStdString(GetTitle()));
  }
};

class CPlaceholderPane : public QOpenGLWidget, public CMasterView {
 public:
  // Made without a parent; adding it to the grid gives it to the layout's container.
  CPlaceholderPane(int kind, const CViewContext& context) {
    SetViewKind(kind);
    Bind(&context.document, context.main_frame);
    setFocusPolicy(Qt::StrongFocus);
  }
  QWidget* GetWidget() override { return this; }

 protected:
  // QOpenGLWidget makes its context current before this call, so the functions can be used at
  // once.
  void paintGL() override {
    QOpenGLFunctions* gl = context()->functions();
    gl->glClearColor(1.0F, 1.0F, 1.0F, 1.0F);
    gl->glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
};

// The panes of a 3D kind in rows and columns, as the real layouts arrange them.
class CPlaceholderLayout : public CViewLayout {
 public:
  CPlaceholderLayout(int kind, int rows, int columns, int active_pane, const CViewContext& context)
      : m_container(new QWidget(context.parent)), m_active_pane(active_pane) {
    auto* grid = new QGridLayout(m_container);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(4);
    for (int row = 0; row < rows; ++row) {
      for (int column = 0; column < columns; ++column) {
        auto* pane = new CPlaceholderPane(kind, context);
        grid->addWidget(pane, row, column);
        // Panes are stored row by row, so the index is row * columns + column: in the 2 by 2
        // layout, active pane 1 is the top right one.
        m_panes.push_back(pane);
      }
    }
  }
  QWidget* GetContainer() override { return m_container; }
  std::vector<CMasterView*> GetPanes() const override { return m_panes; }
  int GetInitialActivePane() const override { return m_active_pane; }
  // The grid already arranges the panes whenever the container changes size.
  void Resize(int, int) override {}

 private:
  QWidget* m_container;
  std::vector<CMasterView*> m_panes;
  int m_active_pane;
};

}  // namespace

void RegisterPlaceholderViews(CAppRegistry& registry) {
  CViewKindRegistry& kinds = registry.ViewKinds();
  // Covers every number between the two kinds, so a kind added inside this range gets a page too.
  for (int kind = kViewStereonet; kind <= kViewEndSupportDesigner; ++kind) {
    kinds.RegisterView(kind, [kind](const CViewContext& context) { return new CPlaceholderView(kind, context); },
                       MakeViewKindIcon(kind));
  }
  struct Shape {
    int kind;
    int rows;
    int columns;
    int active_pane;
  };
  // The four 3D layouts: 8 Views, End Wedges, 4 Views, Front and Perspective.
  constexpr Shape kShapes[] = {{kViewMultiPerspective, 2, 4, 0},
                               {kViewEndWedges, 1, 2, 1},
                               {kView3DWedges, 2, 2, 1},
                               {kViewFrontPerspective, 1, 2, 1}};
  for (const Shape& shape : kShapes) {
    // The shape is captured by value because the factory outlives this function's local table.
    kinds.RegisterLayout(
        shape.kind,
        [shape](const CViewContext& context) {
          return std::make_unique<CPlaceholderLayout>(shape.kind, shape.rows, shape.columns, shape.active_pane,
                                                      context);
        },
        MakeViewKindIcon(shape.kind));
  }
}
