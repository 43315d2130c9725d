// Placing new perimeter support in the perimeter support designer: the add
// commands open their dialogs, then modes 2, 5, 8 and 14 take the points on
// the section's outline by click or typed coordinates.

#include <cstdio>

#include "document/edit_modes.h"
#include "document/support_defaults.h"
#include "document/teskra_doc.h"
#include "drawing/input_codes.h"
#include "drawing/typed_coordinates.h"
#include "drawing/vtr_database.h"
#include "model/bolt_patterns_entity.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "views/support_design_input.h"

namespace {

constexpr const char* kSpotBoltRefused = "Could not add new spot bolt for the following reason:\n\n";
constexpr const char* kPatternRefused = "Could not add new bolt pattern for the following reason:\n\n";

bool Places(int code) { return code == kInputLeftDown || code == kInputDone; }

}  // namespace

// -- The add commands

void CSupportDesignInput::OnAddBoltPattern()
{
    CTeskraDoc& document = GetDocument();
    const bool running = document.GetEditMode() == kEditModeAddBoltPattern;
    EndInteractiveCommand();
    const CSupportDialogs& dialogs = GetSupportDialogs();
    if (running || !dialogs.add_bolt_pattern)
        return;
    CSupportDefaults& defaults = document.GetSupportDefaults();
    CBoltPattern pattern = defaults.perimeter_bolt_pattern;
    if (!dialogs.add_bolt_pattern(document, pattern))
        return;
    document.GetBoltPatterns()->BeginNewPattern(pattern);
    // The next pattern starts from this one's settings.
    defaults.perimeter_bolt_pattern = pattern;
    EnterMode(kEditModeAddBoltPattern,
              pattern.GetOrientation() == kBoltRadialFromDrillPoint ? kStepPatternDrillPoint : kStepPatternStart);
    RefreshCursor();
}

void CSupportDesignInput::OnAddShotcreteLayer()
{
    CTeskraDoc& document = GetDocument();
    const bool running = document.GetEditMode() == kEditModeAddShotcreteLayer;
    EndInteractiveCommand();
    const CSupportDialogs& dialogs = GetSupportDialogs();
    if (running || !dialogs.add_shotcrete_layer)
        return;
    const std::optional<int> property = dialogs.add_shotcrete_layer(document);
    if (!property)
        return;
    document.GetShotcreteLayers()->BeginNewLayer(*property);
    EnterMode(kEditModeAddShotcreteLayer, kStepLayerStart);
    RefreshCursor();
}

void CSupportDesignInput::OnAddPressure()
{
    CTeskraDoc& document = GetDocument();
    if (document.GetEditMode() == kEditModeAddPressure) {
        EndInteractiveCommand();
        return;
    }
    const CSupportDialogs& dialogs = GetSupportDialogs();
    CEnt_SupportPressure& pressures = *document.GetSupportPressures();
    if (!dialogs.add_pressure)
        return;
    const bool offer_whole = pressures.GetTractionCount() == 0;
    const std::optional<CNewPressureChoice> chosen = dialogs.add_pressure(document);
    if (!chosen)
        return;
    EndInteractiveCommand();
    CSupportDefaults& defaults = document.GetSupportDefaults();
    defaults.default_perimeter_pressure = chosen->pressure;
    defaults.default_passive = chosen->passive ? 1 : 0;
    if (offer_whole && chosen->whole_opening) {
        if (pressures.AddWholePerimeterTraction(chosen->pressure, chosen->passive))
            document.RecordUndoableAction("Add pressure on perimeter");
        return;
    }
    EnterMode(kEditModeAddPressure, kStepPressureStart);
    pressures.BeginNewTraction(chosen->pressure, chosen->passive);
    RefreshCursor();
    UpdateViews();
}

// -- The point of a placing event

// A mouse point takes the database's snapping (grid and vertices, when on)
// before the entity puts it onto the outline: a click on a grid point must
// not land a pixel's rounding beside it.
std::optional<CPoint2D> CSupportDesignInput::PlacedPoint(int code, int x, int y)
{
    if (code == kInputMouseMove || code == kInputLeftDown)
        return GetSnappedPoint(x, y);
    CPoint2D typed;
    if (!ParseTypedCoordinates(GetPromptText(), typed.x, typed.y)) {
        ShowMessage(std::string(kAbsoluteCoordinatesMessage));
        return std::nullopt;
    }
    return typed;
}

