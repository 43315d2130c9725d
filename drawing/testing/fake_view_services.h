/*
 * Answers the view queries from plain members and logs the calls made on it. A test sets the
 * values, runs drawing code and reads the log, calling ClearLog between stages to see one stage
 * alone.
 */
#pragma once

#include <vector>

#include "drawing/view_services.h"

// A view without a window, for tests: it has a client rectangle of its own
// and writes down what the drawing code asked of it.
class CFakeViewServices : public CViewServices {
 public:
  // The defaults keep to the interface: left and top 0, a kind within 110-121, a non-zero id.
  // Fakes that must count as different views need ids of their own.
  explicit CFakeViewServices(CPixelRect client = {0, 0, 200, 100}, int view_kind = 115,
                             std::int32_t stable_id = 1)
      : m_client(client), m_view_kind(view_kind), m_stable_id(stable_id) {}

  CPixelRect GetClientRect() const override { return m_client; }
  void SetCapture() override;
  void ReleaseCapture() override;
  bool HasCapture() const override { return m_captured; }
  void Invalidate(bool erase) override;
  void InvalidateRect(const CPixelRect& rect, bool erase) override;
  void RequestHover() override { ++m_hover_requests; }
  void SetCursorShape(int cursor_id) override { m_cursor = cursor_id; }
  int GetViewKind() const override { return m_view_kind; }
  std::int32_t GetStableViewId() const override { return m_stable_id; }
  CDocumentLink* GetDocument() const override { return m_document; }
  int GetScreenPixelsPerInch() const override { return m_screen_ppi; }

  // -- What the tests set
  void SetClientRect(const CPixelRect& client) { m_client = client; }
  // The pointer is kept but not owned; it is null until set.
  void SetDocument(CDocumentLink* document) { m_document = document; }
  void SetScreenPixelsPerInch(int ppi) { m_screen_ppi = ppi; }

  // -- What the tests read
  struct Invalidation {
    // True for Invalidate, whose rect is then the client rectangle at the time of the call.
    bool whole = true;
    CPixelRect rect;
    bool erase = false;
  };
  const std::vector<Invalidation>& Invalidations() const { return m_invalidations; }
  // Counts calls, not nesting: two captures and one release read 2 and 1, with HasCapture false.
  int CaptureCount() const { return m_capture_count; }
  int ReleaseCount() const { return m_release_count; }
  int HoverRequests() const { return m_hover_requests; }
  int Cursor() const { return m_cursor; }
  void ClearLog();

 private:
  CPixelRect m_client;
  int m_view_kind;
  std::int32_t m_stable_id;
  CDocumentLink* m_document = nullptr;
  int m_screen_ppi = 96;
  bool m_captured = false;
  int m_capture_count = 0;
  int m_release_count = 0;
  int m_hover_requests = 0;
  int m_cursor = kCursorArrow;
  std::vector<Invalidation> m_invalidations;
};
