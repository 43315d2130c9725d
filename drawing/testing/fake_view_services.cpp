/*
 * Notes each request in flags, counters or a list instead of acting on a window.
 */
#include "drawing/testing/fake_view_services.h"

void CFakeViewServices::SetCapture() {
  m_captured = true;
  ++m_capture_count;
}

void CFakeViewServices::ReleaseCapture() {
  m_captured = false;
  ++m_release_count;
}

void CFakeViewServices::Invalidate(bool erase) {
  m_invalidations.push_back({true, m_client, erase});
}

void CFakeViewServices::InvalidateRect(const CPixelRect& rect, bool erase) {
  m_invalidations.push_back({false, rect, erase});
}

// Leaves m_captured and the cursor alone, so clearing in mid-drag does not end the capture.
void CFakeViewServices::ClearLog() {
  m_invalidations.clear();
  m_capture_count = 0;
  m_release_count = 0;
  m_hover_requests = 0;
}
