/*
 * Works on the path's text alone: /opt/bin gives /opt/share/teskra, whether it exists or not.
 */
#include "app/program_folder.h"

#include <filesystem>

std::string DataFolderBeside(const std::string& executable_folder) {
  return (std::filesystem::path(executable_folder).parent_path() / "share" / "teskra").lexically_normal().string();
}
