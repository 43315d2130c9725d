/*
 * Reads a DOS input file into the caller's scratch model and then validates the section it
 * produced. The read warning comes last, so a file refused by either step never shows it.
 */
#include "document/dos_import.h"

#include "document/dos_input_file.h"
#include "document/model_content.h"
#include "document/opening_section_validation.h"
#include "model/opening_section_entity.h"
#include "platform/prompts.h"

namespace {

void Show(teskra::platform::Prompts* prompts, const std::string& text)
{
    if (!prompts || text.empty())
        return;
    teskra::platform::MessageRequest request;
    request.text = text;
    prompts->ShowMessage(request);
}

}  // namespace

bool ReadDosInputIntoScratch(const std::string& path, CModelContent& content,
                             COpeningSectionEntity& section, teskra::platform::Prompts* prompts,
                             std::string& error)
{
    CDosInputFile file;
    // Has to precede Read, which returns false at once while any of the four targets is missing.
    file.Bind(&content.project_settings, &content.joint_sets, &section, &content.joint_properties);
    file.SetPrompts(prompts);
    if (!file.Read(path)) {
        // Only passed on, not shown here; the reader itself was given the prompts.
        error = file.GetErrorMessage();
        return false;
    }
    std::string reason;
    if (!ValidateOpeningSection(section, reason)) {
        error = "Cannot import opening section:\n  - " + reason;
        Show(prompts, error);
        return false;
    }
    Show(prompts, file.GetReadWarning());
    return true;
}
