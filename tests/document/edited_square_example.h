#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/headless_document_host.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "engine/wedge_analysis.h"
#include "tests/platform/temp_folder.h"

// The square example's file text with joint 2 (the joint selected as B)
// given another dip: results expected of an edited model come from reading
// a model file, not from the editing path under test. Empty on failure.
inline std::string SquareExampleWithJoint2Dip(const std::string& dip)
{
    std::ifstream in(std::string(TESKRA_SOURCE_DIR) + "/examples/tunnel_square_three_joints.tkx");
    std::stringstream text;
    text << in.rdbuf();
    std::string model = text.str();
    // The example keeps the line ends it was written with.
    const std::string joint2 = "  joint 2:\r\n    dip: 45\r\n";
    const std::size_t at = model.find(joint2);
    if (at == std::string::npos) {
        ADD_FAILURE() << "joint 2 not found in the example";
        return {};
    }
    return model.replace(at, joint2.size(), "  joint 2:\r\n    dip: " + dip + "\r\n");
}

// The perimeter wedges' factors of safety, slot by slot.
inline std::vector<double> FactorsOfSafety(const CTeskraDoc& document)
{
    std::vector<double> factors;
    for (int slot = 0; slot < CWedgeAnalysis::kPerimeterSlotCount; ++slot)
        factors.push_back(document.GetWedges()->GetWedgeResult(slot).factor_of_safety);
    return factors;
}

// What `read` takes from the square example with joint 2 at that dip, opened
// by a document of its own from a file in a fresh folder.
template <typename Read>
auto ReadSquareExampleWithJoint2Dip(const std::string& dip, Read read)
{
    teskra::platform::TempFolder folder;
    const std::filesystem::path path = folder.path() / "square.tkx";
    std::ofstream(path, std::ios::binary) << SquareExampleWithJoint2Dip(dip);
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    if (!document.OnOpenDocument(path.string()))
        ADD_FAILURE() << "the copy did not open";
    return read(static_cast<const CTeskraDoc&>(document));
}
