#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/fonts/log_font.h"
#include "foundation/registry/ole_date_time.h"
#include "foundation/registry/registry_root.h"
#include "platform/colour_ref.h"
#include "platform/registry_batch.h"

namespace teskra::platform {
class RegistryStore;
struct RegistryValue;
} // namespace teskra::platform

// The one way the program reads and writes its registry. Made on the stack
// for one job: choose a root, a key and a direction, then exchange named
// values with fields of the caller. Every read falls back to the caller's
// default, so a missing key or value never fails a load.
//
// Fixed-width values are stored as REG_BINARY little-endian bytes (4 for
// flags, ints and colours, 8 for doubles, 12 for a date, 60 for a font);
// a stored value of any other size reads as the default. Strings are REG_SZ
// of at most 254 bytes.
class CRegistryKey {
public:
    // Works on the program's store (GetRegistryStore).
    CRegistryKey();
    // Works on the given store, which must outlive the key.
    explicit CRegistryKey(teskra::platform::RegistryStore* store);

    // Back to HKEY_CURRENT_USER with no key path.
    void Reset();
    // Only the four predefined roots are accepted; anything else keeps the old root.
    bool SetRootKey(HKEY root);
    HKEY GetRootKey() const { return m_root; }
    void SetStoring(bool storing) { m_storing = storing; }
    bool IsStoring() const { return m_storing; }
    const std::string& GetKeyPath() const { return m_keyPath; }

    // -- Grouped writes
    // Collects the value writes that follow until CommitWrites, so that a
    // whole settings record reaches the store as one atomic change: all of
    // it or, when the store refuses, none of it. Writes report true while
    // collected; CommitWrites reports the outcome.
    void BeginWrites();
    bool CommitWrites();

    // -- Keys
    // An empty path makes the root the current key. With create, a missing
    // key is made; without, it must exist. On failure the key path stays.
    bool OpenKey(const std::string& path, bool create, REGSAM access = KEY_ALL_ACCESS);
    bool CreateKey(const std::string& path);
    bool KeyExists(const std::string& path, std::optional<HKEY> root = std::nullopt) const;
    bool ValueExists(const std::string& name) const;
    // The type code of the value, 0 when the key or the value is missing.
    int GetValueType(const std::string& name) const;
    bool DeleteValue(const std::string& name);
    // True when the parent does not exist; the sub key must have no sub keys.
    bool DeleteSubKey(const std::string& parentPath, const std::string& subKeyName);
    // The REG_SZ values of the current key in their order; other types are skipped.
    bool EnumStringValues(std::vector<std::string>& names, std::vector<std::string>& texts) const;
    // Deletes every REG_SZ value of the current key, all or none.
    bool DeleteAllStringValues();
    // Replaces every REG_SZ value of the current key by the given ones, in
    // their order, as one change. Nothing changes, and the result is false,
    // when a name repeats (names compare without regard to case), a name
    // cannot be stored or a text is longer than 254 bytes.
    bool ReplaceStringValues(const std::vector<std::string>& names, const std::vector<std::string>& texts);

    // -- Typed values
    int ReadBool(const std::string& name, int defaultValue) const;
    bool WriteBool(const std::string& name, int value);
    int ReadInt(const std::string& name, int defaultValue) const;
    bool WriteInt(const std::string& name, int value);
    long ReadLong(const std::string& name, long defaultValue) const;
    // A value that does not fit 32 bits is not written.
    bool WriteLong(const std::string& name, long value);
    COLORREF ReadColour(const std::string& name, COLORREF defaultValue) const;
    bool WriteColour(const std::string& name, COLORREF value);
    // A stored infinity or NaN reads as the default.
    double ReadDouble(const std::string& name, double defaultValue) const;
    bool WriteDouble(const std::string& name, double value);
    COleDateTime ReadDateTime(const std::string& name, const COleDateTime& defaultValue) const;
    bool WriteDateTime(const std::string& name, const COleDateTime& value);
    std::string ReadString(const std::string& name, const std::string& defaultValue) const;
    // A text longer than 254 bytes is not written and gives false.
    bool WriteString(const std::string& name, const std::string& text);
    // False, leaving the font alone, unless a 60-byte font record was read.
    // The bytes of a binary value (a window layout); nullopt for a missing
    // value or a text.
    std::optional<std::vector<std::uint8_t>> ReadBinary(const std::string& name) const;
    bool WriteBinary(const std::string& name, std::vector<std::uint8_t> bytes);
    bool ReadFont(const std::string& name, CLogFont& font) const;
    bool WriteFont(const std::string& name, const CLogFont& font);

    // -- Exchange: storing writes the field, loading reads it with its
    // current content as the default.
    void ExchangeBool(const std::string& name, bool& flag);
    // A flag held in an int: loading leaves 1 for a stored value above 0, else 0.
    void ExchangeBOOL(const std::string& name, int& flag);
    void ExchangeInt(const std::string& name, int& value);
    void ExchangeLong(const std::string& name, long& value);
    void ExchangeColour(const std::string& name, COLORREF& colour);
    void ExchangeDouble(const std::string& name, double& value);
    void ExchangeString(const std::string& name, std::string& text);

private:
    std::optional<teskra::platform::RegistryValue> ReadValue(const std::string& name) const;
    // The bytes of a non-text value of exactly the given width.
    std::optional<std::vector<std::uint8_t>> ReadFixed(const std::string& name, std::size_t width) const;
    std::optional<std::int32_t> ReadInt32(const std::string& name) const;
    bool WriteValue(const std::string& name, const teskra::platform::RegistryValue& value);
    bool WriteInt32(const std::string& name, std::int32_t value);

    teskra::platform::RegistryStore* m_store;
    std::optional<teskra::platform::RegistryBatch> m_pendingWrites;
    bool m_storing = false;
    HKEY m_root = HKEY_CURRENT_USER;
    std::string m_keyPath;
};
