#pragma once

#include <array>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "document/analysis_input.h"
#include "document/direct_edit.h"
#include "document/input_data_records.h"
#include "document/model_content.h"
#include "document/model_file.h"
#include "document/optimization_data.h"
#include "document/support_defaults.h"
#include "document/undo_manager.h"
#include "drawing/database_owner.h"
#include "document/scene/wedge_scene_host.h"
#include "drawing/view_services.h"
#include "drawing/vtr_database.h"
#include "foundation/lists/info_filter_list.h"
#include "foundation/options/option_provider.h"
#include "foundation/settings/display_options.h"
#include "model/property_index_table.h"
#include "model/scale_wedge_settings.h"
#include "model/support_estimate.h"
#include "model/view_kinds.h"
#include "platform/clock.h"
#include "platform/file_stamp.h"

class CEnt_BoltPatterns;
class CEnt_ContourLegend;
class CEnt_ContourPlot;
class CEnt_DrawPolyline;
class CEnt_Ends_BoltPatterns;
class CEnt_Ends_Shotcrete;
class CEnt_Ends_SupportPressure;
class CEnt_IconEndsSupport;
class CEnt_MeasureLine;
class CEnt_Ruler;
class CEnt_Wedges;
class CReport;
class IWedgeComboBox;
class CEnt_ShotcreteLayers;
class CEnt_SpotBolts;
class CEnt_SupportPressure;
class COpeningSectionEntity;
class CSectionEditStart;
class CViewTransform;
class CWedgeAnalysis;
struct CSectionSupportEntities;
class IDocumentHost;

// A bounding box of the 3D scene.
struct CSceneExtents {
    CPoint3D minimum;
    CPoint3D maximum;
};

// One model for its whole life: every input record, every support entity and
// the drawing database that draws them, the results of the last computation,
// the undo history and the interaction mode shared by all its views. Views
// and dialogs keep no model data: they read the document and change it
// through the operations below. What it needs of the application goes
// through its host.
class CTeskraDoc : public CDocumentLink, public CDatabaseOwner, public IWedgeSceneHost, public IStudyAxisSource {
public:
    static constexpr const char* kModelExtension = "tkx";
    static constexpr const char* kDebugFileName = "debug_file.TKX";
    static constexpr const char* kMessageUndoLoad = "Could not load undo information. Undo file maybe corrupted";
    static constexpr const char* kMessageUndoOff = "Undo is switched off: no private folder for its files can be made.";
    static constexpr const char* kMessageUndoSave =
        "Could not save undo information. Undo is not available for this step, and the change is not kept for "
        "recovery after a crash until the model is saved.";
    static constexpr const char* kMessageChangesNotKept =
        "Undo is switched off, and changes to this model are not kept for recovery after a crash until the model is "
        "saved.";
    static constexpr const char* kMessageStressCancelled =
        "The stress analysis was cancelled. The wedges are not computed; any change to the model computes them again.";

    explicit CTeskraDoc(IDocumentHost& host);
    ~CTeskraDoc() override;
    CTeskraDoc(const CTeskraDoc&) = delete;
    CTeskraDoc& operator=(const CTeskraDoc&) = delete;

    // -- Lifecycle
    bool OnNewDocument();
    // `recovered`: the file is a recovery snapshot (the caller then calls MarkAsRecovered).
    bool OnOpenDocument(const std::filesystem::path& path, bool recovered = false);
    bool OnSaveDocument(const std::filesystem::path& path);
    void MarkAsRecovered(const std::string& name);
    void OnCloseDocument();

    // -- Files
    bool LoadModel(const std::filesystem::path& path, bool snapshot);
    // The last model file opened was cut short (it opened with a warning
    // that says so).
    bool GetReadEndedEarly() const { return m_read_ends_early; }
    // The input file of the older DOS edition: read into the document, and
    // written by Save As with a note of what the format cannot hold.
    bool ImportDosFile(const std::filesystem::path& path);
    // Writes the model as a file of the older DOS format, listing what the
    // format cannot hold; the document keeps its path, title and modified flag.
    bool ExportDosFile(const std::filesystem::path& path);
    // The opening section from a DXF drawing, chosen in the Open prompt or given.
    bool ImportOpeningSectionDxf();
    bool ImportOpeningSectionDxf(const std::filesystem::path& path);
    // The 2D drawing as DXF, asking for the file.
    bool ExportDxf(const CViewTransform* viewport);
    // The model file as a save writes it; a failure is told. `written`, when
    // given, gets the stamp of what was written.
    bool SaveModel(const std::filesystem::path& path, teskra::platform::ContentStamp* written = nullptr);
    // The model in the text model format, as a save would write it.
    std::string GetModelText() const;
    // The model as an undo snapshot holds it.
    std::string GetSnapshotText() const;

