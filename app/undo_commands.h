#pragma once

class CAppRegistry;

inline constexpr int kIdEditUndo = 57643;
inline constexpr int kIdEditRedo = 57644;

// Undo and Redo: one step of the active document's history each, named by
// the step they would take. The application puts them in the Edit menu and
// on the first toolbar, where their arrows open the lists of many steps.
void RegisterUndoCommands(CAppRegistry& registry);
