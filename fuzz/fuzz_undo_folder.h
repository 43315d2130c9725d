#pragma once

#include "document/undo_files.h"
#include "foundation/registry/registry_store_access.h"
#include "fuzz/fuzz_folder.h"
#include "platform/memory_registry_store.h"

// The undo folder below the process's private folder, as the main frame
// sets it up, with the settings in a registry held in memory: the undo
// steps an open or an edit writes stay in the fuzzing's own folder.
class CFuzzUndoFolder {
public:
    CFuzzUndoFolder()
    {
        SetUndoTempFolder("snapshots", "Software\\Stravik\\Teskra 3.0\\Preferences");
        SetUndoFileExtensions({"tkx"});
        SetUndoBaseFolder(m_folder.Path());
    }

    const CFuzzFolder& Folder() const { return m_folder; }

private:
    CFuzzFolder m_folder;
    teskra::platform::MemoryRegistryStore m_store;
    CRegistryStoreScope m_scope{&m_store};
};
