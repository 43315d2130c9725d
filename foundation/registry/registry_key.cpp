/*
 * Gives typed access to the values of one current key in a registry store. SetRootKey and OpenKey
 * choose the hive and path that later calls use; the typed readers and writers then convert to and
 * from bytes and go through ReadValue and WriteValue. Between BeginWrites and CommitWrites, writes
 * to the batch's hive are collected and sent together. The Exchange methods look at the storing
 * flag, so one sequence of calls can either save or load a settings record.
 */
#include "foundation/registry/registry_key.h"

#include <cmath>
#include <limits>

#include "platform/little_endian.h"
#include "foundation/registry/registry_store_access.h"
#include "platform/registry_names.h"
#include "platform/registry_store.h"

using teskra::platform::Hive;
using teskra::platform::RegistryStatus;
using teskra::platform::RegistryValue;
using teskra::platform::RegistryValueType;

namespace {

// In bytes, without the terminator; applied to writing and to reading alike.
constexpr std::size_t kMaxStringLength = 254;
// An 8-byte double for the date followed by a 4-byte status.
constexpr std::size_t kDateTimeSize = 12;

std::optional<Hive> HiveOf(HKEY root)
{
    // Only these three roots map to a hive. With any other root, callers get no hive and leave the
    // store alone.
    switch (root) {
    case HKEY_CLASSES_ROOT:
        return Hive::ClassesRoot;
    case HKEY_CURRENT_USER:
        return Hive::CurrentUser;
    case HKEY_LOCAL_MACHINE:
        return Hive::LocalMachine;
    default:
        return std::nullopt;
    }
}

std::string JoinKeyPath(const std::string& parent, const std::string& child)
{
    return parent.empty() ? child : parent + "\\" + child;
}

// Whether every value can be written, checked before anything is deleted.
bool CanStoreStringValues(const std::vector<std::string>& names, const std::vector<std::string>& texts)
{
    // Reads texts by the index of names, so the caller must have checked that both have the same
    // size. Each name is compared with those before it, because the registry would keep only one
    // of two equal names.
    for (std::size_t k = 0; k < names.size(); ++k) {
        if (texts[k].size() > kMaxStringLength || !teskra::platform::IsValidValueName(names[k]))
            return false;
        for (std::size_t m = 0; m < k; ++m)
            if (teskra::platform::SameRegistryName(names[m], names[k]))
                return false;
    }
    return true;
}

} // namespace

CRegistryKey::CRegistryKey() : m_store(GetRegistryStore()) {}

CRegistryKey::CRegistryKey(teskra::platform::RegistryStore* store) : m_store(store) {}

void CRegistryKey::Reset()
{
    // Only the path and root go back to their defaults; the storing flag and any collected writes
    // stay.
    m_keyPath.clear();
    m_root = HKEY_CURRENT_USER;
}

bool CRegistryKey::SetRootKey(HKEY root)
{
    // Relies on the root constants being in numeric order between these two. A refused root leaves
    // the current one in force.
    if (root < HKEY_CLASSES_ROOT || root > HKEY_USERS)
        return false;
    m_root = root;
    return true;
}

bool CRegistryKey::OpenKey(const std::string& path, bool create, REGSAM)
{
    // An empty path selects the root itself and succeeds without asking the store. The access mask
    // is unnamed because nothing here depends on it.
    if (path.empty()) {
        m_keyPath.clear();
        return true;
    }
    const std::optional<Hive> hive = HiveOf(m_root);
    if (!m_store || !hive)
        return false;
    const bool opened = create ? m_store->CreateKey(*hive, path) == RegistryStatus::Ok
                               : m_store->KeyExists(*hive, path);
    // The path changes only on success, so after a failed open the object still points at the
    // previous key.
    if (opened)
        m_keyPath = path;
    return opened;
}

bool CRegistryKey::CreateKey(const std::string& path)
{
    // The empty path is refused here because OpenKey would report success for it without creating
    // anything.
    return !path.empty() && OpenKey(path, true, KEY_ALL_ACCESS);
}

bool CRegistryKey::KeyExists(const std::string& path, std::optional<HKEY> root) const
{
    // A root given by the caller serves this one query and does not replace the current root.
    const std::optional<Hive> hive = HiveOf(root.value_or(m_root));
    return m_store && hive && m_store->KeyExists(*hive, path);
}

