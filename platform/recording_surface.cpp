/*
 * Turns each drawing or state call into a CRecordedCall in m_calls, in call order, and puts
 * nothing on a device. The overrides go through Record, which appends an entry with a copy of the
 * current state; the override then fills in the fields its kind uses. Text is measured by
 * arithmetic on the font height, so results do not depend on installed fonts.
 */
#include "platform/recording_surface.h"

#include <algorithm>

namespace {

// Counts the bytes that do not have the form 10xxxxxx, which in UTF-8 are those that start a code
// point. "é" is C3 A9: C3 counts, A9 does not, so the result is 1.
int CodePointCount(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
    return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
  }));
}

SurfaceCallKind KindOf(CDrawingSurface::StateCall call) {
  using StateCall = CDrawingSurface::StateCall;
  switch (call) {
    case StateCall::Pen: return SurfaceCallKind::SelectPen;
    case StateCall::Brush: return SurfaceCallKind::SelectBrush;
    case StateCall::Font: return SurfaceCallKind::SelectFont;
    case StateCall::TextColour: return SurfaceCallKind::TextColour;
    case StateCall::BkColour: return SurfaceCallKind::BkColour;
    case StateCall::BkMode: return SurfaceCallKind::BkMode;
    case StateCall::TextAlign: return SurfaceCallKind::TextAlign;
    case StateCall::Rop: return SurfaceCallKind::Rop;
    case StateCall::Clip: return SurfaceCallKind::Clip;
    // Restore leaves the switch for the return below, so every path gives a kind.
    case StateCall::Restore: break;
  }
  return SurfaceCallKind::RestoreState;
}

}  // namespace

CRecordingSurface::CRecordingSurface(const CRecordingDevice& device) : m_device(device) {}

std::vector<CRecordedCall> CRecordingSurface::CallsOf(SurfaceCallKind kind) const {
  std::vector<CRecordedCall> result;
  std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(result),
               [kind](const CRecordedCall& call) { return call.kind == kind; });
  return result;
}

std::vector<CRecordedCall> CRecordingSurface::DrawingCalls() const {
  std::vector<CRecordedCall> result;
  // Relies on the order of SurfaceCallKind: Line to Text are drawing calls, and everything after
  // Text, DragRect included, is left out. A new drawing kind must stand before Text in the enum.
  std::copy_if(m_calls.begin(), m_calls.end(), std::back_inserter(result),
               [](const CRecordedCall& call) { return call.kind <= SurfaceCallKind::Text; });
  return result;
}

CPixelSize CRecordingSurface::GetTextExtent(const std::string& text) const {
  const int height = FontPixelHeight(State().font);
  // With a font height of 13 a character is (13 + 1) / 2 = 7 wide, so "abc" measures 21 x 13. An
  // empty text has width 0 but still the full height.
  return {CodePointCount(text) * ((height + 1) / 2), height};
}

void CRecordingSurface::DrawDragRect(const CPixelRect& rect, const CPixelRect& previous) {
  CRecordedCall& call = Record(SurfaceCallKind::DragRect);
  call.rect = rect;
  call.previous_rect = previous;
}

void CRecordingSurface::OnStateCall(StateCall call) { Record(KindOf(call)); }

void CRecordingSurface::DoLine(CPixelPoint from, CPixelPoint to) {
  Record(SurfaceCallKind::Line).points = {from, to};
}

void CRecordingSurface::DoPolygon(const std::vector<CPixelPoint>& points) {
  Record(SurfaceCallKind::Polygon).points = points;
}

void CRecordingSurface::DoEllipse(const CPixelRect& rect) {
  Record(SurfaceCallKind::Ellipse).rect = rect;
}

void CRecordingSurface::DoRectangle(const CPixelRect& rect) {
  Record(SurfaceCallKind::Rectangle).rect = rect;
}

void CRecordingSurface::DoFillSolidRect(const CPixelRect& rect, COLORREF colour) {
  CRecordedCall& call = Record(SurfaceCallKind::FillSolidRect);
  call.rect = rect;
  call.colour = colour;
}

void CRecordingSurface::DoTextOut(CPixelPoint at, const std::string& text,
                                  const std::optional<CPixelRect>& clip) {
  CRecordedCall& call = Record(SurfaceCallKind::Text);
  call.points = {at};
  call.text = text;
  call.text_clip = clip;
}

// The reference points into m_calls and holds only until the next call is recorded or the list is
// cleared, so callers fill it in at once.
CRecordedCall& CRecordingSurface::Record(SurfaceCallKind kind) {
  CRecordedCall& call = m_calls.emplace_back();
  call.kind = kind;
  call.state = State();
  return call;
}
