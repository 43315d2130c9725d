/*
 * Gives the numeric ids by which registration tables, menus and command handlers refer to the same
 * command. The registration code attaches texts and keys to an id and places it in menus, and a
 * view binds the id to what it does. The values must stay distinct from each other and from the
 * ids of other views, and none may be 0, which the popup lists read as a separator.
 */
#pragma once

#include "dialogs/settings_command_ids.h"

// The commands of the opening-section editor and of the support designers
// built on it: menu items, toolbar buttons and context-menu items.
inline constexpr int kIdDoneCommand = 44014;
inline constexpr int kIdCancelCommand = 44068;
inline constexpr int kIdInputData = 44103;
inline constexpr int kIdSwitchToSupportDesigner = 44104;
inline constexpr int kIdBoltProperties = 44018;

// -- Drawing and editing the section
inline constexpr int kIdAddOpeningSection = 44070;
inline constexpr int kIdAddVertices = 44085;
// This starts a mode in which vertices are picked; kIdDeleteVertex below acts at once on the
// vertices already selected.
inline constexpr int kIdDeleteVertices = 44074;
inline constexpr int kIdMoveVertices = 44073;
inline constexpr int kIdMoveVertexTo = 44062;
inline constexpr int kIdMoveVertexRelative = 44063;
inline constexpr int kIdMoveVertexDistanceAngle = 44064;
inline constexpr int kIdDeleteVertex = 44065;
inline constexpr int kIdVertexSelectionDone = 44083;
inline constexpr int kIdCloseBoundary = 44077;
inline constexpr int kIdDrawArc = 44078;
inline constexpr int kIdDrawUndo = 44079;
inline constexpr int kIdCoordinateTable = 44131;
inline constexpr int kIdVertexAddDone = 44204;
inline constexpr int kIdVertexAddCancel = 44205;

// -- The view's own commands
inline constexpr int kIdZoomExtents = 44046;
inline constexpr int kIdZoomIn = 44047;
inline constexpr int kIdZoomOut = 44048;
inline constexpr int kIdPanLeft = 44049;
inline constexpr int kIdPanRight = 44050;
inline constexpr int kIdPanUp = 44045;
inline constexpr int kIdPanDown = 44044;
inline constexpr int kIdPan = 44076;
inline constexpr int kIdPanDone = 44067;
inline constexpr int kIdSnap = 44080;
inline constexpr int kIdOrtho = 44081;
inline constexpr int kIdObjectSnap = 44082;
inline constexpr int kIdImportDxf = 44039;
// The stereonet view binds this id, the image export and Close Menu to handlers of its own, so a
// changed value must suit that view too.
inline constexpr int kIdExportDxf = 44040;
inline constexpr int kIdExportImage = 44061;
inline constexpr int kIdDeleteOpeningSection = 44072;
inline constexpr int kIdViewLimits = 44206;
inline constexpr int kIdGridOptions = 44207;
inline constexpr int kIdSnapOptions = 44208;
inline constexpr int kIdAddSpotBolt = 44249;
inline constexpr int kIdEditSpotBolt = 44255;
inline constexpr int kIdDeleteSpotBolt = 44253;
inline constexpr int kIdPopupEditSpotBolt = 44252;
// The popup command deletes the current bolt directly, while kIdDeleteSpotBolt is worded as
// picking bolts to delete.
inline constexpr int kIdPopupDeleteSpotBolt = 44251;
inline constexpr int kIdCloseMenu = 44189;
