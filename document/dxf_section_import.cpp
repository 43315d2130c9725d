/*
 * Brings a DXF section into a scratch section and proposes a name for the DXF export. The import
 * loads the file, lets CDxfSectionExchange choose and copy the outline, then validates the result;
 * a failure at any step fills `error` and returns false. Remarks are shown as a warning on success
 * and join the error text when the validation fails.
 */
#include "document/dxf_section_import.h"

#include <filesystem>

#include "document/dxf_section_exchange.h"
#include "document/dxf_section_remarks.h"
#include "document/opening_section_validation.h"
#include "foundation/text/text_encoding.h"
#include "model/opening_section_entity.h"
#include "platform/prompts.h"

namespace {

void Show(teskra::platform::Prompts* prompts, const std::string& text,
          teskra::platform::MessageIcon icon = teskra::platform::MessageIcon::None)
{
    if (!prompts)
        return;
    teskra::platform::MessageRequest request;
    request.text = text;
    request.icon = icon;
    prompts->ShowMessage(request);
}

}  // namespace

bool ReadDxfSectionIntoScratch(const std::string& path, COpeningSectionEntity& section,
                               teskra::platform::Prompts* prompts, std::string& error,
                               const CDxfReadSettings& settings, int model_units)
{
    // Declared before the exchange, which works on a pointer to it, so it is destroyed after it.
    CDxfTextStream stream;
    std::string reason;
    if (!stream.LoadFile(path, &reason)) {
        error = "The file " + EscapeControlCharacters(path) + " could not be opened.\n" + reason;
        Show(prompts, error);
        return false;
    }
    CDxfSectionExchange exchange(&stream, nullptr, &section);
    exchange.SetPrompts(prompts);
    exchange.SetReadSettings(settings);
    exchange.SetModelUnits(model_units);
    // The exchange has the same prompts and has already shown its reason; showing it here would
    // give the message twice.
    if (!exchange.ReadOpeningSection()) {
        error = exchange.GetImportError();
        return false;
    }
    const std::vector<std::string>& remarks = exchange.GetImportRemarks();
    // Counted once the check has dropped the closing point a closed polyline repeats.
    if (!ValidateOpeningSection(section, reason) || !IsWithinSectionVertexLimit(section.GetVertexCount(), reason)) {
        // What the import changed may be why the section fails.
        error = kDxfSectionRefusedMessage + reason;
        // By now the scratch section holds the imported vertices although the import fails, so the
        // caller has to go by the return value.
        for (const std::string& remark : remarks)
            error += "\n  - " + remark;
        Show(prompts, error);
        return false;
    }
    if (!remarks.empty())
        Show(prompts, FormatDxfSectionRemarks(remarks), teskra::platform::MessageIcon::Warning);
    return true;
}

std::string ProposeDxfExportName(const std::string& model_path)
{
    if (model_path.empty())
        return "*.dxf";
    std::filesystem::path path(model_path);
    // Only the last extension is replaced: "site.v2.abc" becomes "site.v2.dxf".
    path.replace_extension(".dxf");
    return path.string();
}