    // -- The size of the model's file (teskra_doc_model_size.cpp). The lists'
    // limits do not keep a model within what its file may hold (10,000 joint
    // properties with names of 32,767 characters): a command whose result
    // would pass that cap is refused before it changes the model, so every
    // model the commands make saves and every undo step of it is written.
    // Why the model with `content` in place of its records would not fit:
    // its undo record, which holds a little more than its file, is measured,
    // and the message names what would pass the cap with that one's own
    // size ("the model's file would be ... bytes, more than ...", or "the
    // model's undo record would be ..." when only the record would). None
    // when it fits, or when it is no larger than the model is now (a model
    // that grew past the cap by a step too large to keep may always shrink).
    std::optional<std::string> DescribeOversizedModel(const CModelContent& content) const;
    // The size of the model's undo record as it stands.
    std::size_t MeasureUndoRecord() const;
    // Shows the refusal of a change and answers true when `content` does not fit.
    bool RefuseOversizedModel(const CModelContent& content) const;
    // The model's records as the commits below would leave them.
    CModelContent WithInputData(const CInputDataRecords& records) const;
    CModelContent WithProjectSettings(const CProjectSettings& edited) const;
    CModelContent WithBoltProperties(const CBoltPropertyList& edited, const PropertyIndexTable& old_indices) const;
    CModelContent WithShotcreteProperties(const CShotcretePropertyList& list,
                                          const PropertyIndexTable& old_indices) const;

    // -- Title, path and the modified flag
    const std::string& GetTitle() const { return m_title; }
    void SetTitle(const std::string& title);
    const std::filesystem::path& GetPathName() const { return m_path; }
    void SetPathName(const std::filesystem::path& path);
    bool IsModified() const { return m_modified; }
    void SetModifiedFlag(bool modified);
    // Whether the model's file no longer holds what this program last read
    // from it or wrote to it: another program (a second start beside a busy
    // one, an editor) wrote it since, and a save would lose what it wrote.
    // A file that is gone is not: a save of it loses nothing.
    bool IsFileChangedElsewhere() const;

    // -- Committing edits, undo and redo
    // Writes the whole model to the next undo snapshot, marks the document
    // modified, recomputes and refreshes.
    void RecordUndoableAction(const std::string& description, bool update_views = true, bool recompute = true);
    // A change without an undo step (Apply of a modeless dialog).
    void DataChanged(bool cancel_modes = true);
    // The close of a dialog whose changes were applied (and computed) as
    // they were made: one undo step, computed again only when the model
    // changed since its last computation, so a commit computes the model
    // (and an open orientation view's scan) once.
    void RecordAppliedStep(const std::string& description);
    // Whether the results (and the orientation scan) are those of the model
    // as it is now: nothing that a model file holds changed since the last
    // computation.
    bool AreResultsCurrent() const;
    // The Input Data roll-up's Apply: records that differ from the
    // document's replace them, and the model is computed without an undo
    // step; false, with nothing done, when all are equal. The model as it
    // leaves is what the roll-up's step will hold; until that step is
    // written, Undo names it first and Redo waits.
    // Records that would make the model too large for its file are refused
    // with a message, nothing changed, and `refused` (when given) set.
    bool ApplyInputData(const CInputDataRecords& records, bool* refused = nullptr);
    // The roll-up's Cancel: the records it began with come back as Apply
    // puts them, whatever the model's size (it held them when the roll-up
    // opened), so that a model past the cap is never left with an Apply
    // that Cancel was to take back. False when they are the document's.
    bool RestoreInputData(const CInputDataRecords& records);
    // The Input Data roll-up's close. After an Apply that changed the model,
    // one kStepInputData step holding the model as the last Apply left
    // it, and nothing more: a change another command made since, while the
    // roll-up was still open (Delete Opening Section, a vertex added, a
    // support dialog's Apply), stays out of it for that command's own step,
    // which every commit records right after, since a commit closes the
    // roll-ups before it writes its step. So each Undo takes back only the
    // step it names, and the step ends no interactive command. Without an
    // applied change (Cancel put the data back) nothing is recorded, nor
    // when a step or an undo came between (it took the applied data along).
    void FinishInputDataEdit(bool applied);
    static constexpr const char* kStepInputData = "Change Input Data";
    // A change written straight into the model whose step is still to come
    // (a dialog's Apply, before the dialog closes): still marks the document
    // modified, so closing asks to save it.
    void ModelChangedWithoutUndo();
    // Before a change enters the model by a way of its own (a dialog's
    // settings, a direct change): the open roll-ups close, one holding
    // applied data recording it as its own step, and a change still held
    // settles as its own step, unless it is the `continuing` one. So each
    // step holds its own change alone, and the interactive command goes on.
    void PrepareChange(const std::string& continuing = {});
    // A change written straight into the model by no command of its own (the
    // side bar's axis and joints, an axis picked on a plot, the study
    // settings, a spot bolt dropped): once settled it is an undo step of its
    // own named after what changed, so undoing a later step never takes it
    // back with that step. The changes of one side-bar edit (a box with the
    // focus, typed in or stepped by its arrows) are one step: the edit's
    // first (EDirectEdit::Begins) records it, each later one (GoesOn)
    // replaces that step's snapshot, as long as that step is still the
    // current one, with no other step, undo or save since. A change held
    // from before the edit's first effect (HoldDirectChange) lets a later
    // one that brings the model back to that state drop the step, with the
    // modified flag as it was: an edit that ends where it began is none.
    // While the edit is open (until EndDirectEdit) the steps Redo offered
    // before it are kept, though Redo offers nothing: dropped, the edit
    // leaves Redo as it was; ended with a change, it ends them as any step.
    // A change still under way (a marker or a bolt being dragged) is held
    // from before its first effect (HoldDirectChange) and settles with
    // SettleDirectChange, or at the latest before any other step, an undo, a
    // redo or a save. One that leaves the model as it was held records no
    // step and leaves the modified flag as it was; SettleDirectChange then
    // answers false.
    void RecordDirectChange(const std::string& change, EDirectEdit edit = EDirectEdit::None);
    void EndDirectEdit();
    void HoldDirectChange(const std::string& change);
    bool SettleDirectChange();
    static constexpr const char* kStepTunnelAxis = "Tunnel Axis Orientation";
    static constexpr const char* kStepJointOrientation = "Joint Orientation";
    static constexpr const char* kStepStudySettings = "Tunnel Axis Plot Settings";
    static constexpr const char* kStepMoveSpotBolt = "Move Spot Bolt";
    // Writes what changed without an undo step into the recovery snapshot
    // and points the recovery entry there, so that a crash loses nothing the
    // title shows as unsaved. The host calls it from a timer, off the paint
    // path: the first change waits kRecoveryDelayMs for the rest of its burst,
    // and snapshots come at most once in kRecoveryIntervalMs.
    void WriteRecoverySnapshot();
    static constexpr int kRecoveryDelayMs = 200;
    static constexpr int kRecoveryIntervalMs = 1000;
    void UndoRedo(int steps, bool undo);
    // Undo or Redo as the user chooses it: the command's one step, or the
    // rows of a drop-down list down to the one chosen (`listed`). The
    // interactive command ends first, as before any command. The Input Data
    // roll-up's applied data, named as the newest step, is the first step
    // Undo takes back: its step is written then, so that Redo offers it;
    // when that step cannot be written (a full folder), the model goes back
    // to the snapshot the data was applied on, and nothing before it goes. A
    // step that ending the command records and a list did not show (a held
    // change settling) is taken back with the rows, and a Redo list then
    // offers nothing more: that step ended the redo steps.
    void UndoRedoChosen(int steps, bool undo, bool listed = false);
    void OnEditUndo();
    void OnEditRedo();
    const CUndoManager& GetUndoManager() const { return m_undo; }
    void UpdateAllViewsAndSideBar();
    void UpdateAllViews(const CEntity* hint) override;
    // Every 3D view repainted at once; the wedge-view lock stays as it was.
    void RedrawOpenGLViews();
    // Every frame gives up a view kind the document can no longer show.
    void RefreshViewFrames();

