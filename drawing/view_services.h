#pragma once

#include <cstdint>

#include "platform/pixel_geometry.h"

// What the drawing code needs of the window a viewport maps onto. The 2D
// views implement it; the tests use CFakeViewServices. Nothing here names a
// toolkit type.

// The document as the drawing code sees it: an opaque link that the
// document class derives from. Drawing code only hands it on.
class CDocumentLink {
 public:
  virtual ~CDocumentLink() = default;
};

// Cursor shapes a view can be asked for (the ids of the system cursors).
constexpr int kCursorArrow = 32512;
constexpr int kCursorSizeNwse = 32642;
constexpr int kCursorSizeNesw = 32643;
constexpr int kCursorSizeAll = 32646;
constexpr int kCursorSizeNs = 32645;
constexpr int kCursorSizeWe = 32644;

class CViewServices {
 public:
  virtual ~CViewServices() = default;

  // The client area in device pixels; left and top are 0.
  virtual CPixelRect GetClientRect() const = 0;

  // -- Mouse capture, so a drag keeps receiving moves outside the window.
  virtual void SetCapture() = 0;
  virtual void ReleaseCapture() = 0;
  virtual bool HasCapture() const = 0;

  // -- Repainting
  virtual void Invalidate(bool erase) = 0;
  virtual void InvalidateRect(const CPixelRect& rect, bool erase) = 0;
  // Ask for one hover notification at the cursor's rest.
  virtual void RequestHover() = 0;

  virtual void SetCursorShape(int cursor_id) = 0;

  // The view kind code (110-121).
  virtual int GetViewKind() const = 0;
  // A non-zero id that names this view for as long as it lives; entities
  // that belong to one view keep it as their owner id.
  virtual std::int32_t GetStableViewId() const = 0;
  virtual CDocumentLink* GetDocument() const = 0;
  // Pixels per inch of the screen the view is on.
  virtual int GetScreenPixelsPerInch() const = 0;
};
