// An undo snapshot that is not what the program wrote (a damaged disk, a
// file changed behind its back) loaded by Edit > Undo: tried on a scratch
// document first, then read into the document and computed, or refused
// with the document left as it was.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/headless_document_host.h"
#include "document/model_file.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "document/undo_manager.h"
#include "foundation/registry/registry_store_access.h"
#include "fuzz/fuzz_folder.h"
#include "platform/memory_registry_store.h"

namespace {

// The undo folder below the process's private folder, as the main frame
// sets it up, with the settings in a registry held in memory.
struct CUndoSetUp {
    CUndoSetUp()
    {
        SetUndoTempFolder("snapshots", "Software\\Stravik\\Teskra 3.0\\Preferences");
        SetUndoFileExtensions({"tkx"});
        SetUndoBaseFolder(folder.Path());
    }
    CFuzzFolder folder;
    teskra::platform::MemoryRegistryStore store;
    CRegistryStoreScope scope{&store};
};

// The stress analysis solves a dense system of two unknowns per boundary
// element and samples every wedge face at the points asked for, and the user
// may ask for up to 100000 of each: its time grows with the cube of the
// element count (2000 elements take minutes in this build), so a snapshot
// asking for more than these would only measure that and be taken for a hang.
constexpr int kMaxStressElements = 200;
constexpr int kMaxJointSamplePoints = 2000;

bool AsksForLongStressAnalysis(std::string_view text)
{
    CModelFile values;  // no links: the value records only, read as a snapshot is
    values.SetRangesChecked(false);
    if (!values.ReadText(text))
        return false;
    const CFieldStressSettings& stress = values.m_content.field_stress;
    return stress.IsFieldStressOn() &&
           (stress.GetNumElements() > kMaxStressElements || stress.GetNumJointSamplePoints() > kMaxJointSamplePoints);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (AsksForLongStressAnalysis(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    static const CUndoSetUp setup;
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    document.OnNewDocument();
    document.RecordUndoableAction("Project Settings", false, false);
    const CUndoEntry* first = document.GetUndoManager().GetEntry(0);
    if (!first)
        std::abort();
    CFuzzFolder::WriteInputTo(WithExtension(first->path, CTeskraDoc::kModelExtension), data, size);
    document.OnEditUndo();
    return 0;
}
