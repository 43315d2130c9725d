#pragma once

class CAppRegistry;

// The 3D layouts (view kinds 118-121) and the pane commands of the 3D view;
// watches the keyboard for the panes' key state.
void RegisterView3D(CAppRegistry& registry);
