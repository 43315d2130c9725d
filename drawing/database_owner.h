#pragma once

class CEntity;

// The document as its drawing database sees it: the one that repaints its
// views after a change. The document implements it; tests record the calls.
class CDatabaseOwner {
 public:
  virtual ~CDatabaseOwner() = default;
  // Repaint the views: only the entity's area, or everything without one.
  virtual void UpdateAllViews(const CEntity* hint) = 0;
};
