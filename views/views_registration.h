#pragma once

class CAppRegistry;

// The 2D views of this library and their commands; each replaces the
// placeholder of its kind.
void RegisterViews(CAppRegistry& registry);
