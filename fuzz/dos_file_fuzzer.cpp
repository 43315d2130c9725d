// An input file of the older DOS edition read into a scratch model, as
// File > Open reads one: the keyword reader, the four records it fills and
// the section's validation.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/dos_import.h"
#include "document/model_content.h"
#include "fuzz/fuzz_folder.h"
#include "model/opening_section_entity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CFuzzFolder folder;
    CModelContent content;
    COpeningSectionEntity section;
    std::string error;
    ReadDosInputIntoScratch(folder.WriteInput("input.dat", data, size).string(), content, section, nullptr, error);
    return 0;
}
