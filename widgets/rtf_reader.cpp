/*
 * Turns RTF bytes into formatted text in a single pass. Read walks the source, stacking the
 * character state at each opening brace and restoring it at the closing one, while the state's
 * destination decides whether content becomes text, a font name, a colour entry or nothing. Text
 * first gathers as raw bytes, then as decoded characters, and goes into the document in runs of
 * one format. A run must therefore be flushed before the state that formats it changes. Fonts and
 * colours are looked up at the flush, so their tables have to come before the text that uses them.
 */
#include "widgets/rtf_reader.h"

#include <algorithm>
#include <map>
#include <vector>

#include <QColor>
#include <QTextCursor>
#include <QTextDocument>

namespace {

// RTF gives font sizes in half points, so 24 is 12 points.
constexpr int kDefaultHalfPoints = 24;
constexpr int kMinHalfPoints = 2;
constexpr int kMaxHalfPoints = 2000;

enum class Destination { Text, FontTable, ColourTable, Skipped };

// What a brace group saves and restores. A font or colour of -1 matches no table entry and so
// gives the defaults.
struct CharState {
    int font = -1;
    int halfPoints = kDefaultHalfPoints;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int colour = -1;
    Destination destination = Destination::Text;
};

struct ControlWord {
    std::string word;
    bool hasParameter = false;
    long parameter = 0;
};

class RtfReader {
public:
    RtfReader(const std::string& rtf, QTextDocument& document, const QColor& textColour)
        : m_rtf(rtf), m_cursor(&document), m_textColour(textColour)
    {
        // The cursor is made anew after the clearing, so that it writes into the emptied document.
        document.clear();
        m_cursor = QTextCursor(&document);
    }

    void Read()
    {
        while (m_pos < m_rtf.size()) {
            const char c = m_rtf[m_pos++];
            if (c == '{')
                OpenGroup();
            else if (c == '}')
                CloseGroup();
            else if (c == '\\')
                ReadControl();
            else if (c != '\r' && c != '\n')
                AddByte(c);
        }
        // Text after the last change of format is still pending here.
        Flush();
    }

private:
    // The whole state is copied, so a change made inside the group, its destination included, ends
    // with the group.
    void OpenGroup()
    {
        Flush();
        m_stack.push_back(m_state);
        m_groupStart = true;
    }

    void CloseGroup()
    {
        // The text of the group goes out first, while the group's own format is still in force.
        Flush();
        // Stores a last font name that has no semicolon after it. If the semicolon was there, the
        // gathered name is empty and nothing is stored.
        if (m_state.destination == Destination::FontTable)
            EndFontName();
        // A closing brace without an opening one leaves the state as it is.
        if (!m_stack.empty()) {
            m_state = m_stack.back();
            m_stack.pop_back();
        }
        m_groupStart = false;
    }

    void ReadControl()
    {
        // The flag is read before it is cleared, because "\*" skips a group only as the first
        // control after its brace.
        const bool groupStart = m_groupStart;
        m_groupStart = false;
        if (m_pos >= m_rtf.size())
            return;
        const char c = m_rtf[m_pos];
        if (c == '\\' || c == '{' || c == '}') {
            ++m_pos;
            AddByte(c);
            return;
        }
        if (c == '*') {
            ++m_pos;
            if (groupStart)
                m_state.destination = Destination::Skipped;
            return;
        }
        if (c == '\'') {
            // A code-page byte: we write none, and its code page is unknown here.
            m_pos = std::min(m_pos + 3, m_rtf.size());
            return;
        }
        if (!IsLetter(c)) {
            ++m_pos;  // another control symbol: skipped with its character
            return;
        }
        Apply(ReadWord());
    }

