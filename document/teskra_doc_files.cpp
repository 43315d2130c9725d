/*
 * Moves the model between the document and its files: opening, saving, undo and recovery
 * snapshots, and the check for outside changes. Opening runs from OnOpenDocument through
 * OpenModelFile and LoadModel to ReadModel; a save turns the model into text first and writes
 * that. Both directions use a CModelFile that carries a copy of m_content and pointers to the
 * document's own entities. Open and save each leave a stamp in m_file_stamp, which
 * IsFileChangedElsewhere later compares with the file on disk.
 */
#include <cctype>

#include "document/document_host.h"
#include "document/input_file_kind.h"
#include "document/model_file.h"
#include "document/opening_section_validation.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "model/opening_section_entity.h"
#include "platform/atomic_file.h"

namespace fs = std::filesystem;

namespace {

bool EndsWithModelExtension(const std::string& name)
{
    static const std::string extension = ".tkx";
    if (name.size() < extension.size())
        return false;
    for (size_t i = 0; i < extension.size(); ++i) {
        // std::tolower is undefined for negative values, which a plain char can hold for non-ASCII
        // bytes, hence the cast.
        const auto c = static_cast<unsigned char>(name[name.size() - extension.size() + i]);
        if (std::tolower(c) != extension[i])
            return false;
    }
    return true;
}

} // namespace

// The links are pointers, not copies, so a CModelFile holding them must not outlive the document's
// entities.
CModelLinks CTeskraDoc::MakeModelLinks()
{
    CModelLinks links;
    links.opening_section = m_section;
    links.shotcrete_layers = m_shotcrete_layers;
    links.support_pressures = m_pressures;
    links.bolt_patterns = m_bolt_patterns;
    links.scale_wedge_settings = &m_scale_wedges;
    links.spot_bolts = m_spot_bolts;
    links.end_bolt_pattern = m_end_bolt_pattern;
    links.end_shotcrete = m_end_shotcrete;
    links.end_support_pressure = m_end_pressure;
    return links;
}

// Returns the error text, or nothing on success. A snapshot is read without range checks but must
// be complete; for another model file an early end is only noted in m_read_ends_early.
std::optional<std::string> CTeskraDoc::ReadModel(const fs::path& path, bool snapshot)
{
    // Failures below are collected in error instead of returned at once, so that the owner is put
    // back whatever the outcome.
    m_database.SetOwnerDocument(nullptr);
    CModelFile file;
    file.m_links = MakeModelLinks();
    file.SetRangesChecked(!snapshot);
    std::optional<std::string> error;
    if (!file.Read(path))
        error = file.GetErrorMessage();
    else if (snapshot && file.EndsEarly())  // the program writes every section of a snapshot
        error = CModelFile::kMessageDamaged;
    else if (!RemoveCoincidentSectionVertices(file.m_content.set_aside))
        error = std::string("Cannot load opening section:\n  - ") + kSectionTooFewVertices;
    else
        m_content = file.m_content;
    m_database.SetOwnerDocument(this);
    if (!error) {
        m_read_ends_early = file.EndsEarly();
        m_read_warning = file.GetReadWarning();
    }
    return error;
}

bool CTeskraDoc::LoadModel(const fs::path& path, bool snapshot)
{
    // Cleared first because ReadModel sets both only on success; a failed load would otherwise
    // keep the previous file's values.
    m_read_warning.clear();
    m_read_ends_early = false;
    if (const std::optional<std::string> error = ReadModel(path, snapshot)) {
        ShowMessage(snapshot ? kMessageUndoLoad : *error);
        return false;
    }
    if (!snapshot && !m_read_warning.empty())
        ShowMessage(m_read_warning);
    // The model read may allow fewer views than the one it replaced.
    RefreshViewFrames();
    return true;
}

namespace {

// A copy of the section that notes each vertex its clean-up deletes, as the
// section tells the placed support of each.
class CVertexDeletionLog : public CPolygon
{
public:
    explicit CVertexDeletionLog(const CPolygon& section)
    {
        // The copy needs the section's own minimum, or its clean-up could stop at a different
        // vertex count.
        SetMinVertices(section.GetMinVertices());
        for (int i = 0; i < section.GetVertexCount(); ++i) {
            CPolyVertex vertex;
            AppendVertex(section.GetVertex(vertex, i));
        }
    }
    bool DeleteVertex(int i) override
    {
        // Logged before the deletion, while the last index still counts the vertex: deleting
        // vertex 2 of 5 logs (2, 4).
        deletions.emplace_back(i, GetLastIndex());
        return CPolygon::DeleteVertex(i);
    }
    std::vector<std::pair<int, int>> deletions;  // index, last index before
};

} // namespace

// Returns false when the clean-up is refused. The set-aside support has to follow the same
// deletions as the section, so they are first rehearsed on a copy with the same tolerance.
bool CTeskraDoc::RemoveCoincidentSectionVertices(CSupportSetAside& aside)
{
    bool refused = false;
    if (aside.HasPerimeterItems()) {
        CVertexDeletionLog log(*m_section);
        log.RemoveCoincidentVertices(&refused, kCoincidentTolerance);
        // Replayed in the order made, because each index refers to the outline as the earlier
        // deletions left it.
        for (const auto& [index, last] : log.deletions)
            aside.OnSectionVertexDeleted(index, last);
    }
    m_section->RemoveCoincidentVertices(&refused, kCoincidentTolerance);
    return !refused;
}

