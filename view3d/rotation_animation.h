#pragma once

#include "view3d/camera3d.h"

#include <array>
#include <functional>

// The reset-rotation animation of a perspective pane: the camera turns from
// its angles to a target in 22 equal steps, one a timer tick. The timer is
// the owner's (a QTimer in the pane); the animation only says when it must
// run, so a test steps it by hand.
class CRotationAnimation {
public:
    static constexpr int kSteps = 22;
    using Angles = std::array<double, 3>;

    // `run_timer(true)` starts the owner's timer, `run_timer(false)` stops it.
    explicit CRotationAnimation(std::function<void(bool)> run_timer) : m_run_timer(std::move(run_timer)) {}

    // Each angle brought into [-360, 360) and written back; each difference to
    // the target wrapped into (-180, 180], so the pane turns the short way.
    // A second Begin while one runs restarts from the current angles with the
    // timer it has.
    void Begin(CCamera3D& camera, const Angles& target);
    // One step: the first starts the timer, steps 2-22 set the angles to
    // step / 22 of the way (the target at 22), the 23rd stops the timer.
    void Step(CCamera3D& camera);
    void Stop();
    bool IsRunning() const { return m_running; }
    const Angles& GetStart() const { return m_start; }
    const Angles& GetDelta() const { return m_delta; }

private:
    std::function<void(bool)> m_run_timer;
    bool m_running = false;
    int m_step = 0;
    Angles m_start{};
    Angles m_delta{};
};

// A difference of angles in degrees brought into (-180, 180].
double WrapAngleDifference(double degrees);
