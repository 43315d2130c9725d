#pragma once

#include <functional>

#include "widgets/print_item.h"

// A view's drawing on a printed page (item 1): the view draws itself into
// the box's rectangle on the page's surface.
class CViewPrintItem : public CPrintItem {
 public:
  using DrawInto = std::function<void(CPrintContext& dc, const CPixelRect& rect)>;

  explicit CViewPrintItem(DrawInto draw) : m_draw(std::move(draw)) { SetItemId(kPrintItemView); }

  void Print(CPrintContext& dc, const CPixelRect& rect, CPrintInfo& /*info*/, CPrintManager& /*manager*/) override {
    m_draw(dc, rect);
  }

 private:
  DrawInto m_draw;
};
