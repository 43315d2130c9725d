#pragma once

class CAppRegistry;

// The document's commands that open its settings dialogs: their texts, their
// items in the Analysis menu and their handlers on the active document.
void RegisterSettingsDialogCommands(CAppRegistry& registry);
