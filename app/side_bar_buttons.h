#pragma once

#include <vector>

// Whom a panel button of the side bar sends its command to.
enum class CSideBarTarget {
  kView,     // the active view, when it has the button's view kind
  k3DView,   // the active view, when it is any 3D view
  kDocument  // the active view's document
};

// One push button of the side bar's panels: the panel it belongs to (a view
// kind), the command it sends and to whom, the command whose icon and tip it
// shows, and its place in the panel's grid of two columns (row -1: its
// panel places it).
struct CSideBarButton {
  int control;
  const char* caption;
  int panel;
  int command;
  CSideBarTarget target;
  int icon_command;
  // The tip's status text and tooltip on two lines, else the status text alone.
  bool whole_tip;
  // Toggles, showing the pressed state its command state gives it.
  bool check_mode;
  int row;
  int column;
};

// Every panel button, panel by panel.
const std::vector<CSideBarButton>& SideBarButtons();
