// A file given to File > Open and judged a model, opened as Open opens one:
// the reader, its repairs, the section's clean-up, then the computation
// (within the bounds of fuzz_open.h) and the report. Whatever opens must
// save and open again to the very same text without a warning: a saved
// model that does not reopen as it was saved is lost work. What a save keeps
// and the reader rightly names again is a section vertex beyond 100 km and
// the support kept aside because the section read cannot carry it.
#include <cstddef>
#include <cstdint>

#include "document/input_file_kind.h"
#include "fuzz/fuzz_open.h"
#include "fuzz/fuzz_undo_folder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CFuzzUndoFolder folder;
    const auto path = folder.Folder().WriteInput("model.tkx", data, size);
    if (ClassifyInputFile(path) == EInputFileKind::Model)
        fuzz_open::OpenAndSave(path, folder.Folder().Path() / "saved.tkx", true);
    return 0;
}