    // -- Interaction modes
    void CancelAllModes();
    int GetEditMode() const override { return m_edit_mode; }
    void SetEditMode(int mode) { m_edit_mode = mode; }
    int GetEditStep() const { return m_edit_step; }
    void SetEditStep(int step) { m_edit_step = step; }
    void SaveEditMode();
    void RestoreEditMode();
    bool IsEditModeSaved() const { return m_edit_mode_saved; }

    // -- Opening section edits
    // Makes the section usable or says why not (see opening_section_validation.h).
    bool ValidateOpeningSection(std::string& reason);
    // Takes the drawn polyline as the section (the document has none yet).
    bool AddOpeningSection();
    // Puts the section's vertices where the coordinate table says, as one
    // undo step; a table the section could not be is refused with a message.
    bool SetOpeningSectionPoints(const std::vector<CPoint2D>& points);
    std::vector<CPoint2D> GetSectionPoints() const;
    // Removes the section with all the support that hangs on it.
    void DeleteOpeningSection();
    bool DeleteSelectedVertices();
    // The step that ends an interactive edit of the section begun with
    // BackupSupportEntities (vertices added or moved): the support kept
    // aside from the model file goes back where the new section carries it.
    // False, with the section and its support put back as the edit began
    // and no step, when the model would be too large for its file (said in
    // a message).
    bool RecordSectionChange(const std::string& description);
    // Around an interactive edit of the section (a vertex move, vertices
    // added): the section, its supports and the support kept aside as they
    // were when it started, put back when it is cancelled or refused.
    void BackupSupportEntities();
    void RestoreSupportEntities();
    // Add Vertices: a vertex inserted on the outline at `point`, the
    // support following. False, with nothing changed, when the point is
    // not on the outline or when the model would be too large for its file
    // (said in a message).
    bool InsertSectionVertex(const CPoint2D& point);
    // Removes one spot bolt in its own undo step; nothing for an index that
    // names no bolt.
    void DeleteSpotBolt(int index);

