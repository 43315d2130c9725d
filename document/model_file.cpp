/*
 * Writes a model as sections of text lines and reads it back, keeping what it can of a damaged
 * file. Writing runs through WriteSections, whether the text is kept, measured or saved. Reading
 * goes from Read to ReadText, which checks the header, sets the defaults of the file's unit
 * system, and then lets ReadSections hand each section found to its reader by index. Values go
 * into m_content; problems gather in m_repairs and the ends-early fields, which GetReadWarning
 * joins after the read. m_error is for failures that make the read or write return false.
 */
#include "document/model_file.h"

#include <array>
#include <climits>
#include <optional>
#include <utility>

#include "document/model_text_writer.h"
#include "document/model_values.h"
#include "foundation/text/printf_text.h"
#include "foundation/text/text_encoding.h"
#include "model/scale_wedge_settings.h"
#include "model/text_match.h"
#include "platform/atomic_file.h"

namespace {

using SectionReader = bool (CModelFile::*)();

// A line that ends a file on purpose, whatever follows it.
constexpr const char* kFileEndLine = "end of file";

// Every section of the file in writing order. A section header also ends the
// section before it, should that one lack its end line.
enum ESection : std::size_t
{
    // The values index kSectionNames, the reader table in ReadSections and the read flags, so a
    // section added or moved here must be added or moved in all of them.
    kProjectSettings,
    kStresses,
    kMaterials,
    kJoints,
    kJointCombinations,
    kScaleWedgeInfo,
    kOptimizationSettings,
    kSeismicForces,
    kBoltProperties,
    kForceDiagrams,
    kShotcreteProperties,
    kShotcreteLayers,
    kTractions,
    kBoltPatterns,
    kSpotBolts,
    kEndBoltPattern,
    kEndShotcrete,
    kEndPressure,
    kGeometry,
};

// The size is fixed at 19: with a name too few the last entry would be a null pointer, from which
// SectionNameList would then build a string.
constexpr std::array<const char*, 19> kSectionNames{
    "project settings",
    "stresses",
    "start materials",
    "start joints",
    "start joint combinations",
    "start scale wedge info",
    "start optimization settings",
    "seismic forces",
    "start bolt properties",
    "start user bfd",
    "start shotcrete properties",
    "start installed shotcrete",
    "start installed tractions",
    "start installed bolt patterns",
    "start installed spot bolts",
    "bolt pattern at ends",
    "installed shotcrete at ends",
    "installed pressure at ends",
    "geometry",
};

std::vector<std::string> SectionNameList()
{
    return {kSectionNames.begin(), kSectionNames.end()};
}

// A section as a message names it: "installed bolt patterns", not its
// header "start installed bolt patterns".
std::string SectionTitle(std::size_t section)
{
    // "start " is six characters long, hence substr(6); a header without it, such as "geometry",
    // is returned as it is.
    const std::string_view header = kSectionNames[section];
    return std::string(header.starts_with("start ") ? header.substr(6) : header);
}

// One limit for all CModelFile objects, used by both reading and writing. SetMaxFileSize returns
// the previous value so that a caller can put it back.
std::uintmax_t g_max_file_size = CModelFile::kMaxFileSize;

std::string QuotedList(const std::vector<std::string>& names)
{
    std::string text;
    // Three names a, b and c give "a", "b" and "c"; with two names the second is already the last,
    // so it gets the "and" and no comma appears.
    for (std::size_t i = 0; i < names.size(); ++i)
        text += (i == 0 ? "\"" : i + 1 == names.size() ? " and \"" : ", \"") + names[i] + "\"";
    return text;
}

}  // namespace

// -- Writing

std::string CModelFile::WriteText(const std::string& version) const
{
    CModelTextWriter out;
    WriteSections(out, version);
    return out.Text();
}

std::size_t CModelFile::MeasureText(const std::string& version) const
{
    // Goes through the same WriteSections as WriteText, so a change to the format reaches the
    // measured size without further work here.
    CModelTextWriter out(CModelTextWriter::EMode::CountOnly);
    WriteSections(out, version);
    return out.Size();
}