    static bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    // Reads letters, an optional signed number and one space, which belongs to the word and is no
    // text. "\fs20 x" gives "fs" with 20, and the text goes on at "x".
    ControlWord ReadWord()
    {
        ControlWord word;
        while (m_pos < m_rtf.size() && IsLetter(m_rtf[m_pos]))
            word.word += m_rtf[m_pos++];
        bool negative = false;
        // A minus counts as a sign only before a digit; otherwise it stays in the source as text.
        if (m_pos + 1 < m_rtf.size() && m_rtf[m_pos] == '-' && IsDigit(m_rtf[m_pos + 1])) {
            negative = true;
            ++m_pos;
        }
        while (m_pos < m_rtf.size() && IsDigit(m_rtf[m_pos])) {
            word.hasParameter = true;
            // Capped at every digit, so that a long run of digits cannot overflow: the largest
            // value before the cap is 1000000 * 10 + 9.
            word.parameter = std::min(word.parameter * 10 + (m_rtf[m_pos++] - '0'), 1000000L);
        }
        if (negative)
            word.parameter = -word.parameter;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == ' ')
            ++m_pos;
        return word;
    }

    // A switch word without a parameter or with one other than 0 turns on.
    static bool SwitchOn(const ControlWord& word) { return !word.hasParameter || word.parameter != 0; }

    // Words that open a destination are tested first, whatever the current one is; the rest mean
    // something only within their destination, so "\f" names an entry in the font table but
    // selects a font in text. In a skipped group they do nothing.
    void Apply(const ControlWord& w)
    {
        const std::string& name = w.word;
        if (name == "fonttbl") {
            m_state.destination = Destination::FontTable;
        } else if (name == "colortbl") {
            m_state.destination = Destination::ColourTable;
            m_colour = QColor(0, 0, 0);
            m_colourSet = false;
        } else if (name == "stylesheet" || name == "info" || name == "pict" || name == "header" ||
                   name == "footer") {
            m_state.destination = Destination::Skipped;
        } else if (m_state.destination == Destination::ColourTable) {
            ApplyColourComponent(w);
        } else if (m_state.destination == Destination::FontTable) {
            if (name == "f")
                m_fontIndex = static_cast<int>(w.parameter);
        } else if (m_state.destination == Destination::Text) {
            ApplyToText(w);
        }
    }

    void ApplyColourComponent(const ControlWord& w)
    {
        const int value = static_cast<int>(std::clamp(w.parameter, 0L, 255L));
        if (w.word == "red")
            m_colour.setRed(value);
        else if (w.word == "green")
            m_colour.setGreen(value);
        else if (w.word == "blue")
            m_colour.setBlue(value);
        else
            return;
        // Reached only for a colour component, so an entry without one stays unset and gives an
        // invalid colour.
        m_colourSet = true;
    }

    // Words that add content return early. The others edit a copy of the state, which replaces the
    // current one only after the pending text has gone out in the old format; an unknown word
    // returns before that and does not split the run.
    void ApplyToText(const ControlWord& w)
    {
        const std::string& name = w.word;
        if (name == "deff") {
            m_defaultFont = static_cast<int>(w.parameter);
            return;
        }
        if (name == "u") {
            AddUnit(w.parameter);
            return;
        }
        if (name == "par") {
            Flush();
            m_cursor.insertBlock();
            return;
        }
        if (name == "tab" || name == "line") {
            AddCharacter(name == "tab" ? QChar('\t') : QChar(QChar::LineSeparator));
            return;
        }
        CharState next = m_state;
        if (name == "plain") {
            next = CharState{};
        } else if (name == "f") {
            next.font = static_cast<int>(w.parameter);
        } else if (name == "fs") {
            next.halfPoints = static_cast<int>(
                std::clamp(w.hasParameter ? w.parameter : kDefaultHalfPoints, long{kMinHalfPoints}, long{kMaxHalfPoints}));
        } else if (name == "b") {
            next.bold = SwitchOn(w);
        } else if (name == "i") {
            next.italic = SwitchOn(w);
        } else if (name == "ul") {
            next.underline = SwitchOn(w);
        } else if (name == "ulnone") {
            next.underline = false;
        } else if (name == "cf") {
            next.colour = static_cast<int>(w.parameter);
        } else {
            return;
        }
        Flush();
        m_state = next;
    }

