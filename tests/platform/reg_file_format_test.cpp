/*
 * Checks the text form of a registry tree in both directions. SampleTree builds a tree through a
 * batch, WriteRegFile turns it into text, and ParseRegFile gives back a tree along with the first
 * problem met, if there is one. Exact output, a round trip with awkward values, a hand-made file
 * and damaged files are each tried. Damage does not throw away what was read before it: the tree
 * keeps the entries above the damaged line.
 */
#include "platform/reg_file_format.h"

#include <gtest/gtest.h>

namespace teskra::platform {
namespace {

constexpr const char* kApp = "Software\\Stravik\\Teskra 3.0";

RegistryTree SampleTree() {
  RegistryTree tree;
  RegistryBatch batch(Hive::CurrentUser);
  // Creating the deepest key also creates the keys above it, so the values can be set on kApp
  // without a CreateKey of its own.
  batch.CreateKey(std::string(kApp) + "\\Defaults")
      .SetValue(kApp, "Title", RegistryValue::String("Say \"hi\" to C:\\temp"))
      .SetValue(kApp, "count", RegistryValue::Dword(42))
      .SetValue(kApp, "m_bytes", RegistryValue::Binary({0x00, 0x01, 0xFE}))
      .SetValue(kApp, "Path", RegistryValue::ExpandString("%H%"))
      .SetValue(kApp, "notes", RegistryValue::String("a\nb"))
      .SetValue(kApp, "", RegistryValue::String("default"));
  // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns a tree.
  EXPECT_EQ(tree.ApplyAll(batch.changes()), RegistryStatus::Ok);
  return tree;
}

TEST(RegFileFormat, WritesTheRegistryEditorsTextForm) {
  // 42 is written as eight hex digits, 0000002a. The expandable string becomes hex(2) with its
  // bytes and a closing 00. A line break cannot stand inside a quoted line, so "a\nb" becomes
  // hex(1):61,0a,62,00. The value with the empty name is written as @.
  EXPECT_EQ(WriteRegFile(SampleTree(), Hive::CurrentUser),
            "REGEDIT4\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Stravik]\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Stravik\\Teskra 3.0]\n"
            "\"Title\"=\"Say \\\"hi\\\" to C:\\\\temp\"\n"
            "\"count\"=dword:0000002a\n"
            "\"m_bytes\"=hex:00,01,fe\n"
            "\"Path\"=hex(2):25,48,25,00\n"
            "\"notes\"=hex(1):61,0a,62,00\n"
            "@=\"default\"\n"
            "\n"
            "[HKEY_CURRENT_USER\\Software\\Stravik\\Teskra 3.0\\Defaults]\n"
            "\n");
}

TEST(RegFileFormat, WhatIsWrittenReadsBackTheSame) {
  RegistryTree tree = SampleTree();
  RegistryBatch more(Hive::CurrentUser);
  // The empty key is the root of the hive. The values below it need hex forms: one far longer than
  // a line, one of a type without a name here, and a Dword with one byte instead of four.
  more.SetValue("", "root value", RegistryValue::Dword(1))
      .SetValue(kApp, "long", RegistryValue::Binary(std::vector<std::uint8_t>(1000, 0x5A)))
      .SetValue(kApp, "odd type", RegistryValue{static_cast<RegistryValueType>(0xb), {1, 2, 3, 4, 5, 6, 7, 8}})
      .SetValue(kApp, "short dword", RegistryValue{RegistryValueType::Dword, {1}})
      .CreateKey("Software\\[brackets]\\x]y");
  ASSERT_EQ(tree.ApplyAll(more.changes()), RegistryStatus::Ok);
  // The batch was made for CurrentUser, yet the tree is written and read as LocalMachine: the hive
  // only supplies the name at the front of the key lines.
  const std::string text = WriteRegFile(tree, Hive::LocalMachine);
  for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
    end = text.find('\n', start);
    EXPECT_LE(text.substr(start, end - start).size(), 80u) << "long hex data must wrap";
  }
  const RegFileContent read = ParseRegFile(text, Hive::LocalMachine);
  EXPECT_FALSE(read.problem.has_value()) << read.problem->reason;
  EXPECT_EQ(read.tree, tree);
}

TEST(RegFileFormat, ReadsHandMadeFiles) {
  // Covers what people and other editors produce: a byte order mark, CRLF ends, comments, a hive
  // name in small letters, spaces around the equals sign and a hex value continued after a
  // backslash. A minus after the equals sign deletes a value, and one before the hive name deletes
  // a key.
  const std::string text =
      "\xEF\xBB\xBFREGEDIT4\r\n"
      "; a comment\r\n"
      "[hkey_current_user\\A]\r\n"
      "\"x\" = \"1\"\r\n"
      "\"gone\"=\"soon\"\r\n"
      "\"gone\"=-\r\n"
      "\"bytes\"=hex:01, 02,\\\r\n"
      "    03\r\n"
      "[HKEY_CURRENT_USER\\B\\C]\r\n"
      "[-HKEY_CURRENT_USER\\B]\r\n";
  const RegFileContent read = ParseRegFile(text, Hive::CurrentUser);
  ASSERT_FALSE(read.problem.has_value()) << read.problem->reason;
  EXPECT_EQ(read.tree.ListValues("A"),
            (std::vector<NamedRegistryValue>{{"x", RegistryValue::String("1")},
                                             {"bytes", RegistryValue::Binary({1, 2, 3})}}));
  // The deletion takes B away although it was made only as the parent of C.
  EXPECT_EQ(read.tree.FindKey("B"), nullptr);
  // An empty text is an empty registry, whereas a text with content but no header is damaged.
  EXPECT_EQ(ParseRegFile("", Hive::CurrentUser).problem, std::nullopt);
}

struct DamagedCase {
  const char* name;
  const char* text;
  // Counted from 1 within text, without the header lines. A hex value cut off after its backslash
  // is reported at the line where it starts.
  std::size_t line;
};

// Each file holds value "kept" in key A before the damage and "lost" after it.
TEST(RegFileFormat, ADamagedFileIsReadUpToTheDamage) {
  const DamagedCase cases[] = {
      {"unclosed key", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n[HKEY_CURRENT_USER\\B\n\"lost\"=\"2\"\n", 3},
      {"unclosed string", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n\"lost\"=\"2\n", 3},
      {"bad escape", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n\"lost\"=\"\\n\"\n", 3},
      {"bad dword", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n\"lost\"=dword:123456789\n", 3},
      {"bad byte", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n\"lost\"=hex:01,zz\n", 3},
      {"cut in hex", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n\"lost\"=hex:01,\\\n", 3},
      {"other hive", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n[HKEY_LOCAL_MACHINE\\A]\n\"lost\"=\"2\"\n", 3},
      {"no equals", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n\"lost\" \"2\"\n", 3},
      {"unknown form", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n\"lost\"=qword:1\n", 3},
      {"cut mid-line", "[HKEY_CURRENT_USER\\A]\n\"kept\"=\"1\"\n\"lo", 3},
  };
  for (const auto& row : cases) {
    SCOPED_TRACE(row.name);
    const RegFileContent read = ParseRegFile(std::string("REGEDIT4\n\n") + row.text, Hive::CurrentUser);
    ASSERT_TRUE(read.problem.has_value());
    EXPECT_EQ(read.problem->line, row.line + 2);
    EXPECT_FALSE(read.problem->reason.empty());
    EXPECT_EQ(read.tree.ReadValue("A", "kept"), RegistryValue::String("1"));
    EXPECT_EQ(read.tree.ReadValue("A", "lost"), std::nullopt);
  }
}

TEST(RegFileFormat, AFileWithoutTheHeaderIsDamagedFromItsFirstLine) {
  const RegFileContent read = ParseRegFile("[HKEY_CURRENT_USER\\A]\n", Hive::CurrentUser);
  ASSERT_TRUE(read.problem.has_value());
  // Without the header nothing is taken, not even a well-formed key line.
  EXPECT_EQ(read.problem->line, 1u);
  EXPECT_EQ(read.tree.FindKey("A"), nullptr);
}

}  // namespace
}  // namespace teskra::platform
