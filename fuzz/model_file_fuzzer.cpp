// A file given to File > Open and judged a model, read into a document as
// Open reads one (the reader, its repairs, the section's clean-up), without
// the computation that follows (the undo-snapshot target's). Whatever opens
// must save and open again to the very same text without a warning: a saved
// model that does not reopen as it was saved is lost work. What a save keeps
// and the reader rightly names again is a section vertex beyond 100 km and
// the support kept aside because the section read cannot carry it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "document/headless_document_host.h"
#include "document/input_file_kind.h"
#include "document/section_vertex_limits.h"
#include "document/support_set_aside.h"
#include "document/teskra_doc.h"
#include "fuzz/fuzz_folder.h"

namespace {

const CFuzzFolder& Folder()
{
    static const CFuzzFolder folder;
    return folder;
}

// Every line the reopened model's prompts showed is the warning's heading,
// a note of a vertex kept beyond the length limit or of support kept aside,
// or the count of notes the warning leaves out.
bool OnlyKeptValuesNamed(const CHeadlessDocumentHost& host)
{
    for (const std::string& message : host.prompts.MessageTexts()) {
        std::size_t start = message.find('\n');
        if (start == std::string::npos)
            return false;
        while (start != std::string::npos) {
            const std::size_t end = message.find('\n', start + 1);
            const std::string line = message.substr(start + 1, end == std::string::npos ? end : end - start - 1);
            const std::string_view note = line.starts_with("- ") ? std::string_view(line).substr(2) : "";
            if (!line.ends_with(kFarVertexKept) && !IsSupportKeptAsideNote(note) && !line.starts_with("- and "))
                return false;
            start = end;
        }
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto path = Folder().WriteInput("model.tkx", data, size);
    if (ClassifyInputFile(path) != EInputFileKind::Model)
        return 0;
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    if (!document.LoadModel(path, false))
        return 0;
    const std::string saved = document.GetModelText();

    CHeadlessDocumentHost reopen_host;
    CTeskraDoc reopened(reopen_host);
    const auto saved_path = Folder().WriteInput(
        "saved.tkx", reinterpret_cast<const std::uint8_t*>(saved.data()), saved.size());
    if (!reopened.LoadModel(saved_path, false) || !OnlyKeptValuesNamed(reopen_host) ||
        reopened.GetModelText() != saved)
        std::abort();
    return 0;
}
