// An input file of the older DOS edition read into a scratch model, as
// File > Open reads one (the keyword reader, the four records it fills and
// the section's validation), then opened as Open opens it: imported into a
// document, computed (within the bounds of fuzz_open.h), reported and saved
// as a model file.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/dos_import.h"
#include "document/input_file_kind.h"
#include "document/model_content.h"
#include "fuzz/fuzz_open.h"
#include "fuzz/fuzz_undo_folder.h"
#include "model/opening_section_entity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CFuzzUndoFolder folder;
    const auto path = folder.Folder().WriteInput("input.dat", data, size);
    CModelContent content;
    COpeningSectionEntity section;
    std::string error;
    if (ReadDosInputIntoScratch(path.string(), content, section, nullptr, error) &&
        ClassifyInputFile(path) == EInputFileKind::DosInput)
        fuzz_open::OpenAndSave(path, folder.Folder().Path() / "saved.tkx", false);
    return 0;
}