    void AddByte(char c)
    {
        if (m_state.destination == Destination::FontTable) {
            if (c == ';')
                EndFontName();
            else
                m_fontName += c;
            return;
        }
        if (m_state.destination == Destination::ColourTable) {
            if (c == ';') {
                m_colours.push_back(m_colourSet ? m_colour : QColor());
                m_colour = QColor(0, 0, 0);
                m_colourSet = false;
            }
            return;
        }
        if (m_state.destination == Destination::Text)
            m_bytes += c;
    }

    // The character after "\uN" stands in for readers without Unicode.
    void AddUnit(long parameter)
    {
        // RTF writes the parameter as a signed 16-bit number, so units above 32767 come negative:
        // -4051 + 65536 = 61485.
        const long unit = parameter < 0 ? parameter + 0x10000 : parameter;
        AddCharacter(QChar(static_cast<char16_t>(std::clamp(unit, 0L, 0xFFFFL))));
        if (m_pos < m_rtf.size() && m_rtf[m_pos] != '\\' && m_rtf[m_pos] != '{' && m_rtf[m_pos] != '}')
            ++m_pos;
    }

    // Earlier bytes are decoded first, so that the character lands after them. The two halves of a
    // surrogate pair meet in the pending text.
    void AddCharacter(QChar c)
    {
        if (m_state.destination != Destination::Text)
            return;
        TakeBytes();
        m_pending += c;
    }

    void EndFontName()
    {
        const QString name = QString::fromUtf8(m_fontName).trimmed();
        // An empty name keeps what is already stored under the index.
        if (m_fontIndex >= 0 && !name.isEmpty())
            m_fonts[m_fontIndex] = name;
        m_fontName.clear();
    }

    // Bytes are decoded together and not one by one, since a UTF-8 character can span several of
    // them.
    void TakeBytes()
    {
        m_pending += QString::fromUtf8(m_bytes);
        m_bytes.clear();
    }

    void Flush()
    {
        TakeBytes();
        if (m_pending.isEmpty())
            return;
        m_cursor.insertText(m_pending, Format());
        m_pending.clear();
    }

    QTextCharFormat Format() const
    {
        QTextCharFormat format;
        // An unlisted font falls back to the "\deff" one; if that is not listed either, no family
        // is set.
        auto face = m_fonts.find(m_fonts.count(m_state.font) != 0 ? m_state.font : m_defaultFont);
        if (face != m_fonts.end())
            format.setFontFamilies({face->second});
        format.setFontPointSize(m_state.halfPoints / 2.0);
        format.setFontWeight(m_state.bold ? QFont::Bold : QFont::Normal);
        format.setFontItalic(m_state.italic);
        format.setFontUnderline(m_state.underline);
        // An entry without components is invalid and means the caller's text colour. After
        // "{\colortbl;\red255;}", "\cf0" gives that colour and "\cf1" red.
        const bool listed = m_state.colour >= 0 && m_state.colour < static_cast<int>(m_colours.size()) &&
                            m_colours[static_cast<std::size_t>(m_state.colour)].isValid();
        format.setForeground(listed ? m_colours[static_cast<std::size_t>(m_state.colour)] : m_textColour);
        return format;
    }

    // A reference, so the source must outlive the reader.
    const std::string& m_rtf;
    std::size_t m_pos = 0;
    QTextCursor m_cursor;
    QColor m_textColour;
    CharState m_state;
    std::vector<CharState> m_stack;
    bool m_groupStart = false;
    int m_defaultFont = 0;
    std::map<int, QString> m_fonts;
    int m_fontIndex = -1;
    std::string m_fontName;
    std::vector<QColor> m_colours;
    QColor m_colour;
    bool m_colourSet = false;
    std::string m_bytes;
    QString m_pending;
};

}  // namespace

void ReadRtf(const std::string& rtf, QTextDocument& document, const QColor& textColour)
{
    RtfReader reader(rtf, document, textColour);
    reader.Read();
}
