#pragma once

// Codes shared by the entities and the drawing database.

// Entity type ids of the framework's own shapes; 22 means none.
constexpr int kTypeCircle = 1;
constexpr int kTypeLine = 2;
constexpr int kType2DPoint = 3;
constexpr int kTypePolyLine = 4;
constexpr int kTypePolygon = 5;
constexpr int kAnyType = 22;
constexpr int kAnyGroup = 21;
constexpr int kAnyDrawLevel = 20;

// Entity states and the operations on them.
constexpr int kStateHighlight = 24;
constexpr int kStateExport = 25;
constexpr int kStateSpare = 26;
constexpr int kOpSet = 16;
constexpr int kOpClear = 17;
constexpr int kOpToggle = 18;

// How an entity counts in the drawing's extents.
constexpr int kExtentsXY = 50;
constexpr int kExtentsNone = 51;
constexpr int kExtentsYOnly = 52;
constexpr int kExtentsAlwaysDrawn = 53;
constexpr int kExtentsInvalidRect = 54;
constexpr int kExtentsMessage = 501;

// Selection messages, window modes and segment filters.
constexpr int kSelectVertices = 59;
constexpr int kSelectSegments = 60;
constexpr int kWindowCrossing = 12;
constexpr int kWindowInside = 13;
constexpr int kSegmentsAll = 125;
constexpr int kSegmentsDrawn = 126;
constexpr int kSegmentsHidden = 127;

// Pick modes.
constexpr int kPickDataTip = 110;
constexpr int kPickSelect = 111;
constexpr int kPickEdit = 112;

// InsertVertexOnOutline modes.
constexpr int kOutlineInsert = 27;
constexpr int kOutlineMeasure = 28;

// Grip of the whole entity (as opposed to one vertex).
constexpr int kGripNone = -1;