void CModelFile::WriteSections(CModelTextWriter& out, const std::string& version) const
{
    // The header and the version must stay the first two lines, since ReadHeader looks for them
    // nowhere else. The sections follow in the order of ESection, on which CheckForMissingSections
    // relies to tell what a cut file has lost.
    out.Line(kHeaderLine);
    out.Value(2, "version", version);
    WriteProjectSettings(out);
    WriteStresses(out);
    WriteMaterials(out);
    WriteJoints(out);
    WriteJointCombinations(out);
    WriteScaleWedgeInfo(out);
    WriteOptimizationSettings(out);
    WriteSeismicForces(out);
    WriteBoltProperties(out);
    WriteForceDiagrams(out);
    WriteShotcreteProperties(out);
    WriteShotcreteLayers(out);
    WriteTractions(out);
    WriteBoltPatterns(out);
    WriteSpotBolts(out);
    WriteEndBoltPattern(out);
    WriteEndShotcrete(out);
    WriteEndPressure(out);
    WriteGeometry(out);
}

bool CModelFile::Write(const std::filesystem::path& path, const std::string& version)
{
    m_error.clear();
    return WriteModelText(path, WriteText(version), m_error);
}

bool CModelFile::WriteModelText(const std::filesystem::path& path, std::string_view text, std::string& error)
{
    // The size is checked before the path is touched, so a refused save leaves an earlier file in
    // place. Without the check a model could be saved that Read would then refuse.
    if (text.size() > GetMaxFileSize()) {
        error = "The model was not saved to " + EscapeControlCharacters(path.string()) + ": its file " +
                DescribeOversize(text.size()) + ".";
        return false;
    }
    std::string reason;
    if (teskra::platform::WriteFileAtomically(path, text, &reason))
        return true;
    error = std::string(kMessageCannotWrite) + "\n" + reason;
    return false;
}

std::string CModelFile::DescribeOversize(std::uintmax_t size)
{
    return "would be " + DescribeFileSize(size) + ", more than a Teskra model file may hold (" +
           DescribeFileSize(GetMaxFileSize()) + ")";
}

std::string CModelFile::DescribeFileSize(std::uintmax_t bytes)
{
    // 1u << 20 is 1048576, so 1572864 bytes are shown as "1572864 bytes (1.5 MiB)".
    return FormatText("%ju bytes (%.1f MiB)", bytes, static_cast<double>(bytes) / (1u << 20));
}

std::uintmax_t CModelFile::GetMaxFileSize() { return g_max_file_size; }

std::uintmax_t CModelFile::SetMaxFileSize(std::uintmax_t size) { return std::exchange(g_max_file_size, size); }

// -- Reading

bool CModelFile::Read(const std::filesystem::path& path)
{
    // A file far too large is refused before it is read into memory.
    std::error_code error;
    // A failure to get the size is not reported here: the read below is tried all the same, and
    // its status decides.
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > GetMaxFileSize())
        return RefuseTooLarge(path, size);
    // One byte past the cap tells a file that grew since its size was taken.
    const teskra::platform::FileRead file = teskra::platform::ReadFileStart(path, GetMaxFileSize() + 1);
    if (file.status != teskra::platform::FileRead::Status::Ok) {
        m_error = kMessageCannotRead;
        return false;
    }
    if (file.content.size() > GetMaxFileSize())
        return RefuseTooLarge(path, file.content.size());
    return ReadText(file.content);
}

bool CModelFile::RefuseTooLarge(const std::filesystem::path& path, std::uintmax_t size)
{
    m_error = "The file " + EscapeControlCharacters(path.string()) + " is too large to be a Teskra model file: it is " +
              DescribeFileSize(size) + ", and a model file holds at most " + DescribeFileSize(GetMaxFileSize()) + ".";
    return false;
}

bool CModelFile::ReadText(std::string_view text)
{
    // The message for damage is set in advance, so a step that returns false without a message of
    // its own still leaves one. It is cleared only after a complete read.
    m_error = kMessageDamaged;
    m_repairs.Clear();
    m_ends_early = false;
    m_cut_section.clear();
    m_missing_sections.clear();
    m_blocks_read = {};
    if (text.size() > GetMaxFileSize()) {
        m_error = kMessageTooLarge;
        return false;
    }
    m_reader = CModelTextReader(text);
    m_reader.SetSectionNames(SectionNameList());
    if (!ReadHeader())
        return false;
    // This must come before the sections are read, because it overwrites values; run later, it
    // would replace what the file holds with defaults.
    StartFromUnitDefaults();
    m_reader.SetPassedOverLog(&m_repairs);
    const bool complete = ReadSections();
    m_reader.SetPassedOverLog(nullptr);
    // Both steps also run when a section reader gave up, so the records read up to that point are
    // put in order even though the result is false.
    RepairContent();
    PostLoadFixup();
    if (complete)
        m_error.clear();
    return complete;
}

