#include "document/model_file.h"
#include "document/teskra_doc.h"

// The older DOS input format is read by its own reader; until that reader is
// part of the program a file without the model header is refused.
bool CTeskraDoc::ImportDosFile(const std::filesystem::path& /*path*/)
{
    ShowMessage(CModelFile::kMessageNotModelFile);
    return false;
}
