#pragma once

#include "widgets/command_target.h"

class CMasterView;

// A child frame as the command router sees it: the view that is active in
// it (remembered while the focus is elsewhere) and its own commands.
class IViewFrame : public ICommandTarget {
 public:
  virtual CMasterView* GetActiveView() const = 0;
  virtual int GetViewKind() const = 0;
};
