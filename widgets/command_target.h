#pragma once

class CCmdUi;

// Something that commands are routed through: a view, a frame, the main
// window, the application. Each answers for the ids it knows and says no
// to the rest, so the router can ask the next one.
class ICommandTarget {
 public:
  virtual ~ICommandTarget() = default;
  // Runs the command; false when this target has no handler for the id.
  virtual bool OnCommand(int id) = 0;
  // Sets the command's state; false when this target has no say on the id.
  // A target that handles the command but has no update handler of its own
  // enables it and answers true.
  virtual bool OnUpdateCommand(CCmdUi& ui) = 0;
};
