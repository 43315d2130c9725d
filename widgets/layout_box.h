#pragma once

#include <vector>

#include "platform/pixel_geometry.h"
#include "widgets/layout_sizes.h"

class CPrintManager;
struct CPrintContext;
struct CPrintInfo;

// One box of a page layout: a container that splits its rectangle among its
// children side by side (direction 0) or stacked (any other direction), or a
// leaf that prints the registered item of its id. Sizes and margins are in
// the box's unit, inches or millimetres. Boxes are values: a copy is deep.
class CLayoutBox {
 public:
  CLayoutBox();
  // A leaf for the item.
  CLayoutBox(int item_id, BoxSizeMode size_mode, double size);
  virtual ~CLayoutBox() = default;
  CLayoutBox(const CLayoutBox&) = default;
  CLayoutBox& operator=(const CLayoutBox&) = default;

  // Sets the unit; with `convert` a fixed size and the margin change with it
  // (percent and share sizes do not); with `recursive` every child too.
  virtual void SetUnits(bool inches, bool recursive, bool convert);
  // A leaf with no item, a share of its container, no border, margin 0,
  // in inches, side by side.
  virtual void Reset();

  void SetLeaf(int item_id, BoxSizeMode size_mode, double size);
  void SetContainer(int direction, BoxSizeMode size_mode, double size);
  // Appends a copy that takes this box's unit (its own children keep theirs).
  void AddChild(const CLayoutBox& box);
  void RemoveAllChildren() { m_children.clear(); }

  bool IsContainer() const { return m_container; }
  int GetDirection() const { return m_direction; }
  int GetItemId() const { return m_item_id; }
  BoxSizeMode GetSizeMode() const { return m_size_mode; }
  double GetSize() const { return m_size; }
  bool GetBorder() const { return m_border; }
  void SetBorder(bool border) { m_border = border; }
  double GetMargin() const { return m_margin; }
  void SetMargin(double margin) { m_margin = margin; }
  bool IsInches() const { return m_inches; }
  const std::vector<CLayoutBox>& GetChildren() const { return m_children; }

  // The printing rectangle of a leaf: `rect` inset by the margin on each
  // side (truncated to pixels); empty when the inset turns it inside out.
  CPixelRect GetInnerRect(const CPixelRect& rect, int pixels_per_inch_x, int pixels_per_inch_y) const;
  // Places the box in `rect`: the measuring pass (`measure`) lets each item
  // prepare, the printing pass prints each item clipped to its leaf.
  void Layout(CPrintContext& dc, bool measure, const CPixelRect& rect, CPrintInfo& info,
              CPrintManager& manager) const;

 protected:
  void SetDirection(int direction) { m_direction = direction; }

 private:
  void LayoutLeaf(CPrintContext& dc, bool measure, const CPixelRect& rect, CPrintInfo& info,
                  CPrintManager& manager) const;
  void LayoutChildren(CPrintContext& dc, bool measure, const CPixelRect& rect, CPrintInfo& info,
                      CPrintManager& manager) const;
  // The pixels one unit of this box covers along its direction.
  double PixelsPerUnit(const CPrintManager& manager) const;

  bool m_container = false;
  int m_direction = 0;
  int m_item_id = -1;
  BoxSizeMode m_size_mode = BoxSizeMode::Share;
  double m_size = -1.0;
  bool m_border = false;
  double m_margin = 0.0;
  bool m_inches = true;
  std::vector<CLayoutBox> m_children;
};

// A length changed from one unit to the other (x 1/25.4 to inches, x 25.4 to
// millimetres).
double ConvertLength(double length, bool to_inches);
