#pragma once

#include <string>

class CCmdUi;
class CCommandTable;
class CMenuTable;
class CTeskraDoc;

// Command ids of the 3D view's context menus.
inline constexpr int kCommandColourByJoints = 44139;
inline constexpr int kCommandHideOtherWedges = 44140;
inline constexpr int kCommandAllWedges = 44141;
inline constexpr int kCommandTunnelPolygons = 44147;
inline constexpr int kCommandWireframeWedges = 44153;
inline constexpr int kCommandForceDiagram = 44154;
inline constexpr int kCommandForceColouring = 44163;
inline constexpr int kCommandBoltJointIntersection = 44164;
inline constexpr int kCommandHolesInTunnel = 44165;
inline constexpr int kCommandShowWedges = 44168;
inline constexpr int kCommandExcavationFace = 44215;
inline constexpr int kCommandSnapTunnelCorners = 44178;
inline constexpr int kCommandSnapWedgeCorners = 44179;
inline constexpr int kCommandSnapBoltVertices = 44180;

// The popups of the 3D view's context menu, by the names the right click
// chooses ("Default", "Wedge", …).
inline constexpr const char* kPaneMenuResource = "6016";
std::string PanePopup(const std::string& name);

// The commands and popups of the 3D view's context menus.
void RegisterPaneCommands(CCommandTable& commands, CMenuTable& menus);

// The commands that act on the document alone, whichever pane asks: display
// switches, visible bolts, and the wedge selection of the wedge the last
// right click picked. Whether the id is one of them.
bool RunPaneDocumentCommand(CTeskraDoc& document, int id);
bool UpdatePaneDocumentCommand(const CTeskraDoc& document, CCmdUi& ui);
