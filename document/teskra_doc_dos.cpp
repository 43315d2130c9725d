#include "document/document_host.h"
#include "document/dos_import.h"
#include "document/dos_input_file.h"
#include "document/input_file_kind.h"
#include "document/teskra_doc.h"
#include "model/bolt_patterns_entity.h"
#include "model/end_bolt_patterns_entity.h"
#include "model/end_support_entities.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/spot_bolts_entity.h"
#include "model/support_pressure_entity.h"
#include "platform/atomic_file.h"

// The file is read into a scratch model first, so a refused file leaves the
// document as it was. The supports then follow the new section; spot bolts,
// placed on the old outline, go.
bool CTeskraDoc::ImportDosFile(const std::filesystem::path& path)
{
    CModelContent content;
    COpeningSectionEntity section;
    std::string error;
    if (!ReadDosInputIntoScratch(path.string(), content, section, &m_host.GetPrompts(), error))
        return false;
    m_content.project_settings = content.project_settings;
    m_content.joint_sets = content.joint_sets;
    m_content.joint_properties = content.joint_properties;
    ReplaceSectionVertices(section);
    return true;
}

bool CTeskraDoc::ExportDosFile(const std::filesystem::path& path)
{
    CDosInputFile file;
    file.Bind(&m_content.project_settings, &m_content.joint_sets, m_section, &m_content.joint_properties);
    CDosOtherInputs others;
    // The format holds no support at all, on the perimeter or on the ends.
    others.support_installed = m_bolt_patterns->GetPatternCount() > 0 || m_shotcrete_layers->GetItemCount() > 0 ||
                               m_pressures->GetItemCount() > 0 || !m_spot_bolts->GetSpotBolts().empty() ||
                               m_end_bolt_pattern->GetInstalledFlag() || m_end_shotcrete->GetLayerCount() > 0 ||
                               m_end_pressure->IsApplied() || !m_content.set_aside.IsEmpty();
    others.seismic_enabled = m_content.seismic.IsEnabled();
    others.field_stress_on = m_content.field_stress.GetStressType() != 0;
    file.SetOtherInputs(others);
    if (!file.Write(path.string())) {
        const std::string& reason = file.GetWriteError();
        ShowMessage("Error when tring to write DOS format file" + (reason.empty() ? "" : "\n" + reason));
        return false;
    }
    // As a save of the model: what interrupted saves of the file left goes.
    teskra::platform::RemoveLeftoverTempFiles(path);
    // Written over the model's own file, the file holds what this program
    // wrote: the next save of the model over it asks nothing.
    std::error_code error;
    if (!m_path.empty() && std::filesystem::equivalent(path, m_path, error))
        m_file_stamp = teskra::platform::StampOfFile(path, LargestInputFileSize());
    if (!file.GetWarnings().empty())
        ShowMessage("Warning!\nNot all features were supported in the DOS format.\nThe following changes were made:\n" +
                    file.GetWarnings());
    return true;
}
