#pragma once

class CAppRegistry;

// "P&references..." (44087) on the View menu; the main window answers it.
void RegisterPreferencesCommand(CAppRegistry& registry);
