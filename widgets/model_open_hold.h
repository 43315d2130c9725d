#pragma once

// Work that lets events through while it runs, and that a model opened from
// one of those events would break: a computation under its progress window
// (the model's own progress would take the window being pumped), a print
// with its dialog and pages (the open ends the preview being printed), the
// questions of an Exit (the program may end after them). Such
// work holds model openings for as long as it lives; the application opens
// what arrived meanwhile, a second start's model, once ModelsMayOpen says so.
//
// The hold reaches past the work's own end until its caller has returned:
// what the work shows as it ends (the message of a cancelled stress
// solution, a modal window over those that were up when it ended) and what
// its caller does after it (the scan's plot shown in the active window)
// still belong to it. Any other modal dialog holds nothing.
class CModelOpenHold {
 public:
  CModelOpenHold();
  ~CModelOpenHold();
  CModelOpenHold(const CModelOpenHold&) = delete;
  CModelOpenHold& operator=(const CModelOpenHold&) = delete;

  // Asked from an event: no work holds openings, nor is one ending.
  static bool ModelsMayOpen();
};