    // -- Support commands. Each change is one undo step with a recompute; the
    // dialogs that go with them run in the dialogs library, which calls the
    // halves here that end an edit.
    // Ends any running edit first, so a half-edited pattern never reaches the
    // step; nothing for an index that names no pattern.
    void DeletePerimeterBoltPattern(int index);
    // The end pattern keeps its values but no bolts; nothing when none is installed.
    void DeleteEndBoltPattern();
    // After the spot bolt dialog: OK commits "Edit spot bolt", anything else
    // ends the edit.
    void FinishSpotBoltEdit(bool accepted);
    // Edit End Bolt Pattern: in its own mode it only ends that mode (false);
    // otherwise it enters the mode with the pattern saved for a Cancel, and
    // the caller shows the dialog (true).
    bool BeginEndBoltPatternEdit();
    // After that dialog: OK asking for the mouse goes on at the centre-placing
    // step; Cancel restores the saved pattern.
    void FinishEndBoltPatternEdit(bool accepted, bool adjust);
    // -- Bolt properties (teskra_doc_bolt_properties.cpp)
    // The table a properties dialog keeps in step with its copy of the list:
    // entry i is i for a property that installed support uses, -1 otherwise.
    PropertyIndexTable MakeBoltPropertyIndexTable() const;
    // The dialog's list and force diagrams replace the document's; the
    // patterns, the end pattern and the spot bolts follow their properties
    // through the table; one "Bolt Properties" step. False, with nothing
    // recorded, when nothing changed or the model would be too large for its
    // file (said in a message).
    bool CommitBoltProperties(const CBoltPropertyList& edited, const PropertyIndexTable& old_indices);
    void UpdatePrompt();
    // -- Interactive vertex move. Every step shifts the selected vertices by
    // (new position - last applied position), so they always sit at their
    // start plus (last applied - base).
    // The move starts afresh from `base`: base and last applied both there.
    void BeginVertexMove(const CPoint2D& base);
    void MoveSelectedVerticesTo(const CPoint2D& position);
    // Ends the move as one "Move vertices" step; false, with the reason and
    // no step, when the moved section is not one a model may hold, and
    // false without a reason when its model would be too large for its file:
    // the section is then back as the move found it (RecordSectionChange).
    bool CommitVertexMove(std::string& reason);
    CPoint2D GetMoveBasePoint() const { return m_move_base; }
    CPoint2D GetMoveLastApplied() const { return m_move_last_applied; }

    // -- Analysis
    void Compute(bool keep_scan = false);
    // The frozen copy of the model that one analysis runs on; a clockwise
    // section is made counter-clockwise in the document first.
    CAnalysisInput MakeAnalysisInput();
    void CopyInputToAnalysis(CWedgeAnalysis& engine);
    // The axis picked on a plot; a marker still being dragged passes
    // settled false (see NoteDirectChange).
    void SetTunnelAxis(double trend, double plunge, bool settled = true);
    const COptimizationSettings& GetOptimizationSettings() const { return m_content.optimization; }
    void SetOptimizationSettings(const COptimizationSettings& settings);
    CSceneExtents GetSceneExtents() const;
    // The wedge scene: the results of the last computation.
    CEnt_Wedges* GetWedges() const { return m_wedges; }
    const CAxialRange& GetAxialRange() const { return m_axial_range; }

    // -- Tunnel-orientation scan
    // Replaces the orientation results by a new scan; false, with no results
    // left, when it was cancelled or refused.
    bool RunOrientationScan();
    void DiscardOrientationScan();
    bool IsOrientationScanRunning() const override { return m_scan_running; }
    const COptimizationData* GetOptimizationData() const { return m_optimization_data.get(); }
    // The views choose which quantity of the results they show.
    COptimizationData* GetOptimizationData() { return m_optimization_data.get(); }
    // Worker threads of the scan; 0 (the default) uses every core.
    void SetScanThreadCount(int threads) { m_scan_threads = threads; }
    // How long a stress solution runs before its progress window opens.
    void SetStressProgressDelay(std::chrono::milliseconds delay) { m_stress_progress_delay = delay; }
    double GetTunnelTrend() const override { return m_content.project_settings.GetTrend(); }
    double GetTunnelPlunge() const override { return m_content.project_settings.GetPlunge(); }

    // -- Joint combinations
    static constexpr const char* kMessageTooManyCombinations =
        "The combination analysis would analyze more than 100000 combinations of three joint sets. Reduce the "
        "number of joint sets.";
    // The Combination Analyzer is offered with an opening section and more
    // than one combination of three joint sets (four sets or more).
    bool CanAnalyseCombinations() const;
    // Replaces the records by one per combination of three joint sets, each
    // analysed on its own copy of the model, so the joints selected as A, B
    // and C never change. False, with no records left, when cancelled,
    // refused or failed.
    bool ComputeAllCombinations(CCombinationResults& results);
    // Worker threads of the combination analysis; 0 (the default) uses every core.
    void SetCombinationThreadCount(int threads) { m_combination_threads = threads; }
    // The Combination Analyzer closed with OK: its records and settings
    // replace the document's, the combination it chose (-1: none) becomes
    // joints A, B and C, and the change is committed.
    void ApplyCombinationAnalyzer(const CCombinationSettings& edited, int chosen);

