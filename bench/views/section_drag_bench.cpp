// Dragging a vertex of the section must keep up with the mouse: each move
// snaps the cursor (object snap on), moves the selected vertex and repaints
// the 1000 x 800 view, all inside one frame at 60 Hz (16 ms).

#include <benchmark/benchmark.h>

#include "bench/views/view_scene.h"
#include "document/edit_modes.h"
#include "drawing/input_codes.h"
#include "drawing/vtr_database.h"
#include "model/opening_section_entity.h"
#include "views/teskra_view.h"
#include "views/teskra_view_input.h"

namespace {

// The horseshoe example in a section view, its crown vertex picked with a
// right click and moving to the cursor (Move To from the vertex popup).
class CDragScene {
 public:
  CDragScene()
  {
    CTeskraDoc& document = m_scene.Document();
    document.GetDatabase().SetOption(kOptionObjectSnap, kOptionOn, false);
    const COpeningSectionEntity& section = *document.GetOpeningSection();
    for (int i = 1; i < section.GetVertexCount(); ++i)
      m_top = section.GetVertexPoint(i).y > section.GetVertexPoint(m_top).y ? i : m_top;
    m_start = Input().GetViewport().WorldToScreen(section.GetVertexPoint(m_top));
    Input().OnMouseMove(0, m_start.x, m_start.y);
    Input().OnInputEvent(kInputRightDown, 2, m_start.x, m_start.y);
    Input().OnMoveVertexFromPopup(kEditModeMoveVerticesTo);
  }

  bool IsDragging() const
  {
    const CTeskraDoc& document = m_scene.Document();
    return document.GetEditMode() == kEditModeMoveVerticesTo && document.GetEditStep() == kVertexStepToPoint;
  }
  CTeskraViewInput& Input() const { return m_scene.GetView().GetInput(); }
  CTeskraView& View() const { return m_scene.GetView(); }
  CPixelPoint Start() const { return m_start; }
  CPoint2D MovedVertex() const { return m_scene.Document().GetOpeningSection()->GetVertexPoint(m_top); }

 private:
  CBenchViewScene<CTeskraView> m_scene{"tunnel_horseshoe_rock_bolts.tkx", 1000, 800};
  CPixelPoint m_start{};
  int m_top = 0;
};

void BM_DragSectionVertex(benchmark::State& state)
{
  CDragScene scene;
  if (!scene.IsDragging()) {
    state.SkipWithError("the vertex move did not start");
    return;
  }
  const CPoint2D before = scene.MovedVertex();
  scene.Input().OnMouseMove(0, scene.Start().x + 30, scene.Start().y + 30);
  if (scene.MovedVertex() == before) {
    state.SkipWithError("the vertex does not follow the mouse");
    return;
  }
  int step = 0;
  for (auto _ : state) {
    // Small circles around the vertex, as a hand drags it.
    const int dx = (step % 40) - 20;
    const int dy = ((step / 40) % 20) - 10;
    ++step;
    scene.Input().OnMouseMove(0, scene.Start().x + dx, scene.Start().y + dy);
    // grab() paints the view as the screen would get it, whether or not
    // the offscreen platform exposes the window.
    benchmark::DoNotOptimize(scene.View().grab());
  }
}
BENCHMARK(BM_DragSectionVertex)->Unit(benchmark::kMillisecond);

}  // namespace
