#pragma once

class CAppRegistry;

// Until the libraries that bring the real views register them, every view
// kind shows a placeholder: a 2D kind a plain page with its title, a 3D
// kind its layout of OpenGL panes cleared to white. The real views replace
// them by registering their kinds after these.
void RegisterPlaceholderViews(CAppRegistry& registry);
