#pragma once

#include <string>

class COpeningSectionEntity;
struct CModelContent;

namespace teskra::platform {
class Prompts;
}

// Reads a DOS input file into a scratch model: `content` and `section` are
// filled only from the file (the caller hands fresh ones), and the section is
// validated before the caller takes anything over, so a refused file never
// touches the document. A failure is shown through `prompts` (when given)
// and kept in `error`. After a success the warning that names the vertices
// beyond 100 km the section keeps is shown the same way.
bool ReadDosInputIntoScratch(const std::string& path, CModelContent& content,
                             COpeningSectionEntity& section, teskra::platform::Prompts* prompts,
                             std::string& error);