std::optional<RegistryValue> CRegistryKey::ReadValue(const std::string& name) const
{
    const std::optional<Hive> hive = HiveOf(m_root);
    if (!m_store || !hive)
        return std::nullopt;
    return m_store->ReadValue(*hive, m_keyPath, name);
}

bool CRegistryKey::WriteValue(const std::string& name, const RegistryValue& value)
{
    const std::optional<Hive> hive = HiveOf(m_root);
    if (!m_store || !hive)
        return false;
    // Collected writes return true at once; whether they reach the registry is known only from
    // CommitWrites. If the root was changed to another hive after BeginWrites, the write goes
    // straight to the store instead, since a batch belongs to one hive. ReadValue asks the store,
    // so it does not see collected values before the commit.
    if (m_pendingWrites && m_pendingWrites->hive() == *hive) {
        m_pendingWrites->SetValue(m_keyPath, name, value);
        return true;
    }
    return m_store->SetValue(*hive, m_keyPath, name, value) == RegistryStatus::Ok;
}

void CRegistryKey::BeginWrites()
{
    const std::optional<Hive> hive = HiveOf(m_root);
    // Starting again before a commit drops the writes collected so far.
    if (hive)
        m_pendingWrites.emplace(*hive);
}

bool CRegistryKey::CommitWrites()
{
    if (!m_pendingWrites)
        return false;
    // The batch is taken out and the member reset before it is applied, so later writes go
    // directly to the store even when Apply fails, and a failed batch is not kept for another try.
    // An empty batch counts as success.
    const teskra::platform::RegistryBatch batch = std::move(*m_pendingWrites);
    m_pendingWrites.reset();
    return batch.empty() || (m_store && m_store->Apply(batch) == RegistryStatus::Ok);
}

bool CRegistryKey::ValueExists(const std::string& name) const
{
    return ReadValue(name).has_value();
}

int CRegistryKey::GetValueType(const std::string& name) const
{
    const std::optional<RegistryValue> value = ReadValue(name);
    // REG_NONE also stands for a value that could not be read.
    return value ? static_cast<int>(value->type) : REG_NONE;
}

bool CRegistryKey::DeleteValue(const std::string& name)
{
    const std::optional<Hive> hive = HiveOf(m_root);
    return m_store && hive && m_store->DeleteValue(*hive, m_keyPath, name) == RegistryStatus::Ok;
}

bool CRegistryKey::DeleteSubKey(const std::string& parentPath, const std::string& subKeyName)
{
    // A missing parent means there is nothing to delete, which counts as success. KeyExists gives
    // true only when there is a store, so m_store needs no further test below.
    if (!KeyExists(parentPath))
        return true;
    const std::optional<Hive> hive = HiveOf(m_root);
    return m_store->DeleteKey(*hive, JoinKeyPath(parentPath, subKeyName)) == RegistryStatus::Ok;
}

bool CRegistryKey::EnumStringValues(std::vector<std::string>& names, std::vector<std::string>& texts) const
{
    // Emptied before any check, so a failure leaves both empty rather than holding earlier
    // contents.
    names.clear();
    texts.clear();
    const std::optional<Hive> hive = HiveOf(m_root);
    if (!m_store || !hive)
        return false;
    const auto values = m_store->ListValues(*hive, m_keyPath);
    if (!values)
        return false;
    for (const auto& named : *values) {
        // Values of other types are skipped in both arrays, which keeps names and texts matched by
        // index.
        if (named.value.type != RegistryValueType::String)
            continue;
        names.push_back(named.name);
        texts.push_back(named.value.Text());
    }
    return true;
}

bool CRegistryKey::DeleteAllStringValues()
{
    std::vector<std::string> names, texts;
    if (!EnumStringValues(names, texts))
        return false;
    if (names.empty())
        return true;
    // The enumeration succeeded, so the hive and the store are both present and can be used
    // without a test.
    teskra::platform::RegistryBatch batch(*HiveOf(m_root));
    for (const std::string& name : names)
        batch.DeleteValue(m_keyPath, name);
    return m_store->Apply(batch) == RegistryStatus::Ok;
}

