#include <gtest/gtest.h>

#include "app/prompt_commands.h"
#include "document/registry_paths.h"
#include "foundation/registry/registry_key.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/memory_registry_store.h"
#include "platform/recording_prompts.h"

namespace {

int StoredDeveloperMenu() {
  CRegistryKey key;
  if (!key.OpenKey(std::string(kAppRegistryKey) + "\\Developer", false, KEY_READ)) return -1;
  return key.ReadBool("DeveloperMenu", -1);
}

// "developer" switches the developer menu of the next start each time it is
// typed, starting from off when nothing was stored, and says so.
TEST(PromptCommands, DeveloperSwitchesTheStoredMenuFlag) {
  teskra::platform::MemoryRegistryStore store;
  CRegistryStoreScope scope(&store);
  teskra::platform::RecordingPrompts prompts;
  EXPECT_TRUE(RunPromptCommand(nullptr, "developer", prompts));
  EXPECT_EQ(StoredDeveloperMenu(), 1);
  EXPECT_TRUE(RunPromptCommand(nullptr, "DEVELOPER", prompts));
  EXPECT_EQ(StoredDeveloperMenu(), 0);
  EXPECT_EQ(prompts.MessageTexts(), (std::vector<std::string>{kDeveloperMenuMessage, kDeveloperMenuMessage}));
}

// Only the whole word in any letter case is a command; anything else, and
// "coordinates" without a document, goes on to the view.
TEST(PromptCommands, OnlyWholeWordsAreCommands) {
  struct Row {
    const char* text;
    bool handled;
  };
  const Row rows[] = {
      {"Commands", true},     {"COMMANDS", true},        {"compare", true},  {"Commands ", false},
      {" commands", false},   {"command", false},        {"", false},        {"coordinates", false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    teskra::platform::RecordingPrompts prompts;
    EXPECT_EQ(RunPromptCommand(nullptr, row.text, prompts), row.handled);
    EXPECT_EQ(prompts.MessageTexts().size(), row.handled ? 1u : 0u);
  }
}

}  // namespace