    // -- Settings edited in modal dialogs
    // The dialog's Apply: settings that differ from the document's replace
    // them and the model is recomputed without an undo step; false when equal.
    bool ApplyFieldStressSettings(const CFieldStressSettings& settings);
    // The stress type the Field Stress dialog offers while stresses are off
    // (1 constant, 2 gravitational).
    int GetRememberedStressType() const { return m_support_defaults.remembered_stress_type; }
    void SetRememberedStressType(int type) { m_support_defaults.remembered_stress_type = type; }
    // Project settings from the dialog: nothing when equal or too large for
    // the model's file (said in a message); otherwise they are taken over (a
    // new unit system resets the unit-dependent defaults) in one "Project
    // Settings" step. True when committed.
    bool CommitProjectSettings(const CProjectSettings& edited);
    // Scale-wedge targets and the wedge last shown: nothing when equal;
    // otherwise stored, recomputed and redrawn, without an undo step. True
    // when they changed.
    bool SetScaleWedgeSettings(const CScaleWedgeSettings& settings);
    // The end of a settings dialog that applied its changes itself: one undo
    // step of that description (already computed), or, when the settings are
    // back where they started, the modified flag as it was at opening.
    void EndAppliedSettingsEdit(bool changed, bool was_modified, const std::string& description);

    // -- Warnings, face ratio, filters and option providers
    bool ShowWarningOnce(const std::string& value_name, int help_id, const std::string& message);
    void CheckInclinedTunnelWarnings();
    void UpdateMaxFaceRatio(double ratio);
    std::optional<double> GetMaxFaceRatio() const { return m_max_face_ratio; }
    void ResetMaxFaceRatio() { m_max_face_ratio.reset(); }
    static CInfoFilterList& GetInfoViewerFilter();
    // Fills a wedge choice list: the ten slots (disabled when not formed),
    // "All Wedges" and, with groups, the perimeter and end groups; the item
    // with `code` ends up selected. Nothing happens without a list.
    void FillWedgeCombo(IWedgeComboBox* combo, int code, bool with_groups) const;
    // The wedge information that goes with a printed view of the given kind;
    // `chosen_slot` is the wedge chosen in the side bar (end support designer).
    void WriteWedgeReportForView(CReport& report, int view_kind, int chosen_slot) const;
    // The report title and document name sections.
    void WriteReportHeader(CReport& report) const;
    // What the report view shows: the header, the input records, the support
    // summary and the wedge information.
    void WriteInfoReport(CReport& report);
    // The report as text, without the sections the report filter hides.
    std::string FormatInfoReport(const CReport& report) const;
    static void RegisterInfoViewerSections();
    void SetInfoViewerFilter(const CInfoFilterList& list);
    // The report views rebuild at their next update even while an
    // interactive edit mode holds their other refills back (a filter changed).
    void MarkInfoViewersDirty() { ++m_info_viewer_generation; }
    int GetInfoViewerGeneration() const { return m_info_viewer_generation; }
    // The quantity the 3D views contour on the wedge faces (6300-6307), one
    // undo step; other codes are ignored.
    void SetStressContourType(int type);
    void ApplyOptionProviders();
    COptionProviderTable& GetOptionProviders() { return m_option_providers; }

    // -- Display settings and information filters (teskra_doc_display_commands.cpp)
    // None of these is an undo step or marks the document modified.
    // Takes the options, hands the option providers to every entity again
    // and lets the Input Data roll-up, the side bar and all views follow.
    void ApplyDisplayOptions(const CDisplayOptions& options);
    void OnGrayscale();
    // The drawing database's data tips: 116 none, 117 minimum, 118 maximum.
    void SetDataTipMode(int mode);
    void OnDisplayElements();
    // Switching the centroids on shows the wedges as wire frames, so the
    // points inside them can be seen.
    void OnDeveloperWedgeCentroids();
    void OnDeveloperShrinkPolygons();
    void OnDeveloperNormals();
    // In the selection mode the main window cancels it; otherwise nothing.
    void OnCloseMenu();
    // The wedge labels' and bolt tips' data filters, shared by every document.
    void SetWedgeInformationFilter(const CInfoFilterList& list);
    void SetBoltInformationFilter(const CInfoFilterList& list);
    // The report's sections after the filter dialog's OK: taken, shown, and
    // saved as the next run's filter.
    void CommitInfoViewerFilter(const CInfoFilterList& list);

    // -- Shotcrete properties (teskra_doc_shotcrete_properties.cpp)
    // Per property its own index when a perimeter or end shotcrete layer
    // uses it, -1 when none does.
    PropertyIndexTable GetShotcretePropertyIndexTable() const;
    // Takes a list edited from the model's, with each property's index in the
    // model's list as the index table gives it: the current property is
    // cleared, the layers follow their properties and one "Shotcrete
    // Properties" step is recorded. False, with nothing changed, when the
    // list is the model's, the table does not fit it, or the model would be
    // too large for its file (said in a message).
    bool CommitShotcreteProperties(const CShotcretePropertyList& list, const PropertyIndexTable& old_indices);

