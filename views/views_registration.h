#pragma once

class CAppRegistry;
struct CSupportDialogs;

// The 2D views of this library and their commands; each replaces the
// placeholder of its kind. Called after the application's own menus, to
// which the views add their items.
void RegisterViews(CAppRegistry& registry);
// The orientation contour view alone.
void RegisterSphereDataView(CAppRegistry& registry);
// The opening-section editor alone.
void RegisterSectionView(CAppRegistry& registry);
// The stereonet view and its commands.
void RegisterPlanesView(CAppRegistry& registry);
// The perimeter and end support designers, opening their dialogs through
// `dialogs` (tests script them).
void RegisterSupportViews(CAppRegistry& registry, const CSupportDialogs& dialogs);
