#pragma once

#include <string>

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
