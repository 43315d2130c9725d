// The perimeter support designer's window and the commands it answers.

#include "views/support_design_view.h"

#include "document/edit_modes.h"
#include "model/view_kinds.h"
#include "views/section_command_ids.h"
#include "views/support_command_ids.h"
#include "views/support_design_input.h"
#include "widgets/cmd_ui.h"

// The base class makes its input object through the factory passed here, which is how this window
// gets a CSupportDesignInput. The dialogs are captured by reference but handed on by value, so the
// input has its own copy. The commands are bound in the body, when the base class and its input
// exist.
CSupportDesignView::CSupportDesignView(const CViewContext& context, const CMenuTable& menus,
                                       const CCommandTable& commands, const CSupportDialogs& dialogs)
    : CTeskraView(context, menus, commands, kViewPerimeterDesigner,
                  [&dialogs](CTeskraDoc& document, IMainFrame* frame, CViewServices& view) {
                      return std::make_unique<CSupportDesignInput>(document, frame, view, dialogs);
                  })
{
    BindSupportCommands();
}

// The cast needs no check because the constructor's factory makes nothing but a
// CSupportDesignInput. A change of the type made there must be matched here.
CSupportDesignInput& CSupportDesignView::GetSupportInput() const
{
    return static_cast<CSupportDesignInput&>(GetInput());
}

// Replaces the section editor's export with the one that also selects the support entities.
void CSupportDesignView::OnExportDxf() { GetSupportInput().OnExportDxf(); }

// Connects each command id with a handler and an update handler, all of which forward to the input
// object.
void CSupportDesignView::BindSupportCommands()
{
    using EItem = CSupportDesignInput::EItem;
    // The handlers keep this reference, so the input must live as long as they can be called. The
    // dialogs below are the input's own copy, not the constructor's argument.
    CSupportDesignInput& input = GetSupportInput();
    const CSupportDialogs& dialogs = input.GetSupportDialogs();
    // The mode passed to UpdateAddCommand is the one the command starts. Pressures have an update
    // method of their own.
    Commands()
        .On(kIdAddBoltPattern, [&input] { input.OnAddBoltPattern(); })
        .OnUpdate(kIdAddBoltPattern, [&input](CCmdUi& ui) { input.UpdateAddCommand(ui, kEditModeAddBoltPattern); })
        .On(kIdAddShotcreteLayer, [&input] { input.OnAddShotcreteLayer(); })
        .OnUpdate(kIdAddShotcreteLayer,
                  [&input](CCmdUi& ui) { input.UpdateAddCommand(ui, kEditModeAddShotcreteLayer); })
        .On(kIdAddPressure, [&input] { input.OnAddPressure(); })
        .OnUpdate(kIdAddPressure, [&input](CCmdUi& ui) { input.UpdateAddPressure(ui); });
    // Patterns, layers and pressures are edited alike, so one row each holds what differs: the
    // ids, the modes and whether the edit dialog is there. That last flag is taken once, now; a
    // dialog set later would not enable its command.
    const struct {
        EItem item;
        int edit;
        int remove;
        int done;
        int edit_mode;
        int delete_mode;
        bool dialog;
    } items[] = {
        {EItem::kPattern, kIdEditBoltPattern, kIdDeleteBoltPattern, kIdPatternSelectionDone, kEditModeEditBoltPattern,
         kEditModeDeleteBoltPatterns, static_cast<bool>(dialogs.edit_bolt_pattern)},
        {EItem::kLayer, kIdEditShotcreteLayer, kIdDeleteShotcreteLayer, kIdLayerSelectionDone,
         kEditModeEditShotcreteLayer, kEditModeDeleteShotcreteLayers, static_cast<bool>(dialogs.edit_shotcrete_layer)},
        {EItem::kPressure, kIdEditPressure, kIdDeletePressure, kIdPressureSelectionDone, kEditModeEditPressure,
         kEditModeDeletePressures, static_cast<bool>(dialogs.edit_pressure)},
    };
    for (const auto& row : items) {
        // The handlers outlive this table, so they copy the row or its item and take only the
        // input by reference. Edit is offered only with its dialog, whereas Delete passes true
        // because it needs none. The three Done commands share one handler, which gets no item,
        // but each is updated for its own kind.
        Commands()
            .On(row.edit, [&input, item = row.item] { input.OnEditItem(item); })
            .OnUpdate(row.edit,
                      [&input, row](CCmdUi& ui) { input.UpdateEditDelete(ui, row.item, row.edit_mode, row.dialog); })
            .On(row.remove, [&input, item = row.item] { input.OnDeleteItem(item); })
            .OnUpdate(row.remove,
                      [&input, row](CCmdUi& ui) { input.UpdateEditDelete(ui, row.item, row.delete_mode, true); })
            .On(row.done, [&input] { input.OnDoneSelection(); })
            .OnUpdate(row.done, [&input, item = row.item](CCmdUi& ui) { input.UpdateDoneSelection(ui, item); });
    }
    // Copied into the update handlers as plain flags, fixed at binding like those of the table
    // above.
    const bool bolt_properties = static_cast<bool>(dialogs.edit_bolt_properties);
    const bool shotcrete_properties = static_cast<bool>(dialogs.edit_shotcrete_properties);
    const bool edit_spot_bolt = static_cast<bool>(dialogs.edit_spot_bolt);
    // The popup's spot bolt command is enabled by its dialog alone. Whether a stored bolt is
    // picked is tested only when OnPopupEditSpotBolt runs.
    Commands()
        .On(kIdBoltProperties, [&input] { input.OnBoltProperties(); })
        .OnUpdate(kIdBoltProperties, [&input, bolt_properties](CCmdUi& ui) { input.UpdateDialogCommand(ui, bolt_properties); })
        .On(kIdShotcreteProperties, [&input] { input.OnShotcreteProperties(); })
        .OnUpdate(kIdShotcreteProperties,
                  [&input, shotcrete_properties](CCmdUi& ui) { input.UpdateDialogCommand(ui, shotcrete_properties); })
        .On(kIdAddSpotBolt, [&input] { input.OnAddSpotBolt(); })
        .OnUpdate(kIdAddSpotBolt, [&input](CCmdUi& ui) { input.UpdateAddSpotBolt(ui); })
        .On(kIdPopupEditSpotBolt, [&input] { input.OnPopupEditSpotBolt(); })
        .OnUpdate(kIdPopupEditSpotBolt, [edit_spot_bolt](CCmdUi& ui) { ui.Enable(edit_spot_bolt); });
}
