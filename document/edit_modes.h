#pragma once

// The interaction modes of the 2D section views, shared by every view of a
// document (a command begun in one window can end in another).
inline constexpr int kEditModeNone = 0;
inline constexpr int kEditModeSelected = 1;
inline constexpr int kEditModePlaceSpotBolt = 2;
inline constexpr int kEditModePickSpotBoltToEdit = 3;
inline constexpr int kEditModePickSpotBoltToDelete = 4;
inline constexpr int kEditModeDrawSection = 17;
inline constexpr int kEditModeAddVertices = 19;
inline constexpr int kEditModeDeleteVertices = 20;
inline constexpr int kEditModeMoveVerticesTo = 21;
inline constexpr int kEditModeMoveVerticesRelative = 22;
inline constexpr int kEditModeMoveVerticesDistanceAngle = 23;
inline constexpr int kEditModePan = 24;
inline constexpr int kEditModeZoom = 25;
inline constexpr int kEditModeEditEndPattern = 28;
inline constexpr int kEditModeDefaultMenu = 30;

// Steps of section drawing (mode 17): the numbers of the polyline's step kinds.
inline constexpr int kDrawSectionPlacePoint = 1;
inline constexpr int kDrawSectionArcThrough = 2;
inline constexpr int kDrawSectionArcSegments = 3;
inline constexpr int kDrawSectionArcEnd = 4;

// Steps of the vertex commands (modes 20-23).
inline constexpr int kVertexStepSelect = 5;
inline constexpr int kVertexStepFromPoint = 9;
inline constexpr int kVertexStepToPoint = 10;

// Steps of editing the end bolt pattern (mode 28): the centre is placed with
// the mouse.
inline constexpr int kStepEndCentreWait = 31;

inline constexpr bool IsVertexMoveMode(int mode)
{
    return mode >= kEditModeMoveVerticesTo && mode <= kEditModeMoveVerticesDistanceAngle;
}