bool CRegistryKey::ReplaceStringValues(const std::vector<std::string>& names, const std::vector<std::string>& texts)
{
    // The sizes are compared first because CanStoreStringValues indexes both arrays. All refusals
    // come before the batch is built, so a bad list leaves the key as it was.
    if (names.size() != texts.size() || !CanStoreStringValues(names, texts))
        return false;
    std::vector<std::string> oldNames, oldTexts;
    if (!EnumStringValues(oldNames, oldTexts))
        return false;
    // Deletions go in ahead of the new values, so that a name in both lists ends with its new
    // text. With A and B stored and B and C given, the batch deletes A and B, then sets B and C.
    teskra::platform::RegistryBatch batch(*HiveOf(m_root));
    for (const std::string& name : oldNames)
        batch.DeleteValue(m_keyPath, name);
    for (std::size_t k = 0; k < names.size(); ++k)
        batch.SetValue(m_keyPath, names[k], RegistryValue::String(texts[k]));
    return batch.empty() || m_store->Apply(batch) == RegistryStatus::Ok;
}

std::optional<std::vector<std::uint8_t>> CRegistryKey::ReadFixed(const std::string& name, std::size_t width) const
{
    std::optional<RegistryValue> value = ReadValue(name);
    // Text is never taken for a number, even when its bytes happen to fit.
    if (!value || value->IsText() || value->data.size() != width)
        return std::nullopt;
    return std::move(value->data);
}

std::optional<std::vector<std::uint8_t>> CRegistryKey::ReadBinary(const std::string& name) const
{
    std::optional<RegistryValue> value = ReadValue(name);
    if (!value || value->IsText())
        return std::nullopt;
    return std::move(value->data);
}

bool CRegistryKey::WriteBinary(const std::string& name, std::vector<std::uint8_t> bytes)
{
    return WriteValue(name, RegistryValue::Binary(std::move(bytes)));
}

std::optional<std::int32_t> CRegistryKey::ReadInt32(const std::string& name) const
{
    // The bool, int and long readers all come through here, so a value of another width makes each
    // of them return its default.
    const auto bytes = ReadFixed(name, 4);
    if (!bytes)
        return std::nullopt;
    return ReadInt32LE(*bytes, 0);
}

bool CRegistryKey::WriteInt32(const std::string& name, std::int32_t value)
{
    std::vector<std::uint8_t> bytes;
    AppendInt32LE(bytes, value);
    // Integers are stored as four binary bytes, lowest first, not as a registry number type: 258
    // becomes 2, 1, 0, 0.
    return WriteValue(name, RegistryValue::Binary(std::move(bytes)));
}

int CRegistryKey::ReadBool(const std::string& name, int defaultValue) const
{
    // Returns the stored number as it is, not reduced to 0 or 1; the Exchange methods do that
    // reduction.
    return ReadInt32(name).value_or(defaultValue);
}

bool CRegistryKey::WriteBool(const std::string& name, int value)
{
    return WriteInt32(name, value);
}

int CRegistryKey::ReadInt(const std::string& name, int defaultValue) const
{
    return ReadInt32(name).value_or(defaultValue);
}

bool CRegistryKey::WriteInt(const std::string& name, int value)
{
    return WriteInt32(name, value);
}

long CRegistryKey::ReadLong(const std::string& name, long defaultValue) const
{
    const std::optional<std::int32_t> value = ReadInt32(name);
    return value ? static_cast<long>(*value) : defaultValue;
}

bool CRegistryKey::WriteLong(const std::string& name, long value)
{
    // The stored form has 32 bits; a wider value would come back as another number.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return false;
    return WriteInt32(name, static_cast<std::int32_t>(value));
}

COLORREF CRegistryKey::ReadColour(const std::string& name, COLORREF defaultValue) const
{
    const auto bytes = ReadFixed(name, 4);
    return bytes ? ReadUint32LE(*bytes, 0) : defaultValue;
}

bool CRegistryKey::WriteColour(const std::string& name, COLORREF value)
{
    std::vector<std::uint8_t> bytes;
    AppendUint32LE(bytes, value);
    return WriteValue(name, RegistryValue::Binary(std::move(bytes)));
}

