#pragma once

class CAppRegistry;

// The report view's commands. Copy is the program's one Copy command (57634).
inline constexpr int kIdSaveReportRtf = 44027;
inline constexpr int kIdSaveReportText = 44028;
inline constexpr int kIdCloseInfoViewer = 44029;
inline constexpr int kIdReportLineUp = 44042;
inline constexpr int kIdReportLineDown = 44043;
inline constexpr int kIdReportPanDown = 44044;
inline constexpr int kIdReportPanUp = 44045;
// The document's filter commands, which the report's context menu offers.
inline constexpr int kIdFilterWedgeInformation = 44137;
inline constexpr int kIdFilterInfoViewerInformation = 44144;
// Only closes the context menu it stands in.
inline constexpr int kIdCloseMenu = 44189;

// The report's context menu in the menu table.
inline constexpr const char* kInfoViewerContextMenu = "6006";

// How many lines "Line Up" and "Line Down" scroll; "Pan Up" and "Pan Down" scroll one.
inline constexpr int kReportLineStep = 10;

// The commands' texts and the report's context menu.
void RegisterInfoViewerCommands(CAppRegistry& registry);
