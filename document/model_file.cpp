#include "document/model_file.h"

#include <array>
#include <climits>

#include "document/model_text_writer.h"
#include "document/model_values.h"
#include "foundation/text/printf_text.h"
#include "model/text_match.h"
#include "platform/atomic_file.h"

namespace {

using SectionReader = bool (CModelFile::*)();

// Every section of the file in writing order. A section header also ends the
// section before it, should that one lack its end line.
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

}  // namespace

// -- Writing

std::string CModelFile::WriteText(const std::string& version) const
{
    CModelTextWriter out;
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
    return out.Text();
}

bool CModelFile::Write(const std::filesystem::path& path, const std::string& version)
{
    m_error.clear();
    std::string reason;
    if (teskra::platform::WriteFileAtomically(path, WriteText(version), &reason))
        return true;
    m_error = std::string(kMessageCannotWrite) + "\n" + reason;
    return false;
}

// -- Reading

bool CModelFile::Read(const std::filesystem::path& path)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (!error && size > kMaxFileSize) {
        m_error = kMessageTooLarge;
        return false;
    }
    const teskra::platform::FileRead file = teskra::platform::ReadWholeFile(path);
    if (file.status != teskra::platform::FileRead::Status::Ok) {
        m_error = kMessageCannotRead;
        return false;
    }
    return ReadText(file.content);
}

bool CModelFile::ReadText(std::string_view text)
{
    m_error = kMessageDamaged;
    m_repairs.Clear();
    if (text.size() > kMaxFileSize) {
        m_error = kMessageTooLarge;
        return false;
    }
    m_reader = CModelTextReader(text);
    m_reader.SetSectionNames(SectionNameList());
    if (!ReadHeader())
        return false;
    const bool complete = ReadSections();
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
    return second && ReadModelDouble(*second, "version", -1.0) >= 3.0;
}

bool CModelFile::ReadSections()
{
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
    std::string line;
    for (;;) {
        const int section = m_reader.FindSection(names, line, "end of file", false);
        if (section < 0)
            return true;
        const SectionReader reader = kReaders[static_cast<std::size_t>(section)];
        if (!(this->*reader)())
            return false;
    }
}

int CModelFile::ReadCount(std::string_view section, std::string_view key, int current)
{
    const auto line = m_reader.NextLine();
    int count = line ? ReadModelInt(*line, key, current) : current;
    if (count < 0) {
        m_repairs.Add(FormatText("%s: the count %d was read as 0", std::string(section).c_str(), count));
        return 0;
    }
    const auto room = static_cast<int>(std::min<std::size_t>(m_reader.GetRemainingLines(), INT_MAX));
    if (count > room) {
        m_repairs.Add(FormatText("%s: %d items announced but only %d lines follow", std::string(section).c_str(),
                                 count, room));
        count = room;
    }
    return count;
}

void CModelFile::CheckSectionEnd(std::string_view section)
{
    if (m_reader.GetLastStop() == CModelTextReader::EStop::Terminator)
        return;
    m_repairs.Add(FormatText("%s: the section has no end line (the file may be cut short); what it held was read",
                             std::string(section).c_str()));
}
