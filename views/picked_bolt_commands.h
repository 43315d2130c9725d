#pragma once

class CAppRegistry;
class CBoltModel;
class CCmdUi;
class CTeskraDoc;

inline constexpr int kIdEditPickedBolt = 44142;
inline constexpr int kIdDeletePickedBolt = 44143;

// Edit and Delete of the bolt the last right click in a 3D pane picked (the
// "BoltsResults" popup): a spot bolt, the end pattern or a perimeter
// pattern, whichever the bolt comes from. Document commands, so they reach
// the dialogs the 3D view itself cannot open.
void RegisterPickedBoltCommands(CAppRegistry& registry);

void EditPickedBolt(CTeskraDoc& document);
void DeletePickedBolt(CTeskraDoc& document);
// Disabled without a picked bolt; otherwise the text names what it acts on.
void UpdatePickedBoltCommand(const CTeskraDoc& document, CCmdUi& ui, bool edit);
