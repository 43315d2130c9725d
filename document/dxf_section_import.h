#pragma once

#include <string>

#include "drawing/dxf/dxf_read_settings.h"
#include "drawing/dxf/dxf_units.h"

class COpeningSectionEntity;

namespace teskra::platform {
class Prompts;
}

// Reads the opening section of a DXF drawing into `section`, a scratch
// section the caller owns, and validates it, so that a drawing without a
// usable section never reaches the document's own section, its support or
// its undo history. A failure is shown through `prompts` (when given) and
// kept in `error`. A section taken where the drawing shows another (an open
// chain closed, line work on its layer left out, a unit other than
// `model_units`, the model's length unit as DXF codes it) is named in one
// message before the caller takes the section; a failure names them too.
bool ReadDxfSectionIntoScratch(const std::string& path, COpeningSectionEntity& section,
                               teskra::platform::Prompts* prompts, std::string& error,
                               const CDxfReadSettings& settings = {}, int model_units = kDxfMetres);

// The file name offered for the 2D DXF export of a model: its path with the
// extension ".dxf", appended when the path has none; "*.dxf" without a path.
std::string ProposeDxfExportName(const std::string& model_path);
