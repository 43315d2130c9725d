// The perimeter shotcrete layer and support pressure (traction) sections of
// the model file: items anchored on the opening section by segment and
// fraction, their end points recomputed after the read, those past the
// section's last segment kept aside.
#include "document/model_file.h"
#include "document/model_repair_limits.h"
#include "document/model_text_writer.h"
#include "document/model_value_ranges.h"
#include "document/model_values.h"
#include "document/section_support_sorting.h"
#include "document/support_set_aside.h"
#include "foundation/text/printf_text.h"
#include "model/opening_section_entity.h"
#include "model/shotcrete_layers_entity.h"
#include "model/support_pressure_entity.h"

namespace {

// Shared by layers and tractions, which both pass as a CPerimeterItem. The four key texts must
// agree with ReadAnchorKey and with the key lists of both read methods.
void WriteAnchors(CModelTextWriter& out, const CPerimeterItem& item)
{
    out.Int(4, "vertex start", item.GetStartAnchor().segment);
    out.Int(4, "vertex end", item.GetEndAnchor().segment);
    out.Real(4, "distance start", item.GetStartAnchor().fraction);
    out.Real(4, "distance end", item.GetEndAnchor().fraction);
}

// One of the four anchor keys; false for any other key.
bool ReadAnchorKey(const CModelFieldReader& fields, CPerimeterItem& item, const std::string& key,
                   const std::string& line)
{
    // An anchor is set as a whole, but its segment and fraction come on separate lines. Both
    // anchors are therefore copied, one field is replaced and both are put back, so the other
    // three values survive and the item builds up over several calls. The segment is not compared
    // with the section here; FitPerimeterLayers does that later.
    CPerimeterAnchor start = item.GetStartAnchor();
    CPerimeterAnchor end = item.GetEndAnchor();
    if (key == "vertex start")
        start.segment = fields.Int(line, key, start.segment);
    else if (key == "vertex end")
        end.segment = fields.Int(line, key, end.segment);
    else if (key == "distance start")
        start.fraction = fields.Real(line, key, start.fraction);
    else if (key == "distance end")
        end.fraction = fields.Real(line, key, end.fraction);
    else
        return false;
    item.SetStartAnchor(start);
    item.SetEndAnchor(end);
    return true;
}

}  // namespace

void CModelFile::WriteShotcreteLayers(CModelTextWriter& out) const
{
    const CEnt_ShotcreteLayers* layers = m_links.shotcrete_layers;
    if (!layers)
        return;
    out.SectionHeader("start installed shotcrete", true);
    // Layers kept aside from a section that lost vertices go back where the file had them.
    const CShotcreteLayerArray written = MergeKeptAside(layers->GetItems(), m_content.set_aside.shotcrete_layers);
    // Counts the merged array, not the entity's own items: if the merge gives five layers, "num"
    // is 5 and the blocks run from 1 to 5, even when the section carries only three of them.
    out.Int(2, "num", static_cast<int>(written.size()));
    for (int i = 0; i < static_cast<int>(written.size()); ++i) {
        const CShotcreteLayer& layer = written[static_cast<std::size_t>(i)];
        out.SectionHeader(FormatText("  start layer %d", i + 1), true);
        out.Int(4, "property index", layer.GetPropertyIndex());
        WriteAnchors(out, layer);
        out.SectionHeader(FormatText("  end layer %d", i + 1), false);
    }
    out.SectionHeader("end installed shotcrete", true);
}

void CModelFile::WriteTractions(CModelTextWriter& out) const
{
    const CEnt_SupportPressure* pressures = m_links.support_pressures;
    if (!pressures)
        return;
    out.SectionHeader("start installed tractions", true);
    // The pressures kept aside are merged in before the count is taken, so saving the model while
    // its section is short of vertices does not drop them from the file.
    const CTractionArray written = MergeKeptAside(pressures->GetItems(), m_content.set_aside.pressures);
    out.Int(2, "num", static_cast<int>(written.size()));
    for (int i = 0; i < static_cast<int>(written.size()); ++i) {
        const CTraction& traction = written[static_cast<std::size_t>(i)];
        out.SectionHeader(FormatText("  start traction %d", i + 1), true);
        out.Real(4, "pressure", traction.GetPressure());
        out.Flag(4, "passive", traction.IsPassive());
        WriteAnchors(out, traction);
        out.SectionHeader(FormatText("  end traction %d", i + 1), false);
    }
    out.SectionHeader("end installed tractions", true);
}

