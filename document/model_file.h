#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "document/model_content.h"
#include "document/model_field_reader.h"
#include "document/model_repair_log.h"
#include "document/model_text_reader.h"
#include "document/model_value_units.h"

class CBoltPattern;
class CEnt_BoltPatterns;
class CEnt_Ends_BoltPatterns;
class CEnt_Ends_Shotcrete;
class CEnt_Ends_SupportPressure;
class CEnt_ShotcreteLayers;
class CEnt_SpotBolts;
class CEnt_SupportPressure;
class CSpotBolt;
class CModelTextWriter;
class COpeningSectionEntity;
class CScaleWedgeSettings;

// The caller's objects that a model file reads into and writes from in place.
// A file object without links (an import of items from another model) reads
// and writes the value records only.
struct CModelLinks
{
    COpeningSectionEntity* opening_section = nullptr;
    CEnt_ShotcreteLayers* shotcrete_layers = nullptr;
    CEnt_SupportPressure* support_pressures = nullptr;
    CEnt_BoltPatterns* bolt_patterns = nullptr;
    CScaleWedgeSettings* scale_wedge_settings = nullptr;
    CEnt_SpotBolts* spot_bolts = nullptr;
    CEnt_Ends_BoltPatterns* end_bolt_pattern = nullptr;
    CEnt_Ends_Shotcrete* end_shotcrete = nullptr;
    CEnt_Ends_SupportPressure* end_support_pressure = nullptr;
};

// The text model file (.tkx): the program's document format and the format of
// every undo snapshot and recovery file. It is made of named sections of key
// and value lines; the writer writes them in a fixed order, the reader takes
// them in any order, passes over what it does not know and repairs what it
// cannot use, listing every repair in one warning.
class CModelFile
{
public:
    static constexpr const char* kHeaderLine = "teskra model:";
    static constexpr const char* kMessageCannotWrite = "Could not open file for writing";
    static constexpr const char* kMessageCannotRead = "Could not open file for reading";
    static constexpr const char* kMessageNotModelFile = "This is not an Teskra file";
    static constexpr const char* kMessageDamaged =
        "Error reading file. The file maybe corrupt or in use by another application";
    static constexpr const char* kMessageTooLarge = "The file is too large to be a Teskra model file";
    // A larger file is refused before it is read, the writers refuse to
    // write one, and the commands refuse a change that would make one (the
    // lists' limits alone do not keep long names within it).
    static constexpr std::uintmax_t kMaxFileSize = 64u << 20;
    // The cap in force: kMaxFileSize unless a test set a smaller one, so that
    // it can try the refusals without writing 64 MiB.
    static std::uintmax_t GetMaxFileSize();
    // Returns the cap it replaced.
    static std::uintmax_t SetMaxFileSize(std::uintmax_t size);
    // Why a text of `size` bytes is no model file: "would be 71274967 bytes
    // (68.0 MiB), more than a Teskra model file may hold (67108864 bytes
    // (64.0 MiB))", for the save's message and the commands' refusals alike.
    static std::string DescribeOversize(std::uintmax_t size);
    // "77183234 bytes (73.6 MiB)"
    static std::string DescribeFileSize(std::uintmax_t bytes);

    // The records with their own defaults; no links.
    CModelFile() = default;

    // -- Writing: the whole text goes to a temporary file beside the target,
    // which then replaces it, so a failed save leaves the old file whole.
    bool Write(const std::filesystem::path& path, const std::string& version);
    std::string WriteText(const std::string& version) const;
    // The size of the text WriteText makes, counted without making it.
    std::size_t MeasureText(const std::string& version) const;
    // Writes a text WriteText made (a model, an undo or recovery snapshot)
    // as Write does. A text larger than the reader takes is refused before
    // anything is written, with a message naming the file and the size, so
    // that the program never writes a file it cannot open again.
    static bool WriteModelText(const std::filesystem::path& path, std::string_view text, std::string& error);

    // -- Reading. False with the error message when the file cannot be read
    // or is no model file; a true result may still carry a warning.
    bool Read(const std::filesystem::path& path);
    bool ReadText(std::string_view text);

    const std::string& GetErrorMessage() const { return m_error; }
    // What the reader repaired, empty when nothing.
    std::string GetWarningMessage() const { return m_repairs.FormatWarning(); }
    // True after a read of a file that was cut short: it stops inside a
    // section, or before sections that a save with this object's links
    // always writes. The read still succeeds with what the file held.
    bool EndsEarly() const { return m_ends_early; }
    // What EndsEarly found, in words, with the missing sections; empty when
    // the file is whole.
    std::string GetEndsEarlyMessage() const;
    // Everything the open of a model says after a read that succeeded: how
    // the file ends early and what the reader repaired; empty when nothing.
    std::string GetReadWarning() const;

    // The items of the lists an import takes that had a block of their own
    // in the text read, by index. An item the count announces without a
    // block holds only defaults; a list whose section is missing is empty.
    struct SBlocksRead
    {
        std::vector<bool> joint_properties;
        std::vector<bool> bolt_properties;
        std::vector<bool> force_diagrams;
    };
    const SBlocksRead& GetBlocksRead() const { return m_blocks_read; }

