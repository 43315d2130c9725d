#pragma once

#include "dialogs/settings_commands.h"

// Where the main window and the 3D view show the model's display and filter
// commands.
CSettingsMenuPlaces MainWindowSettingsPlaces();
