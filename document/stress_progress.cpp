/*
 * Turns the solver's progress calls into a window that opens late and is updated sparingly.
 * Continue waits out the delay, opens the window, then passes on a new phase, a new percentage or
 * a sign of life after a silence. Its result carries the host's answer back to the solver.
 */
#include "document/stress_progress.h"

#include "document/document_host.h"

namespace {

constexpr int kSteps = 100;
// A window that is up answers its Cancel button at least this often, though
// the percentage may not move for minutes in a solution of thousands of elements.
constexpr std::chrono::milliseconds kLongestSilence{100};

int PercentOf(long long done, long long total)
{
    if (total <= 0 || done <= 0)
        return 0;
    if (done >= total)
        return kSteps;
    // Truncated, so 999 of 1000 shows 99; floating point keeps done * 100 from overflowing.
    return static_cast<int>(static_cast<long double>(done) * kSteps / static_cast<long double>(total));
}

} // namespace

CStressProgress::CStressProgress(IDocumentHost& host, std::chrono::milliseconds delay)
    : m_host(host), m_start(Clock::now()), m_delay(delay)
{
}

CStressProgress::~CStressProgress() { End(); }

void CStressProgress::End()
{
    // The flag pairs each BeginProgress with one EndProgress, even when End is called before the
    // destructor.
    if (m_open)
        m_host.EndProgress();
    m_open = false;
}

const char* CStressProgress::PhaseText(EStressPhase phase)
{
    switch (phase) {
    case EStressPhase::assembly:
        return "Assembling the boundary-element matrices";
    case EStressPhase::inPlaneSolution:
        return "Solving the in-plane stresses";
    case EStressPhase::outOfPlaneSolution:
        return "Solving the out-of-plane stresses";
    }
    return "";
}

bool CStressProgress::Continue(EStressPhase phase, long long done, long long total)
{
    const Clock::time_point now = Clock::now();
    if (!m_open) {
        if (now - m_start < m_delay)
            return true;
        m_host.BeginProgress(kCaption, kSteps);
        m_open = true;
    }
    const int percent = PercentOf(done, total);
    // m_phase starts empty, so the first call after opening counts as a new phase and sets the
    // text.
    const bool new_phase = m_phase != phase;
    if (!new_phase && percent == m_percent && now - m_last_step < kLongestSilence)
        return true;
    if (new_phase)
        m_host.SetProgressText(PhaseText(phase));
    m_phase = phase;
    m_percent = percent;
    m_last_step = now;
    return m_host.StepProgress(percent);
}
