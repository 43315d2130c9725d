#pragma once

#include <functional>
#include <optional>

#include "dialogs/support_dialog_runs.h"

class CBoltPattern;
class CEndBoltPattern;
class CTeskraDoc;

// The dialogs the support designers open and the document operations they
// call with the item the user picked. Each one runs on the document; the
// edit dialogs commit themselves on OK (one undo step), the add dialogs
// leave their record for the view to place. A command whose operation the
// program does not provide is not offered.
struct CSupportDialogs {
    // Add mode on a copy of the next-pattern defaults; true on OK.
    std::function<bool(CTeskraDoc&, CBoltPattern& pattern)> add_bolt_pattern;
    // Edit mode on the pattern entity's current pattern; kAdjust: the end
    // points are then moved in the view.
    std::function<CSupportEditOutcome(CTeskraDoc&, bool allow_adjust)> edit_bolt_pattern;
    // The property of the new layer; nullopt when cancelled.
    std::function<std::optional<int>(CTeskraDoc&)> add_shotcrete_layer;
    // Edit mode on the layer entity's current layer.
    std::function<CSupportEditOutcome(CTeskraDoc&)> edit_shotcrete_layer;
    // The whole opening is offered only while no pressure is installed.
    std::function<std::optional<CNewPressureChoice>(CTeskraDoc&)> add_pressure;
    // Applies the pressure entity's current pressure and records the step
    // on OK.
    std::function<CSupportEditOutcome(CTeskraDoc&)> edit_pressure;
    // Add mode on a copy of the end-pattern defaults; true on OK.
    std::function<bool(CTeskraDoc&, CEndBoltPattern& pattern)> add_end_bolt_pattern;
    // The end shotcrete and end pressure dialogs; true on OK.
    std::function<bool(CTeskraDoc&)> end_shotcrete;
    std::function<bool(CTeskraDoc&)> end_pressure;
    // The spot bolt dialog on the new bolt being placed; true on OK.
    std::function<bool(CTeskraDoc&)> new_spot_bolt;

    // -- Document operations on the picked item
    std::function<void(CTeskraDoc&, int pattern)> delete_perimeter_bolt_pattern;
    // Starts (or, in its mode, ends) the edit of the end pattern.
    std::function<void(CTeskraDoc&, bool adjust)> edit_end_bolt_pattern;
    std::function<void(CTeskraDoc&)> delete_end_bolt_pattern;
    // The spot bolt dialog on a stored bolt, committed as one step.
    std::function<void(CTeskraDoc&, int index)> edit_spot_bolt;
    std::function<void(CTeskraDoc&)> edit_bolt_properties;
    std::function<void(CTeskraDoc&)> edit_shotcrete_properties;
};

// The program's dialogs and operations, as far as it has them.
CSupportDialogs GetProgramSupportDialogs();
