#pragma once

#include "platform/pixel_geometry.h"

class CDrawingSurface;
class CPrintManager;
struct CPrintContext;
struct CPrintInfo;

// Page-layout item ids: the printed view's drawing, the wedge-information
// panel and the information report.
constexpr int kPrintItemView = 1;
constexpr int kPrintItemWedgeInfo = 2;
constexpr int kPrintItemReport = 5;

// Something a page layout places on paper: a view's drawing, the wedge
// information panel or the pages of the report. The print manager finds an
// item by its id; a disabled item is not found, a multi-page item makes its
// own pages.
class CPrintItem {
 public:
  CPrintItem() = default;
  virtual ~CPrintItem() = default;
  CPrintItem(const CPrintItem&) = delete;
  CPrintItem& operator=(const CPrintItem&) = delete;

  // The measuring pass of a page, before it prints.
  virtual void Prepare(CPrintContext& /*dc*/, const CPixelRect& /*rect*/, CPrintInfo& /*info*/,
                       CPrintManager& /*manager*/) {}
  // Draws the item into `rect`; the caller has clipped to it.
  virtual void Print(CPrintContext& /*dc*/, const CPixelRect& /*rect*/, CPrintInfo& /*info*/,
                     CPrintManager& /*manager*/) {}
  // The end of a job, for multi-page items.
  virtual void EndPrinting() {}
  // Frames the item's box.
  virtual void DrawBorder(CPrintContext& dc, const CPixelRect& rect);

  int GetItemId() const { return m_item_id; }
  void SetItemId(int id) { m_item_id = id; }
  bool IsEnabled() const { return m_enabled; }
  void SetEnabled(bool enabled) { m_enabled = enabled; }
  bool IsMultiPage() const { return m_multi_page; }
  void SetMultiPage(bool multi_page) { m_multi_page = multi_page; }

 private:
  int m_item_id = -1;
  bool m_enabled = true;
  bool m_multi_page = false;
};

// A one-pixel solid black frame on the rectangle's corner pixels
// (left, top) to (right, bottom); the pen selected before stays selected.
void DrawPrintFrame(CDrawingSurface& surface, const CPixelRect& rect);