bool CModelFile::ReadHeader()
{
    const auto first = m_reader.NextLine();
    if (!first || !EqualsIgnoringCase(*first, kHeaderLine)) {
        m_error = kMessageNotModelFile;
        return false;
    }
    const auto second = m_reader.NextLine();
    // A line without a version falls back to -1.0 and fails the test like a version below 3. Here
    // m_error keeps the damage message, since the first line did show a model file.
    return second && ReadModelDouble(*second, "version", -1.0) >= 3.0;
}

// Looks ahead for the units with a copy of the reader, so m_reader stays just behind the header.
// The values a file lacks then have defaults that suit its own units.
void CModelFile::StartFromUnitDefaults()
{
    // The last units line of the last project settings section is the one
    // the reader ends up with.
    CModelTextReader scan = m_reader;
    const std::vector<std::string> names = SectionNameList();
    std::optional<std::string> key;
    std::string line;
    for (int section; (section = scan.FindSection(names, line, kFileEndLine, false)) >= 0;) {
        if (section != kProjectSettings)
            continue;
        // Each units line replaces the key before it. When this search finds no more, the outer
        // one goes on from there and may meet another project settings section.
        while (scan.FindSection({"units"}, line, "") >= 0)
            key = GetModelValueText(line, "units");
    }
    // A file that names no units keeps the records' own defaults.
    if (!key || key->empty())
        return;
    CProjectSettings& project = m_content.project_settings;
    // The key is turned into a unit system first, and the type is read back from the settings, so
    // the reset uses the system the settings really took.
    project.SetUnitSystemFromKey(*key, false);
    ResetUnitDependentValues(m_content, project.GetUnitSystem().GetType());
}

bool CModelFile::ReadSections()
{
    // The position in this table is the ESection value. Its size comes from kSectionNames, but the
    // order has to be kept by hand.
    static constexpr std::array<SectionReader, kSectionNames.size()> kReaders{
        &CModelFile::ReadProjectSettings,
        &CModelFile::ReadStresses,
        &CModelFile::ReadMaterials,
        &CModelFile::ReadJoints,
        &CModelFile::ReadJointCombinations,
        &CModelFile::ReadScaleWedgeInfo,
        &CModelFile::ReadOptimizationSettings,
        &CModelFile::ReadSeismicForces,
        &CModelFile::ReadBoltProperties,
        &CModelFile::ReadForceDiagrams,
        &CModelFile::ReadShotcreteProperties,
        &CModelFile::ReadShotcreteLayers,
        &CModelFile::ReadTractions,
        &CModelFile::ReadBoltPatterns,
        &CModelFile::ReadSpotBolts,
        &CModelFile::ReadEndBoltPattern,
        &CModelFile::ReadEndShotcrete,
        &CModelFile::ReadEndPressure,
        &CModelFile::ReadGeometry,
    };
    const std::vector<std::string> names = SectionNameList();
    // Records which sections were met; the flags matter only when the text ran out without an "end
    // of file" line.
    std::vector<bool> read(names.size(), false);
    std::string line;
    for (;;) {
        // The search covers all the names each time, so sections may come in a different order or
        // be absent, and a repeated one is read again. A negative result means the end line or the
        // end of the text.
        const int section = m_reader.FindSection(names, line, kFileEndLine, false);
        if (section < 0)
            break;
        read[static_cast<std::size_t>(section)] = true;
        const SectionReader reader = kReaders[static_cast<std::size_t>(section)];
        m_reader.SetSectionTitle(SectionTitle(static_cast<std::size_t>(section)));
        // The result is held back until the title is cleared, so a reader that fails leaves no
        // section title behind in m_reader.
        const bool readOn = (this->*reader)();
        m_reader.SetSectionTitle({});
        if (!readOn)
            return false;
    }
    // A line "end of file" ends a file on purpose.
    if (m_reader.GetLastStop() == CModelTextReader::EStop::EndOfText)
        CheckForMissingSections(read);
    return true;
}

bool CModelFile::PassOverSection()
{
    m_reader.PassOverSection(kFileEndLine);
    // Returning true tells ReadSections to go on with the next section.
    return true;
}

bool CModelFile::IsSectionExpected(std::size_t section) const
{
    // A section that belongs to a linked object is expected only when that object was supplied;
    // otherwise its absence would be taken for a cut file. The sections of the value records fall
    // under default and are always expected.
    switch (section) {
    case kScaleWedgeInfo:
        return m_links.scale_wedge_settings && m_links.scale_wedge_settings->GetSize() > 0;
    case kShotcreteLayers:
        return m_links.shotcrete_layers != nullptr;
    case kTractions:
        return m_links.support_pressures != nullptr;
    case kBoltPatterns:
        return m_links.bolt_patterns && m_links.opening_section;
    case kSpotBolts:  // written only when there are some
        return false;
    case kEndBoltPattern:
        return m_links.end_bolt_pattern != nullptr;
    case kEndShotcrete:
        return m_links.end_shotcrete != nullptr;
    case kEndPressure:
        return m_links.end_support_pressure != nullptr;
    case kGeometry:
        return m_links.opening_section != nullptr;
    default:
        return true;
    }
}

