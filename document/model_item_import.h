#pragma once

#include <filesystem>
#include <string>

#include "model/bolt_property_list.h"
#include "model/joint_property_list.h"

// What Add > Import from file takes from another model's file: its joint
// properties, or its bolt properties with their force diagrams. The file is
// read as File > Open reads it (every value checked, the same warnings), but
// without links, and only the items the file holds a block for are taken:
// an item that the file's count announces without a block would come in as
// nothing but defaults.
struct CImportedItems
{
    // Set when the reader refused the file; then nothing is to be added.
    std::string error;
    // The reader's warnings, headed by the file's name; empty when it had none.
    std::string warning;
    int unit_system = 0;
    // Only the items with a block. The bolt properties' diagram indices
    // point into the diagrams kept (-1 for a diagram the file lacks).
    CJointPropertyList joint_properties;
    CBoltPropertyList bolt_properties;
};

CImportedItems ReadImportedJointProperties(const std::filesystem::path& path);
CImportedItems ReadImportedBoltProperties(const std::filesystem::path& path);
