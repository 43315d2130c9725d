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

// -- Modes and steps of the support designers
inline constexpr int kEditModeAddShotcreteLayer = 5;
inline constexpr int kEditModeEditShotcreteLayer = 6;
inline constexpr int kEditModeDeleteShotcreteLayers = 7;
inline constexpr int kEditModeAddPressure = 8;
inline constexpr int kEditModeEditPressure = 9;
inline constexpr int kEditModeDeletePressures = 10;
inline constexpr int kEditModeAddBoltPattern = 14;
inline constexpr int kEditModeEditBoltPattern = 15;
inline constexpr int kEditModeDeleteBoltPatterns = 16;
inline constexpr int kEditModeInstallEndPattern = 27;

// A new bolt pattern: drill point (radial patterns), start and end point.
inline constexpr int kStepPatternDrillPoint = 11;
inline constexpr int kStepPatternStart = 12;
inline constexpr int kStepPatternEnd = 13;
// A new shotcrete layer and a new pressure: start and end point.
inline constexpr int kStepLayerStart = 18;
inline constexpr int kStepLayerEnd = 19;
inline constexpr int kStepPressureStart = 24;
inline constexpr int kStepPressureEnd = 25;
// Picking the item to edit or delete.
inline constexpr int kStepPickPattern = 14;
inline constexpr int kStepPickLayer = 20;
inline constexpr int kStepPickPressure = 29;
// Moving an item's end points: waiting, over an end point, dragging it; the
// three steps follow each other from the first.
inline constexpr int kStepPatternEnds = 15;
inline constexpr int kStepLayerEnds = 21;
inline constexpr int kStepPressureEnds = 26;
// The end pattern's centre: placing it, then (editing, after the waiting
// step kStepEndCentreWait) over it and dragging it.
inline constexpr int kStepEndPatternCentre = 30;
inline constexpr int kStepEndCentreOver = 32;
inline constexpr int kStepEndCentreDrag = 33;
inline constexpr int kStepPlaceSpotBolt = 34;
