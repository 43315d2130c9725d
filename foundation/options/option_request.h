#pragma once

#include <cfloat>
#include <climits>
#include <cstdint>
#include <string>

#include "platform/colour_ref.h"

// Settings that drawing code asks the document for by id.
inline constexpr int kOptionRulersVisible = 30000;       // bool
inline constexpr int kOptionDrawingTunnelColour = 30001; // colour
inline constexpr int kOptionLengthFormat = 30002;        // text
inline constexpr int kOptionCoordinateFormat = 30003;    // text
inline constexpr int kOptionAngleFormat = 30004;         // text
inline constexpr int kOptionMeasureLineColour = 30005;   // colour

// Every request of the program is made with this kind.
inline constexpr std::uint8_t kOptionRequestKind = 1;

// A question for the option providers; the answers keep their construction
// values until a provider answers, so a caller can tell and use a fallback.
class COptionRequest {
public:
    COptionRequest(std::uint8_t requestKind, int requestId) : m_requestId(requestId), m_requestKind(requestKind) {}

    void AnswerBool(bool answer);
    void AnswerColour(COLORREF answer);
    void AnswerText(const std::string& answer);

    bool IsAnswered() const { return m_answered; }
    int GetInt() const { return m_intAnswer; }
    bool GetBool() const { return m_boolAnswer; }
    double GetDouble() const { return m_doubleAnswer; }
    COLORREF GetColour() const { return m_colourAnswer; }
    std::string GetText() const { return m_textAnswer; }
    int GetRequestId() const { return m_requestId; }
    std::uint8_t GetRequestKind() const { return m_requestKind; }

private:
    int m_intAnswer = INT_MAX;
    bool m_boolAnswer = true;
    double m_doubleAnswer = DBL_MAX;
    COLORREF m_colourAnswer = 0xFF00FF;
    std::string m_textAnswer;
    int m_requestId;
    std::uint8_t m_requestKind;
    bool m_answered = false;
};
