/*
 * Turns a camera to a target in timed steps. Begin fixes the start and the differences, and the
 * owner's timer then calls Step until it stops the timer itself.
 */
#include "view3d/rotation_animation.h"

#include "foundation/geometry/angle.h"

#include <cmath>

namespace {

// NormalizeAngle's range 3: two turns from -360.
constexpr int kTwoTurnsFromMinus360 = 3;

}  // namespace

double WrapAngleDifference(double degrees)
{
    // An infinite or undefined difference means no turn for that angle.
    if (!std::isfinite(degrees))
        return 0.0;
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped > 180.0)
        wrapped -= 360.0;
    else if (wrapped <= -180.0)
        wrapped += 360.0;
    return wrapped;
}

void CRotationAnimation::Begin(CCamera3D& camera, const Angles& target)
{
    m_step = 0;
    Angles angles = camera.GetViewAngles();
    for (std::size_t k = 0; k < 3; ++k) {
        angles[k] = NormalizeAngle(angles[k], 0, kTwoTurnsFromMinus360);
        // From -170 to 170 the difference 340 wraps to -20, so the turn ends at -190, the same
        // direction as 170.
        m_delta[k] = WrapAngleDifference(target[k] - angles[k]);
    }
    camera.SetViewAngles(angles);
    m_start = angles;
    Step(camera);
}

void CRotationAnimation::Step(CCamera3D& camera)
{
    ++m_step;
    if (m_step == 1) {
        if (!m_running) {
            m_running = true;
            m_run_timer(true);
        }
        return;
    }
    if (m_step > kSteps) {
        Stop();
        return;
    }
    // Step 1 only starts the timer; step 22 lands on the target exactly.
    Angles angles{};
    for (std::size_t k = 0; k < 3; ++k)
        angles[k] = m_step == kSteps ? m_start[k] + m_delta[k] : m_start[k] + m_step * (1.0 / kSteps) * m_delta[k];
    camera.SetViewAngles(angles);
}

void CRotationAnimation::Stop()
{
    // The callback runs only if the timer was started, so repeated calls are harmless.
    if (m_running)
        m_run_timer(false);
    m_running = false;
}
