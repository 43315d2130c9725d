#pragma once

#include <optional>
#include <string>

// The prompt-line text of an interaction mode at one of its steps: empty to
// clear the prompt, nullopt to keep what it shows. Mode 17 (drawing the
// opening section) offers "u=undo" once the polyline being drawn has a
// second vertex and asks for the arc's segment count with the current one.
std::optional<std::string> GetEditPrompt(int mode, int step, int polyline_vertices, int arc_segments);
