#pragma once

#include <string>

// The data folder of a program in `executable_folder`: "../share/teskra"
// from it, as installed under a prefix and as the build lays it out beside
// its app folder ("Examples", "Manuals", "WebHelp").
std::string DataFolderBeside(const std::string& executable_folder);
