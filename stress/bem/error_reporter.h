#pragma once

#include <string>
#include <vector>

// Where the stress engine's messages go. Only the application turns a message
// into a message box; engines, tests and batch runs hand in their own sink.
class IErrorReporter
{
public:
    virtual ~IErrorReporter() = default;
    virtual void ReportError(const std::string& text) = 0;
};

// Keeps every reported message in order, for tests and for callers that
// decide later whether and how to show them.
class CRecordingErrorReporter : public IErrorReporter
{
public:
    void ReportError(const std::string& text) override { m_messages.push_back(text); }

    const std::vector<std::string>& GetMessages() const { return m_messages; }
    void Clear() { m_messages.clear(); }

private:
    std::vector<std::string> m_messages;
};
