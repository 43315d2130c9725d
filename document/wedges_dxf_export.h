#pragma once

#include <string>

class CDocumentLink;
class CEnt_Wedges;

// The wedge scene as a 3D DXF drawing, as one pane shows it: `pane_wedge` and
// `end_wedges` choose the pane's wedges as the pane does (-1: all shown
// wedges). Every face the pane would draw is written as 3DFACEs on the layer
// "Wedge n - <location>" or "Tunnel", every shown bolt as a line on "Bolts";
// the extents are the whole scene's box. OpenGL output is off meanwhile, so
// the export needs no window. The text of the file.
std::string ExportDxf3D(CEnt_Wedges& wedges, int pane_wedge, bool end_wedges, int view_kind,
                        CDocumentLink* document);