bool CModelFile::ReadShotcreteLayers()
{
    static const std::vector<std::string> kKeys{"property index", "vertex start", "vertex end", "distance start",
                                                "distance end"};
    // The opening section is required as well, although nothing is placed on it yet: without it
    // FitPerimeterLayers returns at once and the anchors would never be fitted.
    if (!m_links.opening_section || !m_links.shotcrete_layers)
        return PassOverSection();
    const int count = ReadCount("installed shotcrete", "num", 0);
    // The blocks fill a local array, and the entity receives it in one piece after the section
    // end. A number that has no block leaves a default-constructed layer in its place.
    CShotcreteLayerArray layers(static_cast<std::size_t>(count));
    std::string line;
    for (int n; (n = m_reader.FindNumberedItem("start layer", count, line, "end installed shotcrete")) > 0;) {
        CShotcreteLayer& layer = layers[static_cast<std::size_t>(n - 1)];
        const std::string terminator = FormatText("end layer %d", n);
        for (int key; (key = m_reader.FindSection(kKeys, line, terminator)) >= 0;) {
            const std::string& name = kKeys[static_cast<std::size_t>(key)];
            // A false from ReadAnchorKey leaves "property index" as the only key it can be. A
            // further key in kKeys would need a branch of its own, or its value would be stored as
            // the property index.
            if (!ReadAnchorKey(Fields(), layer, name, line))
                layer.SetPropertyIndex(Fields().Int(line, name, layer.GetPropertyIndex()));
        }
    }
    CheckSectionEnd("installed shotcrete");
    m_links.shotcrete_layers->SetLayers(layers);
    return true;
}

bool CModelFile::ReadTractions()
{
    // Positions 0 and 5 are tested by number in the loop. The four between them are exactly the
    // anchor keys, which is why the result of ReadAnchorKey can be ignored there.
    static const std::vector<std::string> kKeys{"pressure", "vertex start", "vertex end", "distance start",
                                                "distance end", "passive"};
    if (!m_links.opening_section || !m_links.support_pressures)
        return PassOverSection();
    const int count = ReadCount("installed tractions", "num", 0);
    CTractionArray tractions(static_cast<std::size_t>(count));
    std::string line;
    for (int n; (n = m_reader.FindNumberedItem("start traction", count, line, "end installed tractions")) > 0;) {
        CTraction& traction = tractions[static_cast<std::size_t>(n - 1)];
        const std::string terminator = FormatText("end traction %d", n);
        for (int key; (key = m_reader.FindSection(kKeys, line, terminator)) >= 0;) {
            const std::string& name = kKeys[static_cast<std::size_t>(key)];
            if (key == 0)
                traction.SetPressure(Fields().Real(line, name, traction.GetPressure(), model_range::kSignedMagnitude));
            else if (key == 5)
                traction.SetPassive(Fields().Flag(line, name, traction.IsPassive()));
            else
                ReadAnchorKey(Fields(), traction, name, line);
        }
    }
    CheckSectionEnd("installed tractions");
    // Replaces the entity's tractions with the anchors just as the file gave them; they are fitted
    // to the section in FitPerimeterLayers.
    m_links.support_pressures->SetTractions(tractions);
    return true;
}

// Layers and pressures past the section's last segment are kept aside, as
// the file holds them, for a section that gets its lost vertices back; a
// layer naming no shotcrete property of the model names none.
void CModelFile::FitPerimeterLayers()
{
    // Has to run after the opening section, the shotcrete properties, the layers and the pressures
    // have been read, since it compares the items with the section's vertex count and the number
    // of properties.
    const COpeningSectionEntity* section = m_links.opening_section;
    if (!section)
        return;
    const int vertex_count = section->GetVertexCount();
    if (CEnt_ShotcreteLayers* entity = m_links.shotcrete_layers) {
        const int properties = m_content.shotcrete_properties.GetSize();
        // Takes the entity's items and sets back only the placed ones; the set-aside list is
        // passed along to receive the others, which the write methods merge in again. The callback
        // checks the property index of a layer, and its number serves the message.
        entity->SetLayers(SortOntoSection(entity->GetItems(), vertex_count, kShotcreteLayerItem,
                                          "the layer was removed", m_content.set_aside.shotcrete_layers, m_repairs,
                                          [&](CShotcreteLayer& layer, int number) {
                                              // An index that already stands for no property
                                              // passes as well, so only a layer pointing at a
                                              // missing property is reported. With three
                                              // properties, index 7 is listed as a repair and
                                              // becomes -1.
                                              if (IsPropertyIndexOrNone(layer.GetPropertyIndex(), properties))
                                                  return;
                                              m_repairs.Add(FormatText(
                                                  "shotcrete layer %d: there is no shotcrete property %d; it names "
                                                  "none",
                                                  number, layer.GetPropertyIndex()));
                                              // Set after the message is built, because the
                                              // message quotes the old index.
                                              layer.SetPropertyIndex(-1);
                                          })
                              .placed);
        // Must follow SetLayers, so that the update works on the layers that were placed and not
        // on the list as read.
        entity->UpdateToSection();
    }
    if (CEnt_SupportPressure* entity = m_links.support_pressures) {
        // Pressures go the same way as layers, but they refer to no property, so the callback has
        // nothing to do.
        entity->SetTractions(SortOntoSection(entity->GetItems(), vertex_count, kSupportPressureItem,
                                             "the pressure was removed", m_content.set_aside.pressures, m_repairs,
                                             [](CTraction&, int) {})
                                 .placed);
        entity->UpdateToSection();
    }
}
