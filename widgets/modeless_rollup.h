#pragma once

class CMasterView;
class CTeskraDoc;

// A modeless roll-up as the main frame hosts it (Input Data, Animation,
// Lighting Options): it works on a view and its document, follows them when
// they change, rolls down from its caption when asked for again, and closes
// with the last document. Implemented by the roll-up base of the dialogs.
class IModelessRollup {
 public:
  virtual ~IModelessRollup() = default;
  virtual void SetContext(CMasterView* view, CTeskraDoc* document) = 0;
  // The view and document it works on; either may be null.
  virtual CMasterView* GetView() const = 0;
  virtual CTeskraDoc* GetDocument() const = 0;
  virtual void OnContextChanged() = 0;
  // Rolled down and given the focus.
  virtual void RollDown() = 0;
  // Destroys its window; the roll-up then tells the main frame it is gone.
  virtual void Close() = 0;
};
