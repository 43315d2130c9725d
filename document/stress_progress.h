#pragma once

#include <chrono>
#include <optional>

#include "stress/bem/computation_monitor.h"

class IDocumentHost;

// The progress window of a stress solution that takes long. Most solutions
// end in milliseconds and must not flash a window at every edit, so the
// window opens only once the solution has run for `delay`; from then on it
// shows the phase and how far it has come, lets the user cancel, and is
// asked again at least every tenth of a second. The window closes with End
// or with this object.
class CStressProgress : public IComputationMonitor {
public:
    static constexpr const char* kCaption = "Computing Stresses";

    CStressProgress(IDocumentHost& host, std::chrono::milliseconds delay);
    ~CStressProgress() override;
    CStressProgress(const CStressProgress&) = delete;
    CStressProgress& operator=(const CStressProgress&) = delete;

    bool Continue(EStressPhase phase, long long done, long long total) override;
    void End();

    // The text the window shows during a phase.
    static const char* PhaseText(EStressPhase phase);

private:
    using Clock = std::chrono::steady_clock;

    IDocumentHost& m_host;
    const Clock::time_point m_start;
    const std::chrono::milliseconds m_delay;
    Clock::time_point m_last_step;
    bool m_open = false;
    std::optional<EStressPhase> m_phase;
    int m_percent = -1;
};
