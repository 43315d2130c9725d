/*
 * Hands one registry in turn to each of the library's registration functions, and registers the
 * information viewer itself with a factory that builds the view on demand.
 */
#include "views/views_registration.h"

#include "dialogs/bolt_properties_command.h"
#include "dialogs/shotcrete_properties_command.h"
#include "model/view_kinds.h"
#include "views/info_viewer.h"
#include "views/info_viewer_commands.h"
#include "views/olectra_view.h"
#include "views/picked_bolt_commands.h"
#include "views/support_dialogs.h"
#include "widgets/app_registry.h"
#include "widgets/view_kind_icons.h"

void RegisterViews(CAppRegistry& registry)
{
    RegisterInfoViewerCommands(registry);
    // The lambda keeps this pointer, not a copy of the registry, so the registry must stay alive
    // for as long as the factory can be called.
    const CAppRegistry* menus = &registry;
    registry.ViewKinds().RegisterView(
        kViewInfoViewer, [menus](const CViewContext& context) { return new CInfoViewer(context, menus); },
        MakeViewKindIcon(kViewInfoViewer));
    RegisterSectionView(registry);
    RegisterPlanesView(registry);
    RegisterSphereDataView(registry);
    RegisterPickedBoltCommands(registry);
    RegisterBoltPropertiesCommand(registry);
    RegisterShotcretePropertiesCommand(registry);
    RegisterOlectraView(registry);
    RegisterSupportViews(registry, GetProgramSupportDialogs());
}
