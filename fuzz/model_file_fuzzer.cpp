// A model file read into the objects of a document (section, perimeter and
// end support, scale-wedge targets), as File > Open and every undo step read
// one. What reads must be written and read back without error: a saved model
// that cannot be opened again is lost work. (Opening with the computation
// that follows is the undo-snapshot target's.)
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "document/headless_document_host.h"
#include "document/model_file.h"
#include "document/teskra_doc.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    CModelFile file;
    file.m_links = document.MakeModelLinks();
    if (!file.ReadText(std::string_view(reinterpret_cast<const char*>(data), size)))
        return 0;
    CTeskraDoc copy(host);
    CModelFile written;
    written.m_links = copy.MakeModelLinks();
    if (!written.ReadText(file.WriteText("3.009")))
        std::abort();
    return 0;
}
