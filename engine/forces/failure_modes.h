#pragma once

// How a wedge can move, as the kinematic test decides it.
enum EWedgeFailureMode
{
    kModeNotAnalysed = 0,
    kModeStable = 1,
    kModeFalling = 2,
    kModeSlidingJoint1 = 3,
    kModeSlidingJoint2 = 4,
    kModeSlidingJoint3 = 5,
    kModeSlidingJoints12 = 6,
    kModeSlidingJoints13 = 7,
    kModeSlidingJoints23 = 8,
    kModeLifting = 9,
};

// Whether a wedge in the failure mode slides on the joint (index 0-2):
// joint 0 for modes 3, 6, 7; joint 1 for 4, 6, 8; joint 2 for 5, 7, 8.
bool IsModeSlidingOnJoint(int mode, int joint);
