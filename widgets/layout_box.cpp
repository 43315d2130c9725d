/*
 * Places a tree of boxes on a page rectangle and prints it. Layout is made to run over the tree
 * once to measure, so that items can prepare, and once to print; with the same rectangle and page
 * metrics both passes arrive at the same places. Containers divide their rectangle through
 * ComputeChildLengths and recurse, while leaves look their item up by id in the print manager
 * during each pass, so the tree itself holds no items.
 */
#include "widgets/layout_box.h"

#include <cmath>
#include <optional>

#include <QPainter>

#include "platform/drawing_surface.h"
#include "platform_qt/qt_surface_painting.h"
#include "widgets/page_rect.h"
#include "widgets/print_context.h"
#include "widgets/print_item.h"
#include "widgets/print_manager.h"

namespace {

// A margin of 5 mm at 300 pixels per inch is 5 / 25.4 * 300 = 59.06, so 59 pixels. The negated
// comparison also turns a margin that is not a number into 0, and the cap keeps the cast to int in
// range.
int TruncatedInset(double margin, bool inches, int pixels_per_inch) {
  const double pixels = (inches ? margin : margin / kMillimetresPerInch) * pixels_per_inch;
  if (!(pixels > 0.0)) return 0;
  return static_cast<int>(std::min(std::trunc(pixels), 1.0e6));
}

// The surface and the painter under it keep their state and take the clip
// for one leaf; both come back when the leaf has printed.
class CLeafClip {
 public:
  // The member m_state is built before the body runs, so the surface's state is kept before the
  // clip narrows it. Without a painter only the surface is clipped.
  CLeafClip(CPrintContext& dc, const CPixelRect& rect) : m_state(dc.surface), m_painter(dc.painter) {
    dc.surface.IntersectClipRect(rect);
    if (m_painter == nullptr) return;
    m_painter->save();
    m_painter->setClipRect(ToQRect(rect), Qt::IntersectClip);
  }
  ~CLeafClip() {
    // This runs before m_state is destroyed, so the painter comes back first and the surface
    // second, the reverse of how they were saved.
    if (m_painter != nullptr) m_painter->restore();
  }
  // A copy would restore the painter twice for one save.
  CLeafClip(const CLeafClip&) = delete;
  CLeafClip& operator=(const CLeafClip&) = delete;

 private:
  CSurfaceStateScope m_state;
  QPainter* m_painter;
};

}  // namespace

double ConvertLength(double length, bool to_inches) {
  return to_inches ? length / kMillimetresPerInch : length * kMillimetresPerInch;
}

CLayoutBox::CLayoutBox() = default;

CLayoutBox::CLayoutBox(int item_id, BoxSizeMode size_mode, double size) { SetLeaf(item_id, size_mode, size); }

void CLayoutBox::SetUnits(bool inches, bool recursive, bool convert) {
  // Comparing the units first keeps a repeated call from scaling twice. A fixed size of 2 inches
  // becomes 50.8 mm, while 50 percent stays 50.
  if (convert && inches != m_inches) {
    if (m_size_mode == BoxSizeMode::Fixed) m_size = ConvertLength(m_size, inches);
    m_margin = ConvertLength(m_margin, inches);
  }
  m_inches = inches;
  if (!recursive) return;
  // Each child compares its own unit with the new one, so a child already in that unit keeps its
  // numbers.
  for (CLayoutBox& child : m_children) child.SetUnits(inches, true, convert);
}

void CLayoutBox::Reset() {
  m_container = false;
  m_direction = 0;
  m_item_id = -1;
  m_size_mode = BoxSizeMode::Share;
  m_size = -1.0;
  m_border = false;
  m_margin = 0.0;
  m_inches = true;
  m_children.clear();
}

// Border, margin, unit and children stay as they were. Layout passes the children by while the box
// is a leaf, and SetContainer brings them back into use.
void CLayoutBox::SetLeaf(int item_id, BoxSizeMode size_mode, double size) {
  m_container = false;
  m_item_id = item_id;
  m_size_mode = size_mode;
  m_size = size;
}

void CLayoutBox::SetContainer(int direction, BoxSizeMode size_mode, double size) {
  m_container = true;
  m_direction = direction;
  m_size_mode = size_mode;
  m_size = size;
}

