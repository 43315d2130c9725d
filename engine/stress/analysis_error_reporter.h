#pragma once

#include "stress/bem/error_reporter.h"

#include <set>
#include <string>

// The wedge analysis's error sink: it hands each distinct message on once per
// analysis, so a stress failure met by every wedge, face or sample of one run
// reaches the user once. Without a target the messages are recorded here.
class CAnalysisErrorReporter : public IErrorReporter {
public:
    void SetTarget(IErrorReporter* target) { m_target = target; }
    // A new analysis may report every message again.
    void StartAnalysis() { m_reported.clear(); }

    void ReportError(const std::string& text) override
    {
        if (!m_reported.insert(text).second)
            return;
        if (m_target != nullptr)
            m_target->ReportError(text);
        else
            m_own.ReportError(text);
    }

    const CRecordingErrorReporter& GetOwnMessages() const { return m_own; }

private:
    IErrorReporter* m_target = nullptr;
    CRecordingErrorReporter m_own;
    std::set<std::string> m_reported;
};
