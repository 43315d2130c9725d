/*
 * Gives a stereonet the tunnel axis and the joints to be shown, wrapping only the tunnel's trend.
 */
#include "widgets/plot_joint_planes.h"

#include <cmath>
#include <string>

#include "foundation/settings/display_options.h"
#include "foundation/settings/project_settings.h"
#include "model/joint_set_list.h"
#include "widgets/stereonet_ctrl.h"

double WrapTrendForNet(double trend) {
  // fmod rather than a turn at a time: a huge trend must not keep the
  // drawing busy for ever.
  const double wrapped = std::fmod(trend, 360.0);
  // fmod turns whole turns into zero; copysign puts the full turn back with the trend's sign, so
  // -720 gives -360.
  if (wrapped == 0.0 && trend != 0.0) return std::copysign(360.0, trend);
  return wrapped;
}

void PlotJointPlanes(CStereonetCtrl& net, const CJointSetList& joints, const CProjectSettings& project,
                     const CDisplayOptions& display) {
  net.SetProjection(display.GetStereonetProjection());
  net.AddPlane(project.GetPlunge(), WrapTrendForNet(project.GetTrend()), 0x000000, "Tunnel",
               CStereonetCtrl::kLineKind);
  const int chosen[] = {joints.GetJointA(), joints.GetJointB(), joints.GetJointC()};
  for (int i = 0; i < joints.GetSize(); ++i) {
    // The search stops at the first of A, B and C that names this joint, so a joint chosen twice
    // takes the earlier colour; reaching kJointColourCount means it is unused.
    int slot = 0;
    while (slot < kJointColourCount && chosen[slot] != i) ++slot;
    const bool used = slot < kJointColourCount;
    if (!used && display.m_stereo_unused_joints == 0) continue;
    const CJointSet& joint = *joints.GetJointSet(i);
    net.AddPlane(joint.GetDip(), joint.GetDipDirection(), used ? display.GetJointColour(slot) : kUnusedJointColour,
                 std::to_string(i + 1), CStereonetCtrl::kPlaneKind);
  }
}