// The frame of every placing event: the mouse's or the typed point, the
// entity's step with it (`places`: a click or Enter, else a preview), then
// the status bar and the views.
bool CSupportDesignInput::RunPlacingEvent(int code, int x, int y, const PlacingStep& place)
{
    if (code != kInputMouseMove && !Places(code))
        return false;
    const std::optional<CPoint2D> typed = PlacedPoint(code, x, y);
    if (!typed)
        return true;
    CPoint2D point = *typed;
    place(point, Places(code));
    if (code == kInputMouseMove)
        ShowStatusPoint(point, kStatusCodeSupport);
    UpdateViews();
    return true;
}

// -- Mode 2: a spot bolt on the perimeter

bool CSupportDesignInput::OnPlaceSpotBolt(int code, int x, int y)
{
    return RunPlacingEvent(code, x, y, [this](CPoint2D& point, bool places) {
        CTeskraDoc& document = GetDocument();
        CEnt_SpotBolts& bolts = *document.GetSpotBolts();
        const COpeningSectionEntity& section = *document.GetOpeningSection();
        bolts.PlaceOnPerimeter(GetDatabase(), GetViewport(), point, section);
        if (!places)
            return;
        if (!bolts.ValidatePlacement(section, false))
            ShowMessage(kSpotBoltRefused + bolts.GetMessage());
        else if (bolts.AddSpotBolt(section, false))
            document.RecordUndoableAction("Add spot bolt on perimeter");
    });
}

// -- Mode 5: a shotcrete layer from its start to its end point

bool CSupportDesignInput::OnPlaceLayer(int code, int x, int y)
{
    return RunPlacingEvent(code, x, y, [this](CPoint2D& point, bool places) {
        CTeskraDoc& document = GetDocument();
        CEnt_ShotcreteLayers& layers = *document.GetShotcreteLayers();
        if (document.GetEditStep() == kStepLayerStart) {
            layers.SetNewLayerStart(GetDatabase(), GetViewport(), point);
            if (places)
                SetStep(kStepLayerEnd);
        } else if (document.GetEditStep() == kStepLayerEnd) {
            layers.SetNewLayerEnd(GetDatabase(), GetViewport(), point);
            if (places && layers.FinishNewLayer())
                document.RecordUndoableAction("Add shotcrete layer on perimeter");
        }
    });
}

// -- Mode 8: a pressure from its start to its end point; the entity may
// refuse a point (over another pressure), which a click then reports.

bool CSupportDesignInput::OnPlacePressure(int code, int x, int y)
{
    const int step = GetDocument().GetEditStep();
    if (step != kStepPressureStart && step != kStepPressureEnd)
        return false;
    return RunPlacingEvent(code, x, y, [this, step](CPoint2D& point, bool places) {
        CTeskraDoc& document = GetDocument();
        CEnt_SupportPressure& pressures = *document.GetSupportPressures();
        const bool accepted = step == kStepPressureStart
                                  ? pressures.SetNewTractionStart(GetDatabase(), GetViewport(), point)
                                  : pressures.SetNewTractionEnd(GetDatabase(), GetViewport(), point);
        if (!places)
            return;
        if (!accepted)
            ShowMessage(pressures.GetMessage());
        else if (step == kStepPressureStart)
            SetStep(kStepPressureEnd);
        else if (pressures.FinishNewTraction())
            document.RecordUndoableAction("Add pressure on perimeter");
    });
}

// -- Mode 14: a bolt pattern: the drill point of a radial pattern, then the
// start and end points on the outline

bool CSupportDesignInput::OnPlacePattern(int code, int x, int y)
{
    return RunPlacingEvent(code, x, y, [this](CPoint2D& point, bool places) {
        CEnt_BoltPatterns& patterns = *GetDocument().GetBoltPatterns();
        switch (GetDocument().GetEditStep()) {
        case kStepPatternDrillPoint:
            patterns.SetNewDrillPoint(point);
            if (places) {
                SetStep(kStepPatternStart);
                RefreshCursor();
            }
            break;
        case kStepPatternStart:
            patterns.SetNewStartPoint(GetDatabase(), GetViewport(), point);
            if (places && patterns.IsNewPatternReady())
                CommitNewPattern();
            else if (places)
                SetStep(kStepPatternEnd);
            break;
        case kStepPatternEnd:
            patterns.SetNewEndPoint(GetDatabase(), GetViewport(), point);
            if (places)
                CommitNewPattern();
            break;
        default:
            break;
        }
    });
}

void CSupportDesignInput::CommitNewPattern()
{
    CTeskraDoc& document = GetDocument();
    CEnt_BoltPatterns& patterns = *document.GetBoltPatterns();
    if (patterns.CommitNewPattern())
        document.RecordUndoableAction("Add bolt pattern on perimeter");
    else
        ShowMessage(kPatternRefused + patterns.GetMessage());
    document.CancelAllModes();
}