CModelFile CTeskraDoc::MakeModelFile(bool snapshot) const
{
    CModelFile file;
    file.m_content = m_content;
    // MakeModelLinks is not const, since its links give write access; the cast lets const callers
    // build a file for writing.
    file.m_links = const_cast<CTeskraDoc*>(this)->MakeModelLinks();
    file.SetSnapshot(snapshot);
    return file;
}

std::string CTeskraDoc::GetModelText() const { return MakeModelFile(false).WriteText(m_host.GetVersionText()); }

std::string CTeskraDoc::GetSnapshotText() const { return MakeModelFile(true).WriteText(m_host.GetVersionText()); }

// A snapshot (an undo step's or the recovery one) holds the values a step
// records that a saved model has no key for.
bool CTeskraDoc::WriteModelFile(const fs::path& path) const
{
    return MakeModelFile(true).Write(path, m_host.GetVersionText());
}

bool CTeskraDoc::SaveModel(const fs::path& path, teskra::platform::ContentStamp* written)
{
    // The text is built once for both the write and the stamp, so the stamp describes what was
    // saved even if another program alters the file straight afterwards.
    const std::string text = GetModelText();
    std::string error;
    if (!CModelFile::WriteModelText(path, text, error)) {
        ShowMessage(error);
        return false;
    }
    if (written != nullptr)
        *written = teskra::platform::StampOfContent(text);
    return true;
}

bool CTeskraDoc::IsFileChangedElsewhere() const
{
    if (m_path.empty())
        return false;
    // Without a stamp nothing says the file still holds what was read.
    if (!m_file_stamp)
        return fs::exists(m_path);
    // Only a definite Changed counts; any other result of the comparison is reported as unchanged.
    return teskra::platform::CompareFileWithStamp(m_path, *m_file_stamp) == teskra::platform::StampMatch::Changed;
}

bool CTeskraDoc::OnNewDocument()
{
    ResetSupportEstimate();
    if (m_host.HasDeveloperFeatures()) {
        const fs::path debug_file = fs::path(m_host.GetProgramFileFolder()) / kDebugFileName;
        std::error_code ignored;
        // OpenModelFile sets neither path nor stamp, so the new document does not become tied to
        // this file. Its result is ignored: a new document is created either way.
        if (fs::is_regular_file(debug_file, ignored))
            OpenModelFile(debug_file);
    }
    RecordUnmodifiedState("Created New Document");
    return true;
}

bool CTeskraDoc::OpenModelFile(const fs::path& path)
{
    bool read = false;
    switch (ClassifyInputFile(path)) {
    case EInputFileKind::Model:
        read = LoadModel(path, false);
        break;
    case EInputFileKind::DosInput:
        read = ImportDosFile(path);
        break;
    case EInputFileKind::Unknown:
        ShowMessage(FormatNotAnInputFileMessage(path));
        break;
    }
    if (!read)
        return false;
    RecordUnmodifiedState("Open Document");
    m_host.ZoomExtents(*this);
    UpdateAllViewsAndSideBar();
    return true;
}

bool CTeskraDoc::OnOpenDocument(const fs::path& path, bool recovered)
{
    ResetSupportEstimate();
    // A recovered file is read as a snapshot and gets no path, stamp or undo record here;
    // MarkAsRecovered clears the path and records the step.
    if (recovered)
        return LoadModel(path, true);
    if (const std::optional<std::string> refusal = DescribeOversizedInputFile(path)) {
        ShowMessage(*refusal);
        return false;
    }
    // Taken before the read: a change made while the model is read then
    // shows at the first save, as one made later does.
    const std::optional<teskra::platform::ContentStamp> stamp =
        teskra::platform::StampOfFile(path, LargestInputFileSize());
    if (!OpenModelFile(path))
        return false;
    SetPathName(path);
    m_file_stamp = stamp;
    // A save cut short by a crash or a kill leaves its temporary file beside
    // the model for good; the model's own open or save clears them.
    teskra::platform::RemoveLeftoverTempFiles(path);
    return true;
}

bool CTeskraDoc::OnSaveDocument(const fs::path& path)
{
    m_host.EndInteractiveCommand();
    // Pending edits have to be settled before SaveModel builds the text, or the file would miss
    // them.
    SettleDirectChange();
    teskra::platform::ContentStamp written;
    // Leaving here on failure keeps the old stamp, the recovery snapshot and the modified flag, so
    // the unsaved changes stay recoverable.
    if (!SaveModel(path, &written))
        return false;
    m_file_stamp = written;
    DiscardRecoverySnapshot();
    if (m_changed_since_snapshot)
        RewriteCurrentSnapshot();
    SetPathName(path);
    teskra::platform::RemoveLeftoverTempFiles(path);
    SetModifiedFlag(false);
    MarkModelSaved();
    if (GetClearUndosAfterSave())
        m_undo.ClearAll(true);
    return true;
}

void CTeskraDoc::MarkAsRecovered(const std::string& name)
{
    std::string title = name;
    // The 4 erased below is the length of ".tkx", matched in any case: "Tunnel.TKX" becomes
    // "Tunnel".
    if (EndsWithModelExtension(title))
        title.erase(title.size() - 4);
    // With no path, IsFileChangedElsewhere answers false and the document is not tied to the
    // snapshot it came from.
    m_path.clear();
    SetTitle(AddRecoveredSuffix(title));
    m_host.ZoomExtents(*this);
    RecordUndoableAction("Recovered Document", true, true);
    SetModifiedFlag(true);
}
