#pragma once

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "tests/platform/temp_folder.h"

// The DXF drawings of the section import tests (tests/document/fixtures,
// see its README.md).

inline std::filesystem::path DxfFixture(const std::string& name)
{
    return std::filesystem::path(TESKRA_SOURCE_DIR) / "tests" / "document" / "fixtures" / name;
}

// The number of the first line of the file that reads `value`, counted from 1.
inline int LineOf(const std::filesystem::path& path, const std::string& value)
{
    const std::string text = teskra::platform::ReadFileText(path);
    int line = 1;
    for (std::size_t start = 0, end; (end = text.find('\n', start)) != std::string::npos; start = end + 1, ++line) {
        if (text.compare(start, end - start, value) == 0)
            return line;
    }
    ADD_FAILURE() << value << " not in " << path;
    return 0;
}
