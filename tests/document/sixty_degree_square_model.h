#pragma once

#include <filesystem>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "tests/document/document_fixture.h"

// The model whose floor, roof and both end wedges form: a 10 m square
// section (x -5 to 5, y 0 to 10) on a level axis of trend 0 under joints
// dipping 60 toward 000, 120 and 240, end wedges computed. Written into
// `folder` as "tunnel_square_sixty_degree_joints.tkx" from the square
// example with those lines changed, so it is a file as the program saves it.
inline std::filesystem::path WriteSixtyDegreeSquareModel(const std::filesystem::path& folder)
{
    std::string text = FileText(ExampleModel("tunnel_square_three_joints.tkx"));
    const std::pair<const char*, const char*> changes[] = {
        {"tunnel trend: 30\r\n", "tunnel trend: 0\r\n"},
        {"dip: 45\r\n    dip direction: 180\r\n", "dip: 60\r\n    dip direction: 0\r\n"},
        {"dip: 45\r\n    dip direction: 60\r\n", "dip: 60\r\n    dip direction: 120\r\n"},
        {"dip: 45\r\n    dip direction: 296\r\n", "dip: 60\r\n    dip direction: 240\r\n"},
        {"    -3, 0\r\n    3, 0\r\n    3, 6\r\n    -3, 6\r\n", "    -5, 0\r\n    5, 0\r\n    5, 10\r\n    -5, 10\r\n"},
    };
    for (const auto& [line, replacement] : changes) {
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos)
            text.replace(at, std::string(line).size(), replacement);
    }
    const std::filesystem::path path = folder / "tunnel_square_sixty_degree_joints.tkx";
    WriteText(path, text);
    return path;
}
