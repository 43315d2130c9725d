#pragma once

class CAppRegistry;
class CTeskraDoc;
class QWidget;

// "Shotcrete Properties...": the document's command, the support designers'
// and the support context menus' alike.
inline constexpr int kIdEditShotcreteProperties = 44152;

// Ends the interactive command under way, then runs the Shotcrete
// Properties dialog on a copy of the list, showing the support defaults'
// current property first. True when OK changed the list (one undo step).
bool EditShotcreteProperties(CTeskraDoc& document, QWidget* parent = nullptr);

// The document's handler of the command, which the end designer and the
// support context menus reach; the perimeter designer runs
// EditShotcreteProperties itself.
void RegisterShotcretePropertiesCommand(CAppRegistry& registry);
