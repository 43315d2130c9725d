// A settings file (one registry hive as REGEDIT4 text) read as the program
// reads its own at start-up. Whatever part of it is read must be written
// and read back to the very same keys and values.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/reg_file_format.h"

using namespace teskra::platform;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const RegFileContent read = ParseRegFile(text, Hive::CurrentUser);
    const RegFileContent again = ParseRegFile(WriteRegFile(read.tree, Hive::CurrentUser), Hive::CurrentUser);
    if (again.problem || !(again.tree == read.tree))
        std::abort();
    return 0;
}