    // -- What the wedge scene reads
    const CDisplayOptions& GetDisplayOptions() const override { return m_display; }
    const CProjectSettings& GetProjectSettings() const override { return m_content.project_settings; }
    const CFieldStressSettings& GetFieldStressSettings() const override { return m_content.field_stress; }
    const CJointSetList& GetJointSetList() const override { return m_content.joint_sets; }
    const CJointPropertyList& GetJointProperties() const override { return m_content.joint_properties; }
    const CBoltPropertyList& GetBoltProperties() const override { return m_content.bolt_properties; }
    const CShotcreteProperty* GetShotcreteLayerProperty(int layer) const override;
    std::vector<std::vector<int>> GetSegmentShotcreteLayers() const override { return m_segment_shotcrete; }
    bool IsSlotScaled(int slot) const override { return m_scale_wedges.IsScaledWedgeSlot(slot); }
    const CEnt_MeasureLine* GetLimitLine() const override { return m_measure_lines[1]; }
    // The line of the "Length && Angles" mode.
    CEnt_MeasureLine* GetMeasureLine() const { return m_measure_lines[0]; }
    // The line of the "Visibility Limits" mode, as the view drags it.
    CEnt_MeasureLine* GetVisibilityLimitsLine() const { return m_measure_lines[1]; }
    // "Show Joint Colours": the wedge faces in the colours of their joints,
    // switched on or off (on turns wire frames off). The caller redraws.
    void OnColourByJoints();

    // -- The model
    CModelContent& GetContent() { return m_content; }
    const CModelContent& GetContent() const { return m_content; }
    CScaleWedgeSettings& GetScaleWedgeSettings() { return m_scale_wedges; }
    CDisplayOptions& GetDisplayOptions() { return m_display; }
    CSupportDefaults& GetSupportDefaults() { return m_support_defaults; }
    CVTRDatabase& GetDatabase() { return m_database; }
    COpeningSectionEntity* GetOpeningSection() const { return m_section; }
    CEnt_ShotcreteLayers* GetShotcreteLayers() const { return m_shotcrete_layers; }
    CEnt_SupportPressure* GetSupportPressures() const { return m_pressures; }
    CEnt_BoltPatterns* GetBoltPatterns() const { return m_bolt_patterns; }
    CEnt_SpotBolts* GetSpotBolts() const override { return m_spot_bolts; }
    CEnt_Ends_BoltPatterns* GetEndBoltPattern() const { return m_end_bolt_pattern; }
    CEnt_Ends_Shotcrete* GetEndShotcrete() const { return m_end_shotcrete; }
    CEnt_Ends_SupportPressure* GetEndSupportPressure() const { return m_end_pressure; }
    CEnt_IconEndsSupport* GetEndSupportLegend() const { return m_end_legend; }
    CEnt_DrawPolyline* GetDrawPolyline() const { return m_draw_polyline; }
    CEnt_Ruler* GetRuler() const { return m_ruler; }
    CEnt_ContourLegend* GetContourLegend() const { return m_contour_legend; }
    CEnt_ContourPlot* GetContourPlot() const { return m_contour_plot; }
    bool HasOpeningSection() const;
    bool GetWedgeViewLocked() const { return m_wedge_view_locked; }
    // The page the Input Data roll-up showed when it last closed on this model.
    int GetInputDataPage() const { return m_input_data_page; }
    void SetInputDataPage(int page) { m_input_data_page = page; }
    void SetWedgeViewLocked(bool locked) { m_wedge_view_locked = locked; }

    // -- Support pressure estimate (teskra_doc_support_estimate.cpp): the
    // estimator's last confirmed choice, kept while the document lives but
    // never saved, so every new or opened model starts from the defaults.
    const CSupportEstimate& GetSupportEstimate() const { return m_support_estimate; }
    // Whether the estimator has been confirmed on this document at all.
    bool IsSupportEstimateValid() const { return m_support_estimate_valid; }
    // The estimator closed with OK: its choice becomes the document's.
    void KeepSupportEstimate(const CSupportEstimate& estimate);
    void ResetSupportEstimate();

    // -- View selection
    // Whether the model allows a view kind: 111, 112 and 115 always; the
    // others need an opening section; the end views (117, 119) also end
    // wedges, the orientation plots (113, 114) no discarding of the
    // orientation results under way, and the contours (113) a finished scan
    // setting that varies both trend and plunge.
    bool CanShowView(int kind) const;
    // The kind that the next in-place switch or new window of the document shows.
    int GetViewKindToCreate() const { return m_view_kind_to_create; }
    void SetViewKindToCreate(int kind) { m_view_kind_to_create = kind; }
    // Set only while the orientation results are being discarded: the
    // orientation plots are then refused.
    void SetSuppressPlots(bool suppress) { m_suppress_plots = suppress; }
    IDocumentHost& GetHost() const { return m_host; }

private:
    // A direct change not yet settled into its own step: its name and what
    // the model, its modified flag and its snapshot state were before it.
    struct CHeldChange {
        std::string name;
        std::string model_before;
        bool modified_before = false;
        bool changed_since_snapshot_before = false;
        bool step_not_written_before = false;
    };

