// Opens a model file without windows, computes it and prints the report that
// the program's report view shows: the input, the support summary and the
// wedge information of every formed wedge.

#include <iostream>

#include "document/headless_document_host.h"
#include "document/teskra_doc.h"
#include "foundation/report/report.h"

namespace {

int PrintUsage()
{
    std::cerr << "usage: teskra-report <model file>\n"
                 "Opens a Teskra model (.tkx) or an older DOS input file, computes it and\n"
                 "prints its input, support summary and wedge information.\n";
    return 2;
}

// The messages the document would have shown in message boxes.
void PrintMessages(const CHeadlessDocumentHost& host)
{
    for (const std::string& text : host.prompts.MessageTexts())
        std::cerr << text << '\n';
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
        return PrintUsage();
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    const bool opened = document.OnOpenDocument(argv[1]);
    if (opened)
        document.Compute();
    PrintMessages(host);
    if (!opened) {
        std::cerr << "teskra-report: could not open " << argv[1] << '\n';
        return 1;
    }
    CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                   &document.GetDisplayOptions().m_decimal_places);
    document.WriteInfoReport(report);
    std::cout << document.FormatInfoReport(report);
    return 0;
}