void CLayoutBox::AddChild(const CLayoutBox& box) {
  m_children.push_back(box);
  // LayoutChildren measures a child's fixed size in the container's unit, so the units have to
  // agree. Only the flag changes, not the numbers: a size of 2 added to a millimetre box means 2
  // mm.
  m_children.back().m_inches = m_inches;
}

CPixelRect CLayoutBox::GetInnerRect(const CPixelRect& rect, int pixels_per_inch_x, int pixels_per_inch_y) const {
  // The two axes are converted separately because a printer's resolution may differ across and
  // down the page.
  const int dx = TruncatedInset(m_margin, m_inches, pixels_per_inch_x);
  const int dy = TruncatedInset(m_margin, m_inches, pixels_per_inch_y);
  const CPixelRect inner{rect.left + dx, rect.top + dy, rect.right - dx, rect.bottom - dy};
  return inner.IsEmpty() ? CPixelRect{} : inner;
}

void CLayoutBox::Layout(CPrintContext& dc, bool measure, const CPixelRect& rect, CPrintInfo& info,
                        CPrintManager& manager) const {
  if (rect.IsEmpty()) return;
  if (m_container)
    LayoutChildren(dc, measure, rect, info, manager);
  else
    LayoutLeaf(dc, measure, rect, info, manager);
}

void CLayoutBox::LayoutLeaf(CPrintContext& dc, bool measure, const CPixelRect& rect, CPrintInfo& info,
                            CPrintManager& manager) const {
  // An id below 0 is a leaf without an item. Such a leaf prints nothing, not even its border,
  // since the item draws that.
  CPrintItem* item = m_item_id < 0 ? nullptr : manager.FindItem(m_item_id);
  if (item == nullptr) return;
  if (measure) {
    item->Prepare(dc, rect, info, manager);
    return;
  }
  const CPageMetrics metrics = manager.GetPageMetrics();
  const CPixelRect inner = GetInnerRect(rect, metrics.pixels_per_inch_x, metrics.pixels_per_inch_y);
  if (!inner.IsEmpty()) {
    // The clip ends with this block, before the border is drawn on the full rectangle, where the
    // narrower clip would cut it away.
    const CLeafClip clip(dc, inner);
    item->Print(dc, inner, info, manager);
  }
  if (m_border) item->DrawBorder(dc, rect);
}

void CLayoutBox::LayoutChildren(CPrintContext& dc, bool measure, const CPixelRect& rect, CPrintInfo& info,
                                CPrintManager& manager) const {
  const bool across = m_direction == 0;
  std::vector<CBoxLength> lengths;
  for (const CLayoutBox& child : m_children) lengths.push_back({child.m_size_mode, child.m_size});
  const int length = across ? rect.right - rect.left : rect.bottom - rect.top;
  const std::vector<int> sizes = ComputeChildLengths(lengths, length, PixelsPerUnit(manager));
  int position = across ? rect.left : rect.top;
  for (std::size_t i = 0; i < m_children.size(); ++i) {
    // Each span ends one pixel before the next begins: lengths 60 and 40 from position 0 give 0 to
    // 59 and 60 to 99. A length of 0 gives an end before its start, which Layout skips as empty.
    const int end = position + sizes[i] - 1;
    const CPixelRect span = across ? CPixelRect{position, rect.top, end, rect.bottom}
                                   : CPixelRect{rect.left, position, rect.right, end};
    m_children[i].Layout(dc, measure, span, info, manager);
    position += sizes[i];
  }
  // Drawn after the children, so that nothing they print covers the frame.
  if (!measure && m_border) DrawPrintFrame(dc.surface, rect);
}

double CLayoutBox::PixelsPerUnit(const CPrintManager& manager) const {
  const CPageMetrics metrics = manager.GetPageMetrics();
  const double pixels_per_inch = m_direction == 0 ? metrics.pixels_per_inch_x : metrics.pixels_per_inch_y;
  // At 254 pixels per inch a box in millimetres gets 10 pixels per unit.
  return m_inches ? pixels_per_inch : pixels_per_inch / kMillimetresPerInch;
}