    // The records a commit of the Input Data roll-up, or of project
    // settings, puts into `content`.
    static void PutInputData(CModelContent& content, const CInputDataRecords& records);
    // Whether the model's records are `records` already.
    bool HoldsInputData(const CInputDataRecords& records) const;
    // The roll-up's records in the model, computed without an undo step.
    void PutAppliedInputData(const CInputDataRecords& records);
    static void PutProjectSettings(CModelContent& content, const CProjectSettings& edited);
    CModelLinks MakeModelLinks();
    CModelFile MakeModelFile(bool snapshot) const;
    // Reads a model file into the document without a message: the reader's
    // error, or the refusal of a section that keeps too few vertices. A
    // snapshot comes back with every finite value it holds, and is refused
    // when it ends early.
    std::optional<std::string> ReadModel(const std::filesystem::path& path, bool snapshot);
    bool OpenModelFile(const std::filesystem::path& path);
    void LoadSnapshot(const std::filesystem::path& file, int steps, bool undo);
    void EndSupportEdits();
    void LoadDefaultSettings();
    void SetUpDatabase();
    void SetUpEntities();
    void SetUpDrawingOptions();
    void RebuildEntities();
    // Two consecutive section vertices closer than this are one.
    static constexpr double kCoincidentTolerance = 1e-6;
    // False, with the message shown, when the section would keep fewer than
    // three distinct vertices. The support kept aside follows the vertices
    // removed.
    bool RemoveCoincidentSectionVertices(CSupportSetAside& aside);
    void ShowMessage(const std::string& text) const;
    // Several messages of one run in one box; nothing when there are none.
    void ShowMessages(const std::vector<std::string>& messages) const;
    // What a snapshot that could not be written means to the user.
    void TellSnapshotFailure();
    // A change made while no snapshot folder can be used says that nothing
    // of the model's changes survives a crash, unless its opening said so
    // already; once per model, as the folder's own failure is said once per
    // run.
    void TellChangesNotKeptOnce();
    // Writes the current undo step's snapshot again (after a change without
    // an undo step); drops the step when the write fails.
    void RewriteCurrentSnapshot();
    void KeepInputDataApplied(std::optional<std::string> snapshot);
    void RestoreCurrentSnapshot();
    bool ContinuesOpenDirectStep(const std::string& change) const;
    void DropOpenDirectStep(CHeldChange before);
    // No later change continues the last direct step, and the redo steps its
    // edit kept end.
    void CloseOpenDirectStep();
    // The model, or the given snapshot text, as the snapshot of an undo step.
    bool WriteSnapshot(const std::filesystem::path& path, const std::string* text = nullptr);
    // The model as a snapshot holds it, written without a message; false
    // when it failed.
    bool WriteModelFile(const std::filesystem::path& path) const;
    void ScheduleRecoverySnapshot();
    // A commit, an undo, a save or the close makes the recovery snapshot
    // needless: it goes with its recovery entry.
    void DiscardRecoverySnapshot();
    // The recovery entry moves from the previous undo snapshot to the current
    // one, or stays on the recovery snapshot while there is one.
    void UpdateRecovery(const std::filesystem::path& previous);
    // The step every commit records; returns the snapshot that was current
    // before it, whose recovery entry the caller moves on.
    std::filesystem::path PushUndoStep(const std::string& description, bool update_views, bool recompute);
    // The snapshot part of a step, leaving every interactive command as it
    // is; returns the snapshot that was current before it. With `text`, the
    // step holds that snapshot text rather than the model as it is now.
    // With `keep_redo`, the step of a side-bar edit, which keeps the redo
    // steps while the edit is open (CUndoManager::PushOpenEditAction).
    std::filesystem::path WriteUndoStep(const std::string& description, const std::string* text = nullptr,
                                        bool keep_redo = false);
    // The first step of a new or opened model, recorded as saved: it never
    // gets a recovery entry, so a crash during the opening offers nothing.
    void RecordUnmodifiedState(const std::string& description);
    // The model as it is now is the saved one: the undo entry that holds it
    // is marked saved, or none when no entry holds it (its step could not be
    // written), so that every state Undo and Redo reach shows as modified.
    void MarkModelSaved();
    // One analysis of the model, its results stored; what it has to tell the
    // user. A cancelled analysis leaves the model without results.
    // The analysis and, unless kept, the orientation scan; Compute stamps
    // the model they were made for.
    void ComputeModel(bool keep_scan);
    std::vector<std::string> AnalyseModel();
    void StoreResults(CWedgeAnalysis* engine);
    // False when cancelled or refused.
    bool ScanTunnelOrientations();
    // The orientation results' record of the model's own axis, from the
    // document's latest analysis.
    void StoreModelAxisRecord(const CWedgeAnalysis& engine);
    void AppendSectionWithSupportPoints(CAnalysisInput& input);
    void AppendSupportItems(CAnalysisInput& input) const;
    CSectionSupportEntities GetSectionSupportEntities() const;
    // What a section command may have to put back, taken before it changes
    // anything (teskra_doc_section_steps.cpp).
    std::unique_ptr<CSectionEditStart> StartSectionEdit() const;
    // The step of a command that changed the section, or its refusal when
    // the model would be too large for its file: then the section, its
    // support and the support kept aside go back to `start`, and false.
    bool CommitSectionEdit(const std::string& description, const CSectionEditStart& start);
    // When the model as it stands would be too large for its file: puts the
    // section back to `start`, says so, and true.
    bool PutBackOversizedSectionEdit(const CSectionEditStart& start);
    // Shows the refusal of a change when there is a reason; true then.
    bool RefuseChange(const std::optional<std::string>& why) const;
    // Why `file` (an undo record's) would not fit, when the model's record
    // is now `record_now` bytes; see DescribeOversizedModel.
    std::optional<std::string> DescribeOversizedFile(CModelFile file, std::size_t record_now) const;
    // Takes a validated scratch section's vertices as the section and lets
    // the supports follow it.
    void ReplaceSectionVertices(const COpeningSectionEntity& scratch);
    // Asks before the rows replace the outline; `reason` says why they make
    // a new one.
    bool AskToReplaceSectionOutline(const std::string& reason) const;
    // The section's vertices moved, inserted or deleted to become the rows,
    // as the vertex commands do; false, with nothing changed, when the rows
    // differ from the vertices by more than rows inserted or taken out.
    bool EditSectionRows(const std::vector<CPoint2D>& rows);
    std::optional<int> LastSegmentGivenBack() const;
    void DeleteSectionVertex(int index);