    // Undo snapshots and recovery files hold what the program itself held,
    // which may lie outside the ranges the dialogs accept (a DOS input file
    // brings its values in unchecked): such reads take every finite value,
    // so that an undo gives back exactly the model that was saved.
    void SetRangesChecked(bool checked) { m_check_ranges = checked; }
    // An undo step gives back every value it changed, and some of them have
    // no key in a saved model: the field stress's contour count ("contour
    // count" in the stresses section), the Scale Wedges dialog's last wedge
    // ("wedge to scale") and the limits typed for entries left unticked
    // (scale info blocks with "enabled: no"). Snapshots carry them inside
    // those sections; saved models stay as they always were. The reader
    // takes the keys from any file.
    void SetSnapshot(bool snapshot) { m_snapshot = snapshot; }

    CModelContent m_content;
    CModelLinks m_links;

private:
    // -- Sections of the project, stress, joint and analysis settings
    void WriteProjectSettings(CModelTextWriter& out) const;
    void WriteStresses(CModelTextWriter& out) const;
    void WriteMaterials(CModelTextWriter& out) const;
    void WriteJoints(CModelTextWriter& out) const;
    void WriteJointCombinations(CModelTextWriter& out) const;
    void WriteScaleWedgeInfo(CModelTextWriter& out) const;
    void WriteOptimizationSettings(CModelTextWriter& out) const;
    void WriteSeismicForces(CModelTextWriter& out) const;
    bool ReadProjectSettings();
    bool ReadStresses();
    bool ReadMaterials();
    void ReadMaterial(int index);
    bool ReadJoints();
    bool ReadJointCombinations();
    bool ReadScaleWedgeInfo();
    bool ReadOptimizationSettings();
    bool ReadSeismicForces();

    // -- Sections of the support properties
    void WriteBoltProperties(CModelTextWriter& out) const;
    void WriteForceDiagrams(CModelTextWriter& out) const;
    void WriteShotcreteProperties(CModelTextWriter& out) const;
    bool ReadBoltProperties();
    void ReadBoltProperty(CBoltProperty& property, int number);
    bool ReadForceDiagrams();
    void ReadForceDiagram(CBoltForceDiagram& diagram, int number);
    bool ReadShotcreteProperties();
    void ReadShotcreteProperty(CShotcreteProperty& property, int number);

    // -- Sections of the installed support and the opening section
    void WriteShotcreteLayers(CModelTextWriter& out) const;
    void WriteTractions(CModelTextWriter& out) const;
    bool ReadShotcreteLayers();
    bool ReadTractions();
    void FitPerimeterLayers();
    void WriteBoltPatterns(CModelTextWriter& out) const;
    void WriteGeometry(CModelTextWriter& out) const;
    bool ReadBoltPatterns();
    void ReadBoltPattern(CBoltPattern& pattern, int number);
    bool ReadGeometry();

    // -- Sections of the spot bolts and the support on the tunnel ends
    void WriteSpotBolts(CModelTextWriter& out) const;
    void WriteEndBoltPattern(CModelTextWriter& out) const;
    void WriteEndShotcrete(CModelTextWriter& out) const;
    void WriteEndPressure(CModelTextWriter& out) const;
    bool ReadSpotBolts();
    void ReadSpotBolt(CSpotBolt& bolt);
    bool ReadEndBoltPattern();
    bool ReadEndShotcrete();
    bool ReadEndPressure();
    // Drops spot bolts the analysis cannot place, repairs the indices and
    // the lattice's spacings, then regenerates the lattice over the section.
    void FitEndSupport();
    void FitBoltPatterns();
    void RepairBoltPattern(CBoltPattern& pattern, int number);
    // Brings the support into line with the section read: keeps aside what
    // it cannot carry, repairs indices and spacings, regenerates the bolts.
    void PostLoadFixup();

    // Every section, in the catalogue's order.
    void WriteSections(CModelTextWriter& out, const std::string& version) const;

    // -- Reading helpers
    // False, with the message naming the file and its size.
    bool RefuseTooLarge(const std::filesystem::path& path, std::uintmax_t size);
    bool ReadHeader();
    // Gives every record the defaults of the unit system the file names,
    // found before any section is read, so that a value the file lacks or
    // cannot give keeps the default of the model's own units.
    void StartFromUnitDefaults();
    bool ReadSections();
    // For a section the read does not take (its object is not linked):
    // passes over its lines, which say nothing about this read. True.
    bool PassOverSection();
    // The count of a list section from the line right after its header; a
    // count the rest of the file cannot hold is cut down and reported. The
    // items of a positional section are the lines right after the count.
    int ReadCount(std::string_view section, std::string_view key, int current, bool positional = false);
    // Reports a section that ran into the end of the text or another
    // section's header instead of its end line.
    void CheckSectionEnd(std::string_view section);
    // The values of the line just read, reported with its number.
    CModelFieldReader Fields() { return CModelFieldReader(m_reader, m_repairs, m_check_ranges); }
    std::string UnitText(EModelUnit unit) const
    {
        return ModelUnitText(unit, m_content.project_settings.GetUnitSystem());
    }
    bool IsSectionExpected(std::size_t section) const;
    // Finds the sections a save would have written after the last one read.
    void CheckForMissingSections(const std::vector<bool>& read);
    void MarkEndsEarly(std::string_view section);
    // The repairs made after every section was read.
    void RepairContent();

    std::string m_error;
    CModelTextReader m_reader;
    CModelRepairLog m_repairs;
    bool m_check_ranges = true;
    bool m_snapshot = false;
    bool m_ends_early = false;
    SBlocksRead m_blocks_read;
    // The section the text ended in, and the sections missing after it.
    std::string m_cut_section;
    std::vector<std::string> m_missing_sections;
};
