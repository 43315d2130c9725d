/*
 * Tells which joints a failure mode slides on; modes without sliding, and joint indices outside
 * 0-2, give false.
 */
#include "engine/forces/failure_modes.h"

bool IsModeSlidingOnJoint(int mode, int joint)
{
    switch (joint) {
    case 0:
        return mode == kModeSlidingJoint1 || mode == kModeSlidingJoints12 || mode == kModeSlidingJoints13;
    case 1:
        return mode == kModeSlidingJoint2 || mode == kModeSlidingJoints12 || mode == kModeSlidingJoints23;
    case 2:
        return mode == kModeSlidingJoint3 || mode == kModeSlidingJoints13 || mode == kModeSlidingJoints23;
    default:
        return false;
    }
}
