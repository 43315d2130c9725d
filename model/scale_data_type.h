#pragma once

#include <string>

class CJointSetList;

// The wedge measures a scale entry can target, codes 1-11.
enum EScaleDataType
{
    kScaleJointOneTraceLength = 1,
    kScaleJointTwoTraceLength = 2,
    kScaleJointThreeTraceLength = 3,
    kScaleJointOnePersistence = 4,
    kScaleJointTwoPersistence = 5,
    kScaleJointThreePersistence = 6,
    kScaleWedgeVolume = 7,
    kScaleWedgeWeight = 8,
    kScaleFaceArea = 9,
    kScaleApexHeight = 10,
    kScaleOutOfPlaneLength = 11,
};

constexpr int kFirstScaleDataType = kScaleJointOneTraceLength;
constexpr int kLastScaleDataType = kScaleOutOfPlaneLength;

// The name of the data type; empty for a code outside 1-11.
std::string GetScaleDataTypeName(int code);
// The code whose name equals the text exactly (case counts); -1 when none does.
int ParseScaleDataType(const std::string& text);
// The report's name of the data type: for the joint measures "Joint <joint
// label) Trace Length" or "... Persistence" with the selected joint A, B or C
// printed by FormatSelectedJoint with " (" and the orientation format;
// otherwise the plain name.
std::string GetScaleDataTypeLabel(int code, const CJointSetList& joints, const std::string& format);
