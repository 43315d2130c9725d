/*
 * Fills the table of callbacks through which the support designers reach dialogs and document
 * operations. Functions that fit are assigned directly; lambdas add arguments the views do not
 * know or adapt the call.
 */
#include "views/support_dialogs.h"

#include "dialogs/bolt_properties_command.h"
#include "dialogs/shotcrete_properties_command.h"
#include "document/teskra_doc.h"

// The designers offer what the program brings of these; a dialog still to
// come leaves its command disabled.
CSupportDialogs GetProgramSupportDialogs()
{
    // Each callback starts out empty and tests false until it is assigned, which is what the views
    // check.
    CSupportDialogs dialogs;
    dialogs.add_bolt_pattern = RunAddPerimeterBoltPatternDialog;
    dialogs.edit_bolt_pattern = RunEditPerimeterBoltPatternDialog;
    // The default property is read when the dialog opens, not when this table is built, so a
    // property chosen in between is used.
    dialogs.add_shotcrete_layer = [](CTeskraDoc& document) {
        return RunAddShotcreteLayerDialog(document, document.GetSupportDefaults().current_shotcrete_property);
    };
    dialogs.edit_shotcrete_layer = RunEditShotcreteLayerDialog;
    // The defaults are likewise read at each call. The passive default is stored as a number, and
    // anything but 0 counts as true.
    dialogs.add_pressure = [](CTeskraDoc& document) {
        const CSupportDefaults& defaults = document.GetSupportDefaults();
        return RunAddPressureDialog(document, defaults.default_perimeter_pressure, defaults.default_passive != 0);
    };
    dialogs.edit_pressure = RunEditPressureDialog;
    dialogs.add_end_bolt_pattern = RunAddEndBoltPatternDialog;
    dialogs.end_shotcrete = RunEndShotcreteDialog;
    dialogs.end_pressure = RunEndPressureDialog;
    // A new bolt has no index yet, so -1 is passed; edit_spot_bolt below passes the index of a
    // stored one.
    dialogs.new_spot_bolt = [](CTeskraDoc& document) { return ShowSpotBoltDialog(document, -1, true); };
    dialogs.delete_perimeter_bolt_pattern = [](CTeskraDoc& document, int pattern) {
        document.DeletePerimeterBoltPattern(pattern);
    };
    dialogs.edit_end_bolt_pattern = EditEndBoltPattern;
    dialogs.delete_end_bolt_pattern = [](CTeskraDoc& document) { document.DeleteEndBoltPattern(); };
    dialogs.edit_spot_bolt = [](CTeskraDoc& document, int index) { EditSpotBolt(document, index, false); };
  dialogs.edit_bolt_properties = [](CTeskraDoc& document) { EditBoltProperties(document); };
  dialogs.edit_shotcrete_properties = [](CTeskraDoc& document) { EditShotcreteProperties(document); };
    return dialogs;
}