void CModelFile::CheckForMissingSections(const std::vector<bool>& read)
{
    // first ends up one past the last section that was read. If materials (2) is the last, first
    // is 3: the joints and what follows can be reported, while absent stresses (1) are not,
    // because the text went on beyond them. With nothing read it stays 0.
    std::size_t first = 0;
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (read[i])
            first = i + 1;
    }
    for (std::size_t i = first; i < read.size(); ++i) {
        if (IsSectionExpected(i))
            m_missing_sections.push_back(SectionTitle(i));
    }
    // The flag is only ever raised here, so a mark set earlier by MarkEndsEarly survives when no
    // section is missing.
    if (!m_missing_sections.empty())
        m_ends_early = true;
}

void CModelFile::MarkEndsEarly(std::string_view section)
{
    m_ends_early = true;
    m_cut_section = section;
}

std::string CModelFile::GetEndsEarlyMessage() const
{
    // An empty text stands for a file that did not end early; GetReadWarning depends on this.
    if (!m_ends_early)
        return {};
    std::string text = FormatText("The file ends early, after line %zu", m_reader.GetLineCount());
    if (!m_cut_section.empty())
        text += ", inside the section \"" + m_cut_section + "\"";
    text += ".";
    if (m_missing_sections.size() == 1)
        text += " The section " + QuotedList(m_missing_sections) + " is missing.";
    else if (!m_missing_sections.empty())
        text += " The sections " + QuotedList(m_missing_sections) + " are missing.";
    return text + "\nWhat the file holds was read; every value it lacks keeps its default.";
}

std::string CModelFile::GetReadWarning() const
{
    const std::string ends_early = GetEndsEarlyMessage();
    const std::string repairs = GetWarningMessage();
    // At least one of the two is empty here, so joining them gives the other one alone, without
    // the blank line used between two messages.
    if (ends_early.empty() || repairs.empty())
        return ends_early + repairs;
    return ends_early + "\n\n" + repairs;
}

int CModelFile::ReadCount(std::string_view section, std::string_view key, int current, bool positional)
{
    const auto line = m_reader.NextLine();
    // The count stays at current when there is no line left or the line lacks the key; the checks
    // below apply to it in either case.
    int count = current;
    if (line && GetModelValueText(*line, key).empty())
        m_repairs.Add(FormatText("line %zu: the line after the header of %s holds no \"%s\"; the count is taken as %d",
                                 m_reader.GetLineNumber(), std::string(section).c_str(), std::string(key).c_str(),
                                 current));
    else if (line)
        count = Fields().Int(*line, key, current);
    // Int is called without a range and lets negative numbers through, so they are stopped here
    // before a caller can loop or allocate by them.
    if (count < 0) {
        m_repairs.Add(FormatText("%s: the count %d was read as 0", std::string(section).c_str(), count));
        return 0;
    }
    // An item takes at least one line, so the lines left are an upper bound: 1000000 items
    // announced with 12 lines to go become 12. The cap at INT_MAX keeps the conversion to int from
    // overflowing.
    const auto room = static_cast<int>(std::min<std::size_t>(m_reader.GetRemainingLines(), INT_MAX));
    if (count > room) {
        m_repairs.Add(FormatText("%s: %d items announced but only %d lines follow", std::string(section).c_str(),
                                 count, room));
        // The items of a positional section follow their count line by
        // line, so the text ended before them.
        if (positional)
            MarkEndsEarly(section);
        count = room;
    }
    return count;
}

void CModelFile::CheckSectionEnd(std::string_view section)
{
    // Only the reader's latest stop is known, so this has to be called right after the search that
    // ended the section. Reaching the end of the text marks the file as cut; a stop for another
    // reason, such as the next header, is only logged as a missing end line.
    if (m_reader.GetLastStop() == CModelTextReader::EStop::Terminator)
        return;
    if (m_reader.GetLastStop() == CModelTextReader::EStop::EndOfText)
        MarkEndsEarly(section);
    m_repairs.Add(FormatText("%s: the section has no end line (the file may be cut short); what it held was read",
                             std::string(section).c_str()));
}
