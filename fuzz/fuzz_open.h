#pragma once

// What File > Open does with a file after reading it, for the fuzz targets
// that open a model: the analysis (and the orientation scan a contour window
// asks for), the report the report view shows, and the save that writes the
// model back. Every one of them runs on the values the reader kept, however
// far out (a section vertex at 1e308), so a fault of the computation with
// such a model shows up in the fuzzing as it would in the program.
//
// Each fuzzed input has 25 seconds. A stress solution's time grows with the
// cube of its boundary elements (2000 take minutes in the sanitized build),
// a scan's with its orientations, and a compute's with the section's
// vertices; the user may ask for far more of each than that allows. A model
// asking for more than these bounds is still read and written back, as Open
// reads it, but not computed: its slow but valid work would only be taken
// for a hang.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "document/headless_document_host.h"
#include "document/input_file_kind.h"
#include "document/section_vertex_limits.h"
#include "document/support_set_aside.h"
#include "document/teskra_doc.h"
#include "foundation/report/report.h"
#include "model/view_kinds.h"

namespace fuzz_open {

constexpr int kMaxStressElements = 200;
constexpr int kMaxJointSamplePoints = 2000;
constexpr int kMaxSectionVertices = 200;
constexpr long long kMaxScanOrientations = 6;

struct SCompute {
    bool analysis = false;
    bool scan = false;
};

// How much of Open's computation the fuzzing can afford for the model a
// document holds (read, not yet computed).
inline SCompute AffordableCompute(const CTeskraDoc& read)
{
    const CModelContent& content = read.GetContent();
    const CFieldStressSettings& stress = content.field_stress;
    if (stress.IsFieldStressOn() &&
        (stress.GetNumElements() > kMaxStressElements || stress.GetNumJointSamplePoints() > kMaxJointSamplePoints))
        return {};
    if (read.GetSectionPoints().size() > static_cast<std::size_t>(kMaxSectionVertices))
        return {};
    const COptimizationSettings& study = content.optimization;
    const long long orientations = static_cast<long long>(study.GetTrendCount()) * study.GetPlungeCount();
    return {true, orientations <= kMaxScanOrientations};
}

// Reads the file as File > Open reads it, without computing: a model file,
// or an input file of the older DOS edition. False when it does not read.
inline bool ReadAsOpenDoes(CTeskraDoc& document, const std::filesystem::path& path)
{
    switch (ClassifyInputFile(path)) {
    case EInputFileKind::Model:
        return document.LoadModel(path, false);
    case EInputFileKind::DosInput:
        return document.ImportDosFile(path);
    case EInputFileKind::Unknown:
        break;
    }
    return false;
}

// The report the report view shows of the document as it stands.
inline void WriteReport(CTeskraDoc& document)
{
    CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                   &document.GetDisplayOptions().m_decimal_places);
    document.WriteInfoReport(report);
    static_cast<void>(document.FormatInfoReport(report));
}

// Sets the host up so that the document's computation runs as much of
// Open's as the model allows: with a contour window (so a scan) only for a
// small study, one scan thread, as the program's own when it has one.
inline SCompute PrepareCompute(const CTeskraDoc& read, CHeadlessDocumentHost& host, CTeskraDoc& document)
{
    const SCompute compute = AffordableCompute(read);
    if (compute.scan)
        host.open_view_kinds.push_back(kViewOptimizationContours);
    document.SetScanThreadCount(1);
    return compute;
}

// File > Open of the file into the document, computed as far as the
// fuzzing affords, then its report. False when the file does not open.
inline bool OpenAsTheProgramDoes(CTeskraDoc& document, CHeadlessDocumentHost& host, const std::filesystem::path& path)
{
    CHeadlessDocumentHost scratch_host;
    CTeskraDoc scratch(scratch_host);
    if (!ReadAsOpenDoes(scratch, path))
        return false;
    const bool opened = PrepareCompute(scratch, host, document).analysis ? document.OnOpenDocument(path)
                                                                           : ReadAsOpenDoes(document, path);
    if (opened)
        WriteReport(document);
    return opened;
}

// Every line the reopened model's prompts showed is the warning's heading,
// a note of a vertex kept beyond the length limit or of support kept aside,
// or the count of notes the warning leaves out.
inline bool OnlyKeptValuesNamed(const CHeadlessDocumentHost& host)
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

inline std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Saves the document as File > Save As does. A save the writer refuses (a
// model past the size cap) says so and leaves nothing to read back.
inline std::optional<std::string> SaveAsTheProgramDoes(CTeskraDoc& document, const std::filesystem::path& path)
{
    if (!document.OnSaveDocument(path))
        return std::nullopt;
    return FileText(path);
}

// The saved model opens again without a warning but for what a save rightly
// keeps, to the very same text: a saved model that does not reopen as it
// was saved is lost work. (A model imported from a DOS input file, or loaded
// from a damaged undo snapshot, may hold values no model file may, which the
// reader names on the way back: their targets only save.)
inline bool ReopensAsSaved(const std::filesystem::path& path, const std::string& saved)
{
    CHeadlessDocumentHost host;
    CTeskraDoc reopened(host);
    return reopened.LoadModel(path, false) && OnlyKeptValuesNamed(host) && reopened.GetModelText() == saved;
}

// File > Open of the file, then File > Save As to `saved_path`; with
// `reopen_checked` the saved model must reopen as saved, or the fuzzing
// stops with the input.
inline void OpenAndSave(const std::filesystem::path& path, const std::filesystem::path& saved_path,
                        bool reopen_checked)
{
    CHeadlessDocumentHost host;
    CTeskraDoc document(host);
    if (!OpenAsTheProgramDoes(document, host, path))
        return;
    const std::optional<std::string> saved = SaveAsTheProgramDoes(document, saved_path);
    if (reopen_checked && saved && !ReopensAsSaved(saved_path, *saved))
        std::abort();
}

}  // namespace fuzz_open