    IDocumentHost& m_host;
    std::string m_title = "Untitled";
    std::filesystem::path m_path;
    // What the file at m_path held when this program last read or wrote it;
    // none when it could not be read.
    std::optional<teskra::platform::ContentStamp> m_file_stamp;
    bool m_modified = false;
    // The model changed since the current undo snapshot was written.
    bool m_changed_since_snapshot = false;
    // The model holds a change whose undo step could not be written (a full
    // temporary folder): no snapshot of the history holds the model as it
    // is, so a save of it makes none of them the saved state.
    bool m_step_not_written = false;
    // The change held (see CHeldChange) until it settles.
    std::optional<CHeldChange> m_held_change;
    // The undo entry the last direct change recorded, while a change that
    // continues it may still replace its snapshot, with the state before
    // that change's first effect when it was held from there; none when no
    // change may continue it.
    struct COpenDirectStep {
        int index = -1;
        std::optional<CHeldChange> before;
    };
    std::optional<COpenDirectStep> m_open_direct_step;
    // The recovery snapshot of changes without an undo step (without
    // extension; empty when there is none), whether the model changed since
    // it was written, whether the host's timer will write it, and when it
    // was written last.
    std::filesystem::path m_recovery_snapshot;
    bool m_recovery_stale = false;
    bool m_recovery_due = false;
    teskra::platform::UtcTime m_last_recovery_write{};

    // The model text the current results were computed for; empty before
    // the first computation.
    std::string m_computed_model;
    std::string m_read_warning;
    bool m_read_ends_early = false;
    int m_view_kind_to_create = kViewOpeningSection;
    bool m_suppress_plots = false;

    // -- Records
    CModelContent m_content;
    CDisplayOptions m_display;
    CSupportDefaults m_support_defaults;
    CScaleWedgeSettings m_scale_wedges;
    COptionProviderTable m_option_providers{};

    // -- Entities, owned by the database
    CVTRDatabase m_database;
    COpeningSectionEntity* m_section = nullptr;
    CEnt_ShotcreteLayers* m_shotcrete_layers = nullptr;
    CEnt_SupportPressure* m_pressures = nullptr;
    CEnt_BoltPatterns* m_bolt_patterns = nullptr;
    CEnt_SpotBolts* m_spot_bolts = nullptr;
    CEnt_Ends_BoltPatterns* m_end_bolt_pattern = nullptr;
    CEnt_Ends_Shotcrete* m_end_shotcrete = nullptr;
    CEnt_Ends_SupportPressure* m_end_pressure = nullptr;
    CEnt_IconEndsSupport* m_end_legend = nullptr;
    CEnt_Wedges* m_wedges = nullptr;
    // The measuring line and the line of the visibility limits.
    std::array<CEnt_MeasureLine*, 2> m_measure_lines{};
    CEnt_Ruler* m_ruler = nullptr;
    CEnt_ContourPlot* m_contour_plot = nullptr;
    CEnt_ContourLegend* m_contour_legend = nullptr;
    CEnt_DrawPolyline* m_draw_polyline = nullptr;

    // -- Undo and edit state
    CUndoManager m_undo;
    int m_edit_mode = 0;
    int m_edit_step = 0;
    int m_saved_edit_mode = 0;
    int m_saved_edit_step = 0;
    bool m_edit_mode_saved = false;
    int m_info_viewer_generation = 0;
    CPoint2D m_move_base;
    CPoint2D m_move_last_applied;
    // The snapshot of the model as the open Input Data roll-up's last Apply
    // left it, for that roll-up's step; any other step or an undo voids it.
    // Set only through KeepInputDataApplied, which names it to the history
    // as the step Undo would take first.
    std::optional<std::string> m_input_data_applied;
    // The step being written is the state a model was created or opened
    // with, no change.
    bool m_recording_unmodified = false;
    bool m_told_changes_not_kept = false;
    std::unique_ptr<CSectionEditStart> m_section_edit_start;

    // -- Results
    // Per segment of the section the analysis had, the shotcrete layers on it.
    std::vector<std::vector<int>> m_segment_shotcrete;
    std::optional<double> m_max_face_ratio;
    CAxialRange m_axial_range;
    bool m_wedge_view_locked = false;
    int m_input_data_page = 0;
    std::unique_ptr<COptimizationData> m_optimization_data;
    CSupportEstimate m_support_estimate;
    bool m_support_estimate_valid = false;
    bool m_scan_running = false;
    int m_scan_threads = 0;
    std::chrono::milliseconds m_stress_progress_delay{500};
    int m_combination_threads = 0;
};
