// A DXF drawing read for its opening section, as File > Import DXF reads it:
// the reader's segments and chains, then the section taken from them and
// validated on a scratch section.
#include <cstddef>
#include <cstdint>
#include <string>

#include "document/dxf_section_import.h"
#include "fuzz/fuzz_folder.h"
#include "model/opening_section_entity.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const CFuzzFolder folder;
    COpeningSectionEntity section;
    std::string error;
    ReadDxfSectionIntoScratch(folder.WriteInput("drawing.dxf", data, size).string(), section, nullptr, error);
    return 0;
}
