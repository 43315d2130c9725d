// A second process for the registry store's tests. Uses the store of
// $TESKRA_CONFIG_DIR:
//   set <key> <name> <text>          creates the key, writes one string value
//   get <key> <name>                 prints the string value (exit 1 when missing)
//   set-many <key> <prefix> <count>  writes <prefix>0 .. <prefix><count-1>, one change each
//   rewrite-forever <key> <count>    rewrites <count> values "v<i>" = generation number
//                                    in one batch, over and over; prints "written" once

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/config_folder.h"
#include "platform/file_registry_store.h"

using namespace teskra::platform;

namespace {

constexpr Hive kHive = Hive::CurrentUser;

int Set(RegistryStore& store, const char* key, const char* name, const char* text) {
  RegistryBatch batch(kHive);
  batch.CreateKey(key).SetValue(key, name, RegistryValue::String(text));
  return store.Apply(batch) == RegistryStatus::Ok ? 0 : 1;
}

int Get(const RegistryStore& store, const char* key, const char* name) {
  const auto value = store.ReadValue(kHive, key, name);
  if (!value) return 1;
  std::printf("%s\n", value->Text().c_str());
  return 0;
}

int SetMany(RegistryStore& store, const char* key, const std::string& prefix, int count) {
  if (store.CreateKey(kHive, key) != RegistryStatus::Ok) return 1;
  for (int i = 0; i < count; ++i) {
    const std::string name = prefix + std::to_string(i);
    if (store.SetValue(kHive, key, name, RegistryValue::String(name)) != RegistryStatus::Ok) return 1;
  }
  return 0;
}

int RewriteForever(RegistryStore& store, const char* key, int count) {
  for (long generation = 1;; ++generation) {
    RegistryBatch batch(kHive);
    batch.CreateKey(key);
    const std::string text = std::to_string(generation) + std::string(200, '.');
    for (int i = 0; i < count; ++i) batch.SetValue(key, "v" + std::to_string(i), RegistryValue::String(text));
    if (store.Apply(batch) != RegistryStatus::Ok) return 1;
    if (generation == 1) {
      std::printf("written\n");
      std::fflush(stdout);
    }
  }
}

}  // namespace

int main(int argc, char** argv) {
  FileRegistryStore store(ConfigFolder(), [](const std::string& message) {
    std::fprintf(stderr, "%s\n", message.c_str());
  });
  const std::string command = argc > 1 ? argv[1] : "";
  if (command == "set" && argc == 5) return Set(store, argv[2], argv[3], argv[4]);
  if (command == "get" && argc == 4) return Get(store, argv[2], argv[3]);
  if (command == "set-many" && argc == 5) return SetMany(store, argv[2], argv[3], std::atoi(argv[4]));
  if (command == "rewrite-forever" && argc == 4) return RewriteForever(store, argv[2], std::atoi(argv[3]));
  std::fprintf(stderr, "registry_store_child: unknown command\n");
  return 2;
}
