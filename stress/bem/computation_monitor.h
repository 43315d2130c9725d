#pragma once

#include <atomic>

// The long phases of a boundary-element computation, as a monitor learns of them.
enum class EStressPhase
{
    assembly,           // the influence matrices, row by row
    inPlaneSolution,    // the in-plane system
    outOfPlaneSolution  // the antiplane system
};

// Asked by a long stress computation, between pieces of its work and on the
// thread that called Compute, whether to go on: a model may ask for thousands
// of boundary elements, whose solution grows with the cube of their number,
// and the user must be able to stop it.
class IComputationMonitor
{
public:
    virtual ~IComputationMonitor() = default;
    // `done` of at most `total` pieces of `phase` are finished; false stops the computation.
    virtual bool Continue(EStressPhase phase, long long done, long long total) = 0;
};

// Stops the computations of a study's workers once the thread that shows the
// study's progress sets the flag: a cancelled study does not wait for the
// stress solutions already under way.
class CStopFlagMonitor : public IComputationMonitor
{
public:
    explicit CStopFlagMonitor(const std::atomic<bool>& stop) : m_stop(stop) {}
    bool Continue(EStressPhase, long long, long long) override { return !m_stop.load(std::memory_order_relaxed); }

private:
    const std::atomic<bool>& m_stop;
};
