/*
 * Reads another model's file into a local CModelFile and copies out the items whose blocks it
 * holds. Both entry points take the same path: ReadForImport empties the lists and sets either the
 * error, which ends the call at once, or the unit system; the flags of GetBlocksRead then choose
 * the items; SetWarning comes last. The bolt path packs the force diagrams first, because a
 * property's diagram index can be rewritten only once each diagram's new place is known.
 */
#include "document/model_item_import.h"

#include <algorithm>
#include <vector>

#include "document/model_file.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"

namespace {

// The items of a list that the file announces without a block; empty when
// every item has one.
std::string MissingBlocksNote(const std::vector<bool>& blocks, const char* items)
{
    const auto missing = std::count(blocks.begin(), blocks.end(), false);
    if (missing == 0)
        return {};
    // With the flags {true, false, true} and "joint properties" this gives "1 of the 3 joint
    // properties the file announces has no block in it and is not imported."
    return FormatText("%td of the %zu %s the file announces %s no block in it and %s not imported.", missing,
                      blocks.size(), items, missing == 1 ? "has" : "have", missing == 1 ? "is" : "are");
}

CImportedItems ReadForImport(const std::filesystem::path& path, CModelFile& file)
{
    CImportedItems items;
    // Both lists are emptied, whatever a default one holds, so that they end up with the imported
    // items alone.
    items.joint_properties.SetSize(0);
    items.bolt_properties.SetSize(0);
    if (!file.Read(path)) {
        items.error = file.GetErrorMessage();
        return items;
    }
    items.unit_system = file.m_content.project_settings.GetUnitSystem().GetType();
    return items;
}

void SetWarning(CImportedItems& items, const CModelFile& file, const std::filesystem::path& path,
                const std::vector<std::string>& notes)
{
    std::string text = file.GetReadWarning();
    for (const std::string& note : notes) {
        if (!note.empty())
            text += (text.empty() ? "" : "\n\n") + note;
    }
    if (!text.empty())
        items.warning = "Import from " + EscapeControlCharacters(path.string()) + ":\n\n" + text;
}

}  // namespace

CImportedItems ReadImportedJointProperties(const std::filesystem::path& path)
{
    CModelFile file;
    CImportedItems items = ReadForImport(path, file);
    if (!items.error.empty())
        return items;
    const std::vector<bool>& blocks = file.GetBlocksRead().joint_properties;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        if (blocks[i])
            items.joint_properties.Add(*file.m_content.joint_properties.GetProperty(static_cast<int>(i)));
    }
    SetWarning(items, file, path, {MissingBlocksNote(blocks, "joint properties")});
    return items;
}

CImportedItems ReadImportedBoltProperties(const std::filesystem::path& path)
{
    CModelFile file;
    CImportedItems items = ReadForImport(path, file);
    if (!items.error.empty())
        return items;
    const CModelFile::SBlocksRead& blocks = file.GetBlocksRead();
    const CBoltPropertyList& read = file.m_content.bolt_properties;
    // Each kept diagram's index among the kept ones; -1 for one without a block.
    std::vector<int> kept_index(blocks.force_diagrams.size(), -1);
    CBoltForceDiagramArray diagrams;
    for (std::size_t i = 0; i < blocks.force_diagrams.size(); ++i) {
        if (!blocks.force_diagrams[i])
            continue;
        // The size before the push is the place the diagram is about to take. The flags {true,
        // false, true} give kept_index {0, -1, 1}: a property that named diagram 2 then names 1,
        // and one that named diagram 1 gets -1.
        kept_index[i] = static_cast<int>(diagrams.size());
        diagrams.push_back(*read.GetForceDiagram(static_cast<int>(i)));
    }
    items.bolt_properties.SetForceDiagrams(diagrams);
    for (std::size_t i = 0; i < blocks.bolt_properties.size(); ++i) {
        if (!blocks.bolt_properties[i])
            continue;
        CBoltProperty property = *read.GetProperty(static_cast<int>(i));
        CUserDefinedBoltParams& user_defined = property.GetUserDefined();
        const int diagram = user_defined.GetBoltForceDiagramId();
        // An index that is negative or past the file's diagrams would read outside kept_index, so
        // it becomes -1 too.
        const bool known = diagram >= 0 && diagram < static_cast<int>(kept_index.size());
        user_defined.SetBoltForceDiagramId(known ? kept_index[static_cast<std::size_t>(diagram)] : -1);
        items.bolt_properties.Add(property);
    }
    SetWarning(items, file, path,
               {MissingBlocksNote(blocks.bolt_properties, "bolt properties"),
                MissingBlocksNote(blocks.force_diagrams, "bolt force diagrams")});
    return items;
}
