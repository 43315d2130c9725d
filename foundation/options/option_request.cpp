/*
 * Each method stores one typed answer and marks the request answered, which ends the search in
 * QueryOptionProviders.
 */
#include "foundation/options/option_request.h"

void COptionRequest::AnswerBool(bool answer)
{
    m_boolAnswer = answer;
    m_answered = true;
}

void COptionRequest::AnswerColour(COLORREF answer)
{
    m_colourAnswer = answer;
    m_answered = true;
}

void COptionRequest::AnswerText(const std::string& answer)
{
    m_textAnswer = answer;
    m_answered = true;
}
