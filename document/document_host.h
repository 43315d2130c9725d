#pragma once

#include <optional>
#include <string>

#include "drawing/dxf/dxf_read_settings.h"

namespace teskra::platform {
class Prompts;
}

class CEntity;
class CTeskraDoc;

// What a document asks of the application around it: its views, the side
// bar, the main frame's prompt line and modes, the progress window and the
// dialogs. The Qt application implements it; tests and batch runs use the
// headless host.
class IDocumentHost {
public:
    virtual ~IDocumentHost() = default;

    // -- Views and frames
    // `hint`: the entity that changed, or null when anything may have.
    virtual void UpdateAllViews(const CTeskraDoc& document, const CEntity* hint) = 0;
    virtual void RefreshSideBar(const CTeskraDoc& document) = 0;
    // The frames of the document's views show its title and modified mark.
    virtual void UpdateFrameTitles(const CTeskraDoc& document) = 0;
    virtual void ZoomExtents(const CTeskraDoc& document) = 0;
    // Open views of a kind (113 orientation contours, 114 orientation chart, ...).
    virtual bool HasViewOfKind(const CTeskraDoc& document, int view_kind) const = 0;
    // Repaints every 3D view of the document now, not at the next idle moment.
    virtual void RedrawOpenGLViews(const CTeskraDoc& document) = 0;
    // Every frame of the document gives up a view kind the document can no
    // longer show, for the document's view kind to create.
    virtual void RefreshViewFrames(const CTeskraDoc& document) = 0;

    // -- Main frame
    // The data-tip mode a new or opened document starts with (the
    // preference "Initial Setting for Data Tips"); none without a main frame,
    // which leaves the drawing database's own.
    virtual std::optional<int> GetInitialDataTipMode() const { return std::nullopt; }
    // How the DXF import reads a section: the preferences "DxfArcDisc" and
    // "DxfEpsilon" of the main frame, the reader's defaults without one.
    virtual CDxfReadSettings GetDxfReadSettings() const { return {}; }
    virtual void EndInteractiveCommand() = 0;
    // Every view's drag or grab of the mouse ends as its release would, so
    // that what comes next (an undo) finds no drag holding an item it may
    // renumber.
    virtual void EndMouseWork() {}
    virtual void CloseRollups() = 0;
    virtual void UpdateModelessDialogs(const CTeskraDoc& document) = 0;
    // The document took new display options: an open Input Data roll-up
    // on it refreshes its copy.
    virtual void OnDisplayOptionsChanged(const CTeskraDoc& /*document*/) {}
    // A command for the main window, as its menu would send it.
    virtual void SendMainFrameCommand(int /*id*/) {}
    virtual void SetPrompt(const std::string& text) = 0;
    virtual void FocusPrompt() = 0;
    // The wait cursor over the whole program; each begin has its end.
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    // The once-per-run warnings of the inclined tunnel, for all documents together.
    virtual bool& ElevationWaterWarned() = 0;
    virtual bool& GravityStressWarned() = 0;

    // -- Messages and dialogs
    virtual teskra::platform::Prompts& GetPrompts() = 0;
    // The warning that the user can switch off; true when the box
    // "In the future, Do not show this warning" was ticked.
    virtual bool ShowWarningDialog(const std::string& message, int help_id) = 0;

    // -- Progress of a long run; false when the user cancelled.
    virtual void BeginProgress(const std::string& caption, int steps) = 0;
    virtual bool StepProgress(int step) = 0;
    virtual void SetProgressText(const std::string& text) = 0;
    virtual void EndProgress() = 0;

    // -- Timers
    // Calls the document's WriteRecoverySnapshot once `delay_ms` have passed,
    // from the event loop (never while a view paints); false when the host has
    // no event loop, and the document then writes at once. The host drops the
    // call when the document closes first.
    virtual bool ScheduleRecoverySnapshot(CTeskraDoc& /*document*/, int /*delay_ms*/) { return false; }

    // -- Program
    // The developer menu and features are switched on.
    virtual bool HasDeveloperFeatures() const = 0;
    // Every given bit of the switches of work in progress is on (bit 1:
    // developer work stations).
    virtual bool IsDeveloperFeatureOn(int /*bits*/) const { return false; }
    // The program's data folder: its examples, manuals and help.
    virtual std::string GetProgramFolder() const = 0;
    // The folder of the program file itself, where a developer keeps
    // "debug_file.TKX"; the data folder for a host without a program file.
    virtual std::string GetProgramFileFolder() const { return GetProgramFolder(); }
    virtual std::string GetVersionText() const = 0;
};
