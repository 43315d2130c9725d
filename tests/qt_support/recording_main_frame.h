/*
 * Answers a main frame's calls from public fields that a test presets or reads afterwards. Some
 * calls are listed in order with their arguments, others are only counted, and the prompt texts
 * and the shown flag keep just their latest value. Nothing is passed on to another object.
 */
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include <QWidget>

#include "widgets/main_frame_interface.h"
#include "widgets/master_view.h"

// A main frame for tests of views, frames and dialogs: it records what it
// was asked and routes commands to a handler the test gives.
class CRecordingMainFrame : public IMainFrame {
 public:
  QWidget* GetWindow() override { return &window; }
  void SwapViewMenus(int view_kind) override { menu_swaps.push_back(view_kind); }
  // The pointers are kept without ownership and may outlast their views, so compare them rather
  // than follow them.
  void OnViewActivated(CMasterView* view, bool activate) override { activations.emplace_back(view, activate); }
  void CancelViewCommand(CMasterView* view) override { cancelled.push_back(view); }
  void EndInteractiveCommand() override { ++ended_commands; }
  int GetInitialViewKind() const override { return initial_view_kind; }
  void SetStatusCoordinates(int code, const CPoint2D& point) override { coordinates.emplace_back(code, point); }
  void SetPrompt(const std::string& text) override { prompt = text; }
  void FocusPrompt() override { ++prompt_focus_count; }
  // The flag is ignored. This text is separate from the one SetPrompt stores, so setting either
  // leaves the other as it was.
  std::string GetPromptText(bool) const override { return typed; }
  void SetPromptText(const std::string& text) override { typed = text; }
  void KeepPromptText() override { ++prompt_keeps; }
  void RefreshSideBar(CTeskraDoc*) override { ++side_bar_refreshes; }
  void RefreshSideBarWedgeInformation(CTeskraDoc*) override { ++wedge_information_refreshes; }
  void SetInputDataRollupShown(bool shown) override { input_data_shown = shown; }
  void CloseRollups() override { ++rollup_closes; }
  void UpdateModelessDialogs(CTeskraDoc&) override { ++modeless_updates; }
  void OnLastDocumentClosing() override { ++last_document_closings; }
  // Callers get the field itself: a flag they set stays set for later calls on this frame, and a
  // test can preset it.
  bool& ElevationWaterWarned() override { return elevation_water_warned; }
  bool& GravityStressWarned() override { return gravity_stress_warned; }
  void WinHelp(int help_id) override { help_ids.push_back(help_id); }
  // No handler runs here. The id is recorded and the caller gets route_result, so a test sets that
  // to true to have commands count as taken.
  bool RouteCommand(int id) override {
    routed.push_back(id);
    return route_result;
  }
  // With the set empty every command is disabled; a test inserts the ids it wants enabled.
  bool IsCommandEnabled(int id) override { return enabled_commands.count(id) > 0; }
  int GetChartCopyFormat() const override { return chart_copy_format; }

  // A real widget held by value, so QApplication must exist before the frame is made, and nobody
  // may delete the pointer from GetWindow.
  QWidget window;
  int initial_view_kind = 115;
  int chart_copy_format = 70;
  bool route_result = false;
  std::vector<int> menu_swaps;
  std::vector<std::pair<CMasterView*, bool>> activations;
  std::vector<CMasterView*> cancelled;
  std::vector<std::pair<int, CPoint2D>> coordinates;
  std::vector<int> help_ids;
  std::vector<int> routed;
  std::set<int> enabled_commands;
  std::string prompt;
  std::string typed;
  int prompt_keeps = 0;
  int last_document_closings = 0;
  int ended_commands = 0;
  int prompt_focus_count = 0;
  int side_bar_refreshes = 0;
  int wedge_information_refreshes = 0;
  bool input_data_shown = false;
  int rollup_closes = 0;
  int modeless_updates = 0;
  bool elevation_water_warned = false;
  bool gravity_stress_warned = false;
};
