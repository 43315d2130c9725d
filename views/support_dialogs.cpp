#include "views/support_dialogs.h"

#include "document/teskra_doc.h"

// The designers offer what the program brings of these; the dialogs still
// to come leave their commands disabled.
CSupportDialogs GetProgramSupportDialogs()
{
    CSupportDialogs dialogs;
    dialogs.add_bolt_pattern = RunAddPerimeterBoltPatternDialog;
    dialogs.edit_bolt_pattern = RunEditPerimeterBoltPatternDialog;
    dialogs.add_end_bolt_pattern = RunAddEndBoltPatternDialog;
    dialogs.new_spot_bolt = [](CTeskraDoc& document) { return ShowSpotBoltDialog(document, -1, true); };
    dialogs.delete_perimeter_bolt_pattern = [](CTeskraDoc& document, int pattern) {
        document.DeletePerimeterBoltPattern(pattern);
    };
    dialogs.edit_end_bolt_pattern = EditEndBoltPattern;
    dialogs.delete_end_bolt_pattern = [](CTeskraDoc& document) { document.DeleteEndBoltPattern(); };
    dialogs.edit_spot_bolt = [](CTeskraDoc& document, int index) { EditSpotBolt(document, index, false); };
    return dialogs;
}
