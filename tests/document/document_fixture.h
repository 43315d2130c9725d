#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "document/headless_document_host.h"
#include "document/registry_paths.h"
#include "document/teskra_doc.h"
#include "document/undo_files.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/clock.h"
#include "platform/memory_registry_store.h"
#include "platform/recording_prompts.h"

inline std::filesystem::path ExampleModel(const char* name)
{
    return std::filesystem::path(TESKRA_SOURCE_DIR) / "examples" / name;
}

inline std::string FileText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void WriteText(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// The document saved to `path` as File > Save saves it and opened into
// `reopened` as File > Open opens it, which must show no message: a warning
// of the reader would say that it refused or changed a value the program
// wrote. False when the save or the open fails.
inline bool SaveAndReopenInto(CTeskraDoc& document, const std::filesystem::path& path, CTeskraDoc& reopened,
                              const teskra::platform::RecordingPrompts& prompts)
{
    if (!document.OnSaveDocument(path)) {
        ADD_FAILURE() << "the model was not saved to " << path;
        return false;
    }
    const std::size_t shown = prompts.MessageTexts().size();
    if (!reopened.OnOpenDocument(path)) {
        ADD_FAILURE() << "the saved model did not open again";
        return false;
    }
    const std::vector<std::string> messages = prompts.MessageTexts();
    EXPECT_EQ(std::vector<std::string>(messages.begin() + static_cast<std::ptrdiff_t>(shown), messages.end()),
              std::vector<std::string>{});
    EXPECT_FALSE(reopened.GetReadEndedEarly());
    return true;
}

// What every document test needs around it: a registry in memory, a folder
// of its own for saved models and for the undo snapshots (set up as the main
// frame sets up the program's), a clock that stands still and a host without
// windows.
class DocumentTest : public testing::Test
{
protected:
    static constexpr const char* kSnapshotFolder = "StravikTempTeskra3";
    static constexpr const char* kPreferencesKey = "Software\\Stravik\\Teskra 3.0\\Preferences";

    void SetUp() override
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "teskra-doc-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        SetUpUndoFiles();
    }
    void SetUpUndoFiles()
    {
        SetUndoTempFolder(kSnapshotFolder, kPreferencesKey);
        SetRecoveryRegistryKey(std::string(kAppRegistryKey) + "\\");
        SetUndoFileExtensions({"tkx"});
        SetUndoBaseFolder(folder);
        SetUndoClock(&clock);
    }
    // The run ends as a kill ends it: the lock of its snapshot folder goes,
    // its snapshots and recovery entries stay; then the next run starts.
    void EndRunAsIfKilled()
    {
        ResetUndoFileSettings();
        SetUpUndoFiles();
    }
    void TearDown() override
    {
        ResetUndoFileSettings();
        std::error_code error;
        std::filesystem::remove_all(folder, error);
    }

    // The folder that every program shares; each keeps its snapshots in a
    // folder of its own inside.
    std::filesystem::path SnapshotFolder() const { return folder / kSnapshotFolder; }
    // A copy of an example in the folder, named `name`, with one of its lines
    // (given with its line end) replaced, as a damaged file would hold it.
    std::filesystem::path WriteExampleWithLine(const char* example, const std::string& line,
                                               const std::string& replacement, const char* name) const
    {
        std::string text = FileText(ExampleModel(example));
        const std::size_t at = text.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        if (at != std::string::npos)
            text.replace(at, line.size(), replacement);
        WriteText(folder / name, text);
        return folder / name;
    }
    // The model files in the snapshot folders.
    int CountSnapshotFiles() const
    {
        int count = 0;
        std::error_code error;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(SnapshotFolder(), error))
            count += entry.path().extension() == ".tkx" ? 1 : 0;
        return count;
    }

    // The document saved into the folder and opened again as a second
    // document (SaveAndReopenInto); null when either fails.
    std::unique_ptr<CTeskraDoc> SaveAndReopen(CTeskraDoc& document, const char* name = "saved.tkx")
    {
        auto reopened = std::make_unique<CTeskraDoc>(host);
        if (!SaveAndReopenInto(document, folder / name, *reopened, host.prompts))
            return nullptr;
        return reopened;
    }

    teskra::platform::MemoryRegistryStore store;
    CRegistryStoreScope scope{&store};
    teskra::platform::ManualClock clock{teskra::platform::FromFields({2026, 12, 14, 10, 20, 30, 400}).value()};
    CHeadlessDocumentHost host;
    std::filesystem::path folder;
};
