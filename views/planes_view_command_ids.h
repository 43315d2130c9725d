#pragma once

// The stereonet view's own commands; it shares the export, copy and menu
// commands of the other views (section_command_ids.h, editable_grid_commands.h).
inline constexpr int kIdCloseView = 44041;
inline constexpr int kIdShowUnusedJoints = 44169;
