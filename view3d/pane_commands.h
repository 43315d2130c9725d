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
inline constexpr int kCommandBoltInformationFilter = 44134;
inline constexpr int kCommandWedgeInformationFilter = 44135;
inline constexpr int kCommandBoltProperties = 44138;
inline constexpr int kCommandScaleWedge = 44171;
inline constexpr int kCommandMoveThisSpotBolt = 44257;

// The 3D view's interaction modes and the wedge-view lock.
inline constexpr int kCommandMeasure = 44177;
inline constexpr int kCommandVisibilityLimits = 44247;
inline constexpr int kCommandMoveSpotBolts = 44248;
inline constexpr int kCommandLockWedgeView = 44084;
inline constexpr int kCommandSetSegmentProperties = 44090;
inline constexpr int kCommandSelectAllSegments = 44091;
inline constexpr int kCommandCancelSegments = 44092;
inline constexpr int kCommandModifySelectedSegments = 44096;

// Commands of the document and the main menu that the context menus reach
// under their own ids: the filters, bolt properties and segment properties.
inline constexpr int kCommandFilterBoltInformation = 44136;
inline constexpr int kCommandFilterWedgeInformation = 44137;
inline constexpr int kCommandBoltPropertiesDialog = 44018;
inline constexpr int kCommandSegmentProperties = 44088;

// The switch of work in progress that shows the visibility limits.
inline constexpr int kDeveloperWorkInProgressBit = 1;
inline constexpr const char* kUnderDevelopment = "Under Development";

// The popups of the 3D view's context menu, by the names the right click
// chooses ("Default", "Wedge", …).
inline constexpr const char* kPaneMenuResource = "6016";
std::string PanePopup(const std::string& name);

// The commands and popups of the 3D view's context menus.
void RegisterPaneCommands(CCommandTable& commands, CMenuTable& menus);
// The modes, the lock, and the commands on the picked wedge or bolt.
void RegisterPaneModeCommands(CCommandTable& commands);

// The commands that act on the document alone, whichever pane asks: display
// switches, visible bolts, and the wedge selection of the wedge the last
// right click picked. Whether the id is one of them.
bool RunPaneDocumentCommand(CTeskraDoc& document, int id);
bool UpdatePaneDocumentCommand(const CTeskraDoc& document, CCmdUi& ui);
