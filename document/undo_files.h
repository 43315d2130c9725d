#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/clock.h"

// The module-wide set-up of the undo snapshots and the recovery entries, one
// for the whole program: the main frame configures it once; tests point it
// at their own folder, clock and registry store.
struct CUndoFileSettings {
    // Below the private temporary folder; empty: no snapshot folder, every
    // file operation of the module does nothing.
    std::string sub_folder;
    // The registry key (under HKEY_CURRENT_USER) of "Clear Undos After Save";
    // empty: the option reads as off and is not written.
    std::string options_key;
    // The application key followed by a backslash; empty: no recovery entries.
    std::string recovery_prefix;
    // Without the dot; the first one is the snapshot's own. Without any, no
    // snapshot name can be made.
    std::vector<std::string> extensions{"tkx"};
    // Where the sub-folder is made; empty: the user's private temporary folder.
    std::filesystem::path base_folder;
    // Null: the system clock.
    const teskra::platform::Clock* clock = nullptr;
};

void SetUndoTempFolder(const std::string& sub_folder, const std::string& options_key);
void SetRecoveryRegistryKey(const std::string& prefix);
void SetUndoFileExtensions(const std::vector<std::string>& extensions);
void SetUndoBaseFolder(const std::filesystem::path& base_folder);
void SetUndoClock(const teskra::platform::Clock* clock);
const CUndoFileSettings& GetUndoFileSettings();
// Puts the settings back to their start (nothing configured).
void ResetUndoFileSettings();

// The snapshot folder that every program of this user shares, made private
// to the user (mode 0700, owned by the user) when missing. Empty when no
// sub-folder is set or the folder cannot be used; the reason is then in
// `error` when given.
std::filesystem::path GetUndoSharedFolder(std::string* error = nullptr);
// This program's own snapshot folder inside the shared one ("run-XXXXXX"),
// made at the first request and locked while the program runs: another
// program's start-up neither deletes its snapshots nor offers its models for
// recovery. Empty when the shared folder cannot be used or the own folder
// cannot be made; the reason is then in `error` when given.
std::filesystem::path GetUndoTempFolder(std::string* error = nullptr);

// A new folder inside this program's own folder for a file handed to another
// program (the copy of a model that File > Send by e-mail attaches): it goes
// when the program ends (EndUndoRun) or, after a crash, with the rest of the
// folder at the start-up of another. Empty when it cannot be made.
std::filesystem::path NewHandOverFolder();
// The program ends: the folders of handed-over files go, and so does this
// program's own folder when nothing else is left in it.
void EndUndoRun();
// Removes the folders of handed-over files from a program's own folder.
void RemoveHandOverFolders(const std::filesystem::path& run_folder);

// The reason the snapshot folder cannot be used, the first time it is asked
// for after the folder failed (once per configuration); nullopt otherwise.
std::optional<std::string> TakeUndoFolderFailure();
// A snapshot folder is named but cannot be used. A program that names none
// (a batch run, a test of the document alone) keeps no undo by its own
// choice, which is nobody's trouble to be told about.
bool IsUndoTempFolderUnusable();

// A new snapshot name in the folder: the UTC time as nine digits (hours,
// minutes, seconds, milliseconds). Each extension's file is created empty and
// exclusively; a name already taken moves the time on by one millisecond
// (carrying into seconds, minutes and hours). Only "already exists" is
// retried, and only so many times; any other failure gives an empty result.
std::filesystem::path MakeTimestampSnapshotName(const std::filesystem::path& folder, teskra::platform::UtcTime time,
                                                const std::vector<std::string>& extensions);
inline constexpr int kMaxSnapshotNameTries = 1000;
// A new snapshot name in this program's folder at the configured clock's
// time; empty when there is no folder or no name could be made.
std::filesystem::path NewSnapshotPath();

// The path followed by "." and the extension.
std::filesystem::path WithExtension(const std::filesystem::path& path, const std::string& extension);
// Deletes the path's file of each extension (the path itself without extensions).
void DeleteSnapshotFiles(const std::filesystem::path& path);

// -- "Clear Undos After Save"
bool SetClearUndosAfterSave(bool on);
bool GetClearUndosAfterSave();

// -- Recovery
// One document that a run left unsaved: its snapshot (without extension)
// and the document's title.
struct CRecoveryFile {
    std::string path;
    std::string title;
};
// The documents of runs that did not end cleanly and no longer run. Entries
// whose snapshot is gone are dropped and the model files that no entry names
// are deleted; the other entries stay until they are dropped, so that a
// snapshot that could not be opened is offered again at the next start. The
// entries and snapshots of a program that still runs (its folder is locked)
// are neither listed nor touched.
std::vector<CRecoveryFile> ReadRecoveryFiles();
// Drops one entry with its snapshot: its document was opened again.
void DropRecoveryFile(const std::string& path);
// Drops every entry of the programs that no longer run, with its snapshot:
// the user declined to recover them.
void DropAllRecoveryFiles();
// Deletes the files that no kept path names, and the folders of handed-over
// files, from the folders of programs that no longer run (removing a folder
// left empty), and the model files that no
// kept path names from the shared folder itself (where earlier versions kept
// their snapshots). The folders of running programs are left alone.
void DeleteStaleTempFiles(const std::vector<std::string>& keep);
// The title with " (Recovered)" unless it already ends with it.
std::string AddRecoveredSuffix(const std::string& title);
