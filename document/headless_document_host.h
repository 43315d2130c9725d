/*
 * Lets a document run without a user interface by keeping what it asks for in public fields. A
 * test fills in the script fields beforehand, which steer the return values, and reads the result
 * fields afterwards. Some calls raise a counter, some append to a list, and others overwrite the
 * last value, so a check must fit the kind of field. Counters and lists run on for the life of the
 * object; BeginProgress restarts only the caption, step count and last step.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "document/document_host.h"
#include "platform/recording_prompts.h"

// A host without windows: it counts what the document asked for and answers
// messages from its recording prompts, so tests can script and check them.
class CHeadlessDocumentHost : public IDocumentHost {
public:
    void UpdateAllViews(const CTeskraDoc&, const CEntity* hint) override
    {
        ++view_updates;
        // Appended on every call, a null hint too, so the list runs in step with view_updates.
        update_hints.push_back(hint);
    }
    void RefreshSideBar(const CTeskraDoc&) override { ++side_bar_refreshes; }
    void UpdateFrameTitles(const CTeskraDoc&) override { ++title_updates; }
    void ZoomExtents(const CTeskraDoc&) override { ++zoom_extents; }
    bool HasViewOfKind(const CTeskraDoc&, int view_kind) const override;
    CDxfReadSettings GetDxfReadSettings() const override { return dxf_read_settings; }
    void RedrawOpenGLViews(const CTeskraDoc&) override { ++gl_redraws; }
    void RefreshViewFrames(const CTeskraDoc&) override { ++frame_refreshes; }

    void EndInteractiveCommand() override { ++ended_commands; }
    void CloseRollups() override { ++rollup_closes; }
    void UpdateModelessDialogs(const CTeskraDoc&) override { ++modeless_updates; }
    void OnDisplayOptionsChanged(const CTeskraDoc&) override { ++display_option_notices; }
    void SendMainFrameCommand(int id) override { main_frame_commands.push_back(id); }
    void SetPrompt(const std::string& text) override { prompt = text; }
    void FocusPrompt() override {}
    void BeginWaitCursor() override { ++wait_cursor_begins; }
    void EndWaitCursor() override { ++wait_cursor_ends; }
    // Hands out the field itself, so what the document writes through the reference shows up in
    // the results, and a test can set the flag beforehand.
    bool& ElevationWaterWarned() override { return elevation_water_warned; }
    bool& GravityStressWarned() override { return gravity_stress_warned; }

    teskra::platform::Prompts& GetPrompts() override { return prompts; }
    bool ShowWarningDialog(const std::string& message, int help_id) override;

    void BeginProgress(const std::string& caption, int steps) override;
    bool StepProgress(int step) override;
    void SetProgressText(const std::string& text) override { progress_text = text; }
    void EndProgress() override { ++progress_ends; }

    // The request is recorded whichever answer keeps_timers gives.
    bool ScheduleRecoverySnapshot(CTeskraDoc& document, int delay_ms) override
    {
        recovery_requests.push_back({&document, delay_ms});
        return keeps_timers;
    }

    bool HasDeveloperFeatures() const override { return developer_features; }
    // Every bit asked for must be set: with developer_feature_bits = 6, bits 2 gives true but 3
    // gives false. HasDeveloperFeatures is a separate answer and is not consulted here.
    bool IsDeveloperFeatureOn(int bits) const override { return (developer_feature_bits & bits) == bits; }
    std::string GetProgramFolder() const override { return program_folder; }
    std::string GetVersionText() const override { return version_text; }

    // -- Script
    // Recovery snapshots wait for the test to write them, as a timer would;
    // off, they are written at once.
    bool keeps_timers = false;
    std::vector<int> open_view_kinds;
    CDxfReadSettings dxf_read_settings;
    // The answer ShowWarningDialog gives to every warning.
    bool tick_do_not_show = false;
    bool cancel_progress = false;
    // Cancels once a step reaches this many (never when negative).
    int cancel_at_step = -1;
    bool developer_features = false;
    int developer_feature_bits = 0;
    std::string program_folder;
    std::string version_text = "3.009";

    // -- What happened
    struct RecoveryRequest {
        // Not owned: valid only while the document that made the request lives.
        CTeskraDoc* document = nullptr;
        int delay_ms = 0;
    };
    std::vector<RecoveryRequest> recovery_requests;
    teskra::platform::RecordingPrompts prompts;
    struct ShownWarning {
        std::string message;
        int help_id = 0;
    };
    // Only what came through ShowWarningDialog; messages shown through GetPrompts() go to
    // `prompts` instead.
    std::vector<ShownWarning> warnings;
    std::string prompt;
    std::string progress_caption;
    std::string progress_text;
    int progress_steps = 0;
    // -1 until the first StepProgress after a BeginProgress, which tells "no step yet" from step
    // 0.
    int progress_last_step = -1;
    int progress_ends = 0;
    int view_updates = 0;
    // Borrowed pointers: an entity may be gone by the time a test looks, so compare them rather
    // than follow them.
    std::vector<const CEntity*> update_hints;
    int side_bar_refreshes = 0;
    int title_updates = 0;
    int zoom_extents = 0;
    int gl_redraws = 0;
    int frame_refreshes = 0;
    // Begins and ends are counted apart, so a test can check that they balance.
    int wait_cursor_begins = 0;
    int wait_cursor_ends = 0;
    int ended_commands = 0;
    int display_option_notices = 0;
    std::vector<int> main_frame_commands;
    int rollup_closes = 0;
    int modeless_updates = 0;
    bool elevation_water_warned = false;
    bool gravity_stress_warned = false;
};
