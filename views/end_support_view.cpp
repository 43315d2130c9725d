// The end support designer's window and the commands it answers.

#include "views/end_support_view.h"

#include "document/edit_modes.h"
#include "model/view_kinds.h"
#include "views/end_support_input.h"
#include "views/section_command_ids.h"
#include "views/support_command_ids.h"
#include "widgets/cmd_ui.h"

// Opens a section view on the end support designer and connects the end support commands to its
// input handler. The factory handed to the base constructor makes that handler, a
// CEndSupportInput, and the constructor body then binds the commands to it, so the handler has to
// exist before the body runs. Commands and wedge visibility calls are forwarded to the handler,
// which does the work; the view itself adds the repaint and the enabling of items by which dialogs
// are present.
CEndSupportView::CEndSupportView(const CViewContext& context, const CMenuTable& menus, const CCommandTable& commands,
                                 const CSupportDialogs& dialogs)
    : CTeskraView(context, menus, commands, kViewEndSupportDesigner,
                  [&dialogs](CTeskraDoc& document, IMainFrame* frame, CViewServices& view) {
                      return std::make_unique<CEndSupportInput>(document, frame, view, dialogs);
                  })
{
    BindEndCommands();
}

// The cast is unchecked and relies on the factory in the constructor making a CEndSupportInput;
// another input type there would break every caller.
CEndSupportInput& CEndSupportView::GetEndInput() const { return static_cast<CEndSupportInput&>(GetInput()); }

void CEndSupportView::SetEndWedgeVisibility(int code)
{
    // The input returns whether the code led to a change, so a refused code costs no repaint.
    if (GetEndInput().SetEndWedgeVisibility(code))
        update();
}

int CEndSupportView::GetEndWedgeVisibility() const { return GetEndInput().GetEndWedgeShown(); }

void CEndSupportView::BindEndCommands()
{
    // The handlers below capture this reference, so the input must stay the same object for as
    // long as they can be called.
    CEndSupportInput& input = GetEndInput();
    const CSupportDialogs& dialogs = input.GetSupportDialogs();
    // The presence of each dialog is tested once and copied into the update handlers. A dialog
    // supplied after construction would leave its item's state as it was.
    const bool edit = static_cast<bool>(dialogs.edit_end_bolt_pattern);
    const bool remove = static_cast<bool>(dialogs.delete_end_bolt_pattern);
    const bool shotcrete = static_cast<bool>(dialogs.end_shotcrete);
    const bool pressure = static_cast<bool>(dialogs.end_pressure);
    const bool bolt_properties = static_cast<bool>(dialogs.edit_bolt_properties);
    const bool edit_spot_bolt = static_cast<bool>(dialogs.edit_spot_bolt);
    Commands()
        .On(kIdInstallEndPattern, [&input] { input.OnInstallEndPattern(); })
        .OnUpdate(kIdInstallEndPattern, [&input](CCmdUi& ui) { input.UpdateInstallEndPattern(ui); })
        .On(kIdEditEndPattern, [&input] { input.OnEditEndPattern(); })
        .OnUpdate(kIdEditEndPattern,
                  [&input, edit](CCmdUi& ui) { input.UpdateEndPatternCommand(ui, edit, kEditModeEditEndPattern); })
        .On(kIdDeleteEndPattern, [&input] { input.OnDeleteEndPattern(); })
        .OnUpdate(kIdDeleteEndPattern, [&input, remove](CCmdUi& ui) { input.UpdateEndPatternCommand(ui, remove, 0); })
        .On(kIdEndShotcrete, [&input] { input.OnEndShotcrete(); })
        .OnUpdate(kIdEndShotcrete, [&input, shotcrete](CCmdUi& ui) { input.UpdateEndDialog(ui, shotcrete); })
        .On(kIdEndPressure, [&input] { input.OnEndPressure(); })
        .OnUpdate(kIdEndPressure, [&input, pressure](CCmdUi& ui) { input.UpdateEndDialog(ui, pressure); })
        .On(kIdBoltProperties, [&input] { input.OnBoltProperties(); })
        .OnUpdate(kIdBoltProperties, [bolt_properties](CCmdUi& ui) { ui.Enable(bolt_properties); })
        .On(kIdAddSpotBolt, [&input] { input.OnAddSpotBolt(); })
        .OnUpdate(kIdAddSpotBolt, [&input](CCmdUi& ui) { input.UpdateAddSpotBolt(ui); })
        .On(kIdPopupEditSpotBolt, [&input] { input.OnPopupEditSpotBolt(); })
        .OnUpdate(kIdPopupEditSpotBolt, [edit_spot_bolt](CCmdUi& ui) { ui.Enable(edit_spot_bolt); });
}
