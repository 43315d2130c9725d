/*
 * Connects the 3D view to the application: it hands the platform a key-state object, fills the
 * command table and registers a factory and an icon for each of four pane layouts. No window is
 * made during registration; a factory makes the splitter window for the context it is given, then
 * passes it through one shared lambda that gives it the registry for its menus.
 */
#include "view3d/view3d_registration.h"

#include "model/view_kinds.h"
#include "view3d/axis_key_hold.h"
#include "view3d/opengl_splitter.h"
#include "view3d/opengl_view.h"
#include "view3d/pane_commands.h"
#include "widgets/app_registry.h"
#include "widgets/view_kind_icons.h"

#include <memory>

namespace {

void RegisterZoomCommands(CCommandTable& commands)
{
    commands.Add({kCommandZoomExtents, "Zoom &Extents", {}, "Zoom to show the whole model", "Zoom Extents", {}});
    commands.Add({kCommandZoomIn, "Zoom &In", {}, "Zoom in", "Zoom In", {}});
    commands.Add({kCommandZoomOut, "Zoom &Out", {}, "Zoom out", "Zoom Out", {}});
    commands.Add({kCommandResetRotation, "Reset Rotation", QKeySequence("Ctrl+R"),
                  "Turn the perspective view back to its default angles", "Reset Rotation", {}});
    commands.Add({kCommandResetWedgeMovement, "Reset Wedge Movement", QKeySequence("Ctrl+T"),
                  "Move every wedge back into place", "Reset Wedge Movement", {}});
    commands.Add({kCommandExportDxf3D, "Export 3D D&XF...", {}, "Save the pane's wedges and opening as a 3D DXF drawing",
                  "Export 3D DXF", {}});
    // Commands other views share; whoever registers them first names them.
    if (commands.Find(kCommandPan) == nullptr)
        commands.Add({kCommandPan, "&Pan", {}, "Pan the view", "Pan", {}});
    if (commands.Find(kCommandExportImage) == nullptr)
        commands.Add({kCommandExportImage, "Export &Image...", {}, "Save the view as a JPEG or bitmap file",
                      "Export Image", {}});
    if (commands.Find(kCommandCopy) == nullptr)
        commands.Add({kCommandCopy, "&Copy", QKeySequence("Ctrl+C"), "Copy the view to the clipboard", "Copy", {}});
}

}  // namespace

void RegisterView3D(CAppRegistry& registry)
{
    // The panes ask for the axis keys and Shift outside key events.
    teskra::platform::SetKeyState(&AxisKeyHold());

    RegisterZoomCommands(registry.Commands());
    RegisterPaneCommands(registry.Commands(), registry.Menus());
    CViewKindRegistry& kinds = registry.ViewKinds();
    // The factories hold this pointer by value and use it after this function has returned, so the
    // registry has to outlive the layout factories registered below.
    const CAppRegistry* menus = &registry;
    // Takes the layout as a base-class pointer, so one lambda serves all three splitter classes,
    // and hands ownership back. The menus are set before the caller gets the window.
    const auto with_menus = [menus](std::unique_ptr<COpenGLSplitterWndBase> layout) {
        layout->SetMenus(menus);
        return layout;
    };
    kinds.RegisterLayout(
        kView3DWedges,
        [with_menus](const CViewContext& c) { return with_menus(std::make_unique<COpenGLSplitterWndPerimeter>(c)); },
        MakeViewKindIcon(kView3DWedges));
    // This kind and the next share one splitter class; the view kind given to the constructor is
    // what tells them apart, so it has to match the kind it is registered under.
    kinds.RegisterLayout(
        kViewFrontPerspective,
        [with_menus](const CViewContext& c) {
            return with_menus(std::make_unique<COpenGLSplitterWndEnd>(c, kViewFrontPerspective));
        },
        MakeViewKindIcon(kViewFrontPerspective));
    kinds.RegisterLayout(
        kViewEndWedges,
        [with_menus](const CViewContext& c) {
            return with_menus(std::make_unique<COpenGLSplitterWndEnd>(c, kViewEndWedges));
        },
        MakeViewKindIcon(kViewEndWedges));
    kinds.RegisterLayout(
        kViewMultiPerspective,
        [with_menus](const CViewContext& c) { return with_menus(std::make_unique<COpenGLSplitterWndAll>(c)); },
        MakeViewKindIcon(kViewMultiPerspective));
}
