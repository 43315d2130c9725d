// An undo snapshot that is not what the program wrote (a damaged disk, a
// file changed behind its back) loaded by Edit > Undo: tried on a scratch
// document first, then read into the document and computed (within the
// bounds of fuzz_open.h), or refused with the document left as it was. The
// model then shows its report and saves, as the user would go on.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "document/undo_manager.h"
#include "fuzz/fuzz_open.h"
#include "fuzz/fuzz_undo_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CFuzzUndoFolder folder;
    const auto scratch_path = folder.Folder().WriteInput("scratch.tkx", data, size);
    CHeadlessDocumentHost scratch_host;
    CTeskraDoc scratch(scratch_host);
    const bool readable = scratch.LoadModel(scratch_path, true);

    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    // A snapshot the reader refuses leaves the document as it was; one that
    // reads is computed by the Undo.
    if (readable && !fuzz_open::PrepareCompute(scratch, host, document).analysis)
        return 0;
    document.OnNewDocument();
    document.RecordUndoableAction("Project Settings", false, false);
    const CUndoEntry* first = document.GetUndoManager().GetEntry(0);
    if (!first)
        std::abort();
    CFuzzFolder::WriteInputTo(WithExtension(first->path, CTeskraDoc::kModelExtension), data, size);
    document.OnEditUndo();
    fuzz_open::WriteReport(document);
    fuzz_open::SaveAsTheProgramDoes(document, folder.Folder().Path() / "saved.tkx");
    return 0;
}
