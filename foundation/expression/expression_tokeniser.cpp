// The tokeniser of CExpressionParser: it reads the lower-case working text
// into tokens and refuses the first character, name or pair of neighbours that
// cannot stand in an equation.

#include <algorithm>

#include "foundation/expression/ascii_chars.h"
#include "foundation/expression/expression_parser.h"
#include "foundation/expression/typed_number.h"

namespace {

// A blank ends a token but leaves none behind, so the numbers in "2 3" are still neighbours and
// CheckAdjacency refuses them.
bool IsSkipped(char c) { return c == ' ' || c == '\n' || c == '\r'; }

// Bytes of the UTF-8 character that starts at pos, so a message names the
// whole character rather than a broken piece of it.
std::size_t CharacterLength(const std::string& text, std::size_t pos)
{
    // The lead byte tells the length: 0xC3 starts two bytes, 0xE2 three. The result is cut to what
    // remains, so a character broken off at the end of the text stays in range.
    const auto lead = static_cast<unsigned char>(text[pos]);
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    return std::min(length, text.size() - pos);
}

bool EndsValue(ETokenType type)
{
    return type == ETokenType::Number || type == ETokenType::Variable || type == ETokenType::CloseBracket;
}

// A function name starts a value but does not end one, so "sin(x)" passes while "2 sin(x)" lacks
// an operator.
bool StartsValue(ETokenType type)
{
    return type == ETokenType::Number || type == ETokenType::Variable || type == ETokenType::OpenBracket ||
           type == ETokenType::Function;
}

// end is one past the last byte: a bracket at byte 4 has the range 4 to 5.
CExpressionToken MakeToken(ETokenType type, std::string text, std::size_t start, std::size_t end)
{
    CExpressionToken token;
    token.type = type;
    token.text = std::move(text);
    token.start = static_cast<int>(start);
    token.end = static_cast<int>(end);
    return token;
}

}  // namespace

// Reads from left to right; each round adds at most one token and moves pos on, or fails. On
// success the brackets are balanced and properly ordered, which ConvertToPostfix needs.
bool CExpressionParser::Tokenise()
{
    const std::string& text = m_workingText;
    int depth = 0;
    std::size_t pos = 0;
    while (pos < text.size()) {
        const char c = text[pos];
        const std::size_t tokenCount = m_tokens.size();
        // Only one-character names can match. Every typed "-" gets the same entry here;
        // ResolveMinusSigns sorts out the unary ones later.
        const auto op = std::find_if(m_operators.begin(), m_operators.end(),
                                     [&](const SOperatorEntry& e) { return e.name.size() == 1 && e.name[0] == c; });
        if (IsAsciiLetter(c)) {
            if (!ScanName(pos))
                return false;
        } else if (IsAsciiDigit(c) || c == '.') {
            if (!ScanNumber(pos))
                return false;
        } else if (op != m_operators.end()) {
            m_tokens.push_back(MakeOperatorToken(*op, static_cast<int>(pos++)));
        } else if (c == '(') {
            ++depth;
            m_tokens.push_back(MakeToken(ETokenType::OpenBracket, "(", pos, pos + 1));
            ++pos;
        } else if (c == ',') {
            m_tokens.push_back(MakeToken(ETokenType::Comma, ",", pos, pos + 1));
            ++pos;
        } else if (c == ')') {
            // Checked at each bracket rather than by totals, so ")(" is refused although its
            // counts agree.
            if (depth < 1)
                return Fail("no matching \" ( \" found for this \" ) \"", static_cast<int>(pos), static_cast<int>(pos + 1));
            --depth;
            m_tokens.push_back(MakeToken(ETokenType::CloseBracket, ")", pos, pos + 1));
            ++pos;
        } else if (IsSkipped(c)) {
            ++pos;
        } else {
            const std::size_t length = CharacterLength(text, pos);
            return Fail(text.substr(pos, length) + " is an unrecognized character", static_cast<int>(pos),
                        static_cast<int>(pos + length));
        }
        // Only the newest pair needs a look, as earlier pairs were checked when they arose. A
        // skipped blank adds no token and so triggers no second check.
        if (m_tokens.size() > tokenCount && m_tokens.size() >= 2 && !CheckAdjacency())
            return false;
    }
    // Only surplus open brackets can reach this point; a surplus closing one has already failed
    // above.
    if (depth != 0)
        return Fail("The number of '(' must be the same as number of ')'", 0, -1);
    return true;
}

// Digits may follow the first letter, so "x2" is one name, whereas "2x" becomes the number 2 and
// the name x, which CheckAdjacency refuses.
bool CExpressionParser::ScanName(std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < m_workingText.size() && IsAsciiAlnum(m_workingText[pos]))
        ++pos;
    const std::string name = m_workingText.substr(start, pos - start);
    m_errorStart = static_cast<int>(start);

    CExpressionToken token = MakeToken(ETokenType::Variable, name, start, pos);
    // Variables are looked up first, so a variable that shares its name with a function hides the
    // function.
    if (FindVariable(name, token.variableValueIndex)) {
        m_tokens.push_back(std::move(token));
        return true;
    }
    token.type = ETokenType::Function;
    if (FindFunction(name, token.operandCount, token.builtinIndex)) {
        m_tokens.push_back(std::move(token));
        return true;
    }
    return Fail(name + " is an unrecognized expression", static_cast<int>(start), static_cast<int>(pos));
}

// Takes the whole run of digits and points before judging it, so the message shows all of "1.2.3".
// The letter in "1e5" ends the number; the rest is scanned as the name e5.
bool CExpressionParser::ScanNumber(std::size_t& pos)
{
    const std::size_t start = pos;
    while (pos < m_workingText.size() && (IsAsciiDigit(m_workingText[pos]) || m_workingText[pos] == '.'))
        ++pos;
    std::string digits = m_workingText.substr(start, pos - start);
    m_errorStart = static_cast<int>(start);
    // "1.2.3" is a typing slip, never the number 1.2.
    if (!ReadTypedNumber(digits))
        return Fail(digits + " is not a valid number", static_cast<int>(start), static_cast<int>(pos));
    m_tokens.push_back(MakeToken(ETokenType::Number, std::move(digits), start, pos));
    return true;
}

// Needs at least two tokens; the caller sees to that.
bool CExpressionParser::CheckAdjacency()
{
    const CExpressionToken& previous = m_tokens[m_tokens.size() - 2];
    const CExpressionToken& last = m_tokens.back();
    const bool sameType = previous.type == last.type;
    const bool allowed = !sameType || last.type == ETokenType::OpenBracket ||
                         last.type == ETokenType::CloseBracket ||
                         (last.type == ETokenType::Operator && last.text == "-");
    if (!allowed)
        return FailAfterScan("Cannot have " + previous.text + " followed by " + last.text);
    // "2x", "(2)(3)" or "2 sin(x)": a value right after a value lacks the
    // operator between them; left alone it would leave two results behind, or
    // quietly feed a function an operand the user never separated.
    if (EndsValue(previous.type) && StartsValue(last.type))
        return Fail("Missing operator between " + previous.text + " and " + last.text, previous.start, last.end);
    return true;
}
