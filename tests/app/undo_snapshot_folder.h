#pragma once

#include "document/undo_files.h"
#include "tests/platform/temp_folder.h"

// The undo snapshots of a test in a folder of its own while this lives. The
// undo folders are the process's: a test that counts steps sets them up
// itself, before the main frame opens its example (which writes the first
// snapshot), and leaves none behind, so that it passes in any order and in
// any shard of the run.
struct UndoSnapshotFolder {
  UndoSnapshotFolder() {
    SetUndoTempFolder("StravikTempTeskra3", "");
    SetUndoBaseFolder(folder.path());
  }
  ~UndoSnapshotFolder() { ResetUndoFileSettings(); }
  UndoSnapshotFolder(const UndoSnapshotFolder&) = delete;
  UndoSnapshotFolder& operator=(const UndoSnapshotFolder&) = delete;
  teskra::platform::TempFolder folder;
};
