#pragma once

#include <vector>

class CMasterView;
class CPrintItem;
class QWidget;

// A 3D layout (kinds 118-121): the panes of one view kind in one container
// widget. A child frame keeps it whole while it is parked, so its panes keep
// their OpenGL contexts.
class CViewLayout {
 public:
  virtual ~CViewLayout() = default;

  // The widget that holds the panes (a splitter), owned by its Qt parent.
  virtual QWidget* GetContainer() = 0;
  // The panes in row order (row 0 left to right, then row 1).
  virtual std::vector<CMasterView*> GetPanes() const = 0;
  // The pane that is active when the layout is first shown.
  virtual int GetInitialActivePane() const = 0;
  // The frame's client area changed: the panes take their shares of it.
  virtual void Resize(int width, int height) = 0;
  // What the print manager prints of the layout; null while there is none.
  virtual CPrintItem* GetPrintItem() { return nullptr; }
};
