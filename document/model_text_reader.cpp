#include "document/model_text_reader.h"

#include <algorithm>

#include "document/model_text_rules.h"
#include "foundation/text/text_encoding.h"
#include "model/text_match.h"
#include "platform/number_text.h"

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Trims blanks, then every trailing colon.
std::string_view TrimLine(std::string_view text)
{
    text = TrimModelText(text);
    while (!text.empty() && text.back() == ':')
        text.remove_suffix(1);
    return text;
}

std::string_view KeyOf(std::string_view trimmed)
{
    return trimmed.substr(0, trimmed.find(':'));
}

}  // namespace

CModelTextReader::CModelTextReader(std::string_view content) : m_content(content)
{
    const std::string_view text = m_content;
    std::size_t start = text.starts_with(kUtf8ByteOrderMark) ? kUtf8ByteOrderMark.size() : 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::size_t length = end - start;
        if (length > 0 && text[end - 1] == '\r')
            --length;
        m_lines.push_back({start, length});
        start = end + 1;
    }
}

std::optional<std::string> CModelTextReader::NextLine()
{
    if (m_next >= m_lines.size())
        return std::nullopt;
    const SLine& line = m_lines[m_next++];
    return DecodeTextLine(std::string_view(m_content).substr(line.start, line.length));
}

bool CModelTextReader::IsSectionHeader(std::string_view rawLine, std::string_view trimmed) const
{
    if (rawLine.empty() || IsModelBlank(rawLine.front()))
        return false;
    const std::string_view key = KeyOf(trimmed);
    for (const std::string& name : m_section_names) {
        if (EqualsIgnoringCase(key, name))
            return true;
    }
    return false;
}

template <typename Matcher>
int CModelTextReader::Scan(const Matcher& match, std::string& line, std::string_view terminator,
                           bool insideSection)
{
    while (auto next = NextLine()) {
        const std::string_view trimmed = TrimLine(*next);
        if (terminator.empty() ? trimmed.empty() : EqualsIgnoringCase(trimmed, terminator)) {
            line = std::string(trimmed);
            m_last_stop = EStop::Terminator;
            return -1;
        }
        if (trimmed.empty())
            continue;
        if (insideSection && IsSectionHeader(*next, trimmed)) {
            --m_next;
            m_last_stop = EStop::NextSection;
            return -1;
        }
        const int found = match(KeyOf(trimmed));
        if (found >= 0) {
            line = std::string(trimmed);
            m_last_stop = EStop::Keyword;
            return found;
        }
    }
    m_last_stop = EStop::EndOfText;
    return -1;
}

int CModelTextReader::FindSection(const std::vector<std::string>& keywords, std::string& line,
                                  std::string_view terminator, bool insideSection)
{
    const auto match = [&keywords](std::string_view key) {
        for (std::size_t i = 0; i < keywords.size(); ++i) {
            if (EqualsIgnoringCase(key, keywords[i]))
                return static_cast<int>(i);
        }
        return -1;
    };
    return Scan(match, line, terminator, insideSection);
}

int CModelTextReader::FindNumberedItem(std::string_view prefix, int count, std::string& line,
                                       std::string_view terminator)
{
    const auto match = [prefix, count](std::string_view key) {
        if (key.size() <= prefix.size() + 1 || !EqualsIgnoringCase(key.substr(0, prefix.size()), prefix) ||
            key[prefix.size()] != ' ')
            return -1;
        const std::string_view digits = key.substr(prefix.size() + 1);
        const auto number = teskra::platform::ParseInt(digits);
        if (!number || *number < 1 || *number > count || teskra::platform::FormatInt(*number) != digits)
            return -1;
        return *number;
    };
    return Scan(match, line, terminator, true);
}