double CRegistryKey::ReadDouble(const std::string& name, double defaultValue) const
{
    const auto bytes = ReadFixed(name, 8);
    if (!bytes)
        return defaultValue;
    // An edited value of infinity or NaN would poison every computation that
    // takes the setting; it reads as missing.
    const double value = ReadDoubleLE(*bytes, 0);
    return std::isfinite(value) ? value : defaultValue;
}

bool CRegistryKey::WriteDouble(const std::string& name, double value)
{
    std::vector<std::uint8_t> bytes;
    AppendDoubleLE(bytes, value);
    return WriteValue(name, RegistryValue::Binary(std::move(bytes)));
}

COleDateTime CRegistryKey::ReadDateTime(const std::string& name, const COleDateTime& defaultValue) const
{
    const auto bytes = ReadFixed(name, kDateTimeSize);
    if (!bytes)
        return defaultValue;
    // The offsets follow the order in which WriteDateTime appends the fields: the date in bytes 0
    // to 7, the status in 8 to 11.
    return COleDateTime{ReadDoubleLE(*bytes, 0), ReadInt32LE(*bytes, 8)};
}

bool CRegistryKey::WriteDateTime(const std::string& name, const COleDateTime& value)
{
    std::vector<std::uint8_t> bytes;
    AppendDoubleLE(bytes, value.date);
    AppendInt32LE(bytes, value.status);
    return WriteValue(name, RegistryValue::Binary(std::move(bytes)));
}

std::string CRegistryKey::ReadString(const std::string& name, const std::string& defaultValue) const
{
    const std::optional<RegistryValue> value = ReadValue(name);
    // Up to 254 bytes of text and the terminator, as WriteString stores them.
    if (!value || !value->IsText() || value->data.size() > kMaxStringLength + 1)
        return defaultValue;
    return value->Text();
}

bool CRegistryKey::WriteString(const std::string& name, const std::string& text)
{
    // A longer text is refused rather than cut, since ReadString would reject it and return its
    // default.
    if (text.size() > kMaxStringLength)
        return false;
    return WriteValue(name, RegistryValue::String(text));
}

bool CRegistryKey::ReadFont(const std::string& name, CLogFont& font) const
{
    const auto bytes = ReadFixed(name, kLogFontSize);
    if (!bytes)
        return false;
    // The dereference relies on ReadFixed having delivered exactly kLogFontSize bytes. On a failed
    // read, font is left untouched.
    font = *DecodeLogFont(*bytes);
    return true;
}

bool CRegistryKey::WriteFont(const std::string& name, const CLogFont& font)
{
    return WriteValue(name, RegistryValue::Binary(EncodeLogFont(font)));
}

void CRegistryKey::ExchangeBool(const std::string& name, bool& flag)
{
    if (m_storing) {
        WriteBool(name, flag ? 1 : 0);
        return;
    }
    // The current flag serves as the default, so a missing value leaves it unchanged; the other
    // Exchange methods load in the same way.
    flag = ReadBool(name, flag ? 1 : 0) > 0;
}

void CRegistryKey::ExchangeBOOL(const std::string& name, int& flag)
{
    if (m_storing) {
        WriteBool(name, flag);
        return;
    }
    // Storing keeps the number as given, but loading reduces it to 0 or 1: a flag of 5 is written
    // as 5 and comes back as 1.
    flag = ReadBool(name, flag) > 0 ? 1 : 0;
}

void CRegistryKey::ExchangeInt(const std::string& name, int& value)
{
    if (m_storing)
        WriteInt(name, value);
    else
        value = ReadInt(name, value);
}

void CRegistryKey::ExchangeLong(const std::string& name, long& value)
{
    if (m_storing)
        WriteLong(name, value);
    else
        value = ReadLong(name, value);
}

void CRegistryKey::ExchangeColour(const std::string& name, COLORREF& colour)
{
    if (m_storing)
        WriteColour(name, colour);
    else
        colour = ReadColour(name, colour);
}

void CRegistryKey::ExchangeDouble(const std::string& name, double& value)
{
    // On loading, a stored infinity or NaN also leaves the variable as it was, because ReadDouble
    // then returns the default.
    if (m_storing)
        WriteDouble(name, value);
    else
        value = ReadDouble(name, value);
}

void CRegistryKey::ExchangeString(const std::string& name, std::string& text)
{
    if (m_storing)
        WriteString(name, text);
    else
        text = ReadString(name, text);
}
