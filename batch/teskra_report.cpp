// Opens a model file without windows and prints the report that the
// program's report view shows: the input, the support summary and the wedge
// information of every formed wedge. Opening a model computes it.
//
// Exit status: 0 with the report; 1 when the file could not be opened as a
// model or ends early (the report then shows what it holds); 2 for a wrong
// command line.

#include <iostream>
#include <string_view>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "foundation/report/report.h"
#include "foundation/text/text_encoding.h"
#include "platform/heap_reuse.h"

namespace {

constexpr const char* kUsage =
    "usage: teskra-report <model file>\n"
    "       teskra-report --help\n"
    "Opens a Teskra model (.tkx) or an older DOS input file, computes it and\n"
    "prints its input, support summary and wedge information. Messages about\n"
    "the file go to standard error; the exit status is 1 when the file is no\n"
    "usable model (it could not be read, or it ends early).\n";

// Text from a file (a title, a quoted line, the file's name) reaches the
// terminal only with its control characters escaped; line breaks and tabs
// keep the layout.
void Print(std::ostream& out, std::string_view text)
{
    out << EscapeControlCharacters(text, true);
}

// The messages the document would have shown in message boxes.
void PrintMessages(const CHeadlessDocumentHost& host)
{
    for (const std::string& text : host.prompts.MessageTexts()) {
        Print(std::cerr, text);
        std::cerr << '\n';
    }
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::cout << kUsage;
        return 0;
    }
    if (argc != 2 || (argv[1][0] == '-' && argv[1][1] != '\0')) {
        std::cerr << kUsage;
        return 2;
    }
    teskra::platform::KeepFreedMemoryForReuse();
    const std::string path = argv[1];
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    const bool opened = document.OnOpenDocument(path);
    PrintMessages(host);
    if (!opened) {
        Print(std::cerr, "teskra-report: could not open " + path + "\n");
        return 1;
    }
    CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                   &document.GetDisplayOptions().m_decimal_places);
    document.WriteInfoReport(report);
    Print(std::cout, document.FormatInfoReport(report));
    if (document.GetReadEndedEarly()) {
        Print(std::cerr, "teskra-report: " + path + " ends early; the report shows only what it holds.\n");
        return 1;
    }
    return 0;
}
