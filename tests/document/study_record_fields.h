#pragma once

#include <string>
#include <vector>

#include "document/combination_result.h"
#include "document/orientation_scan.h"

// The records of the studies flattened into named fields, so that records
// computed now can be compared with records stored in a text file by an
// earlier build, field by field.
struct SRecordField {
    enum EKind {
        kValue, // a double computed by the engine: compared within the tolerance asked for
        kExact, // a count, index, failure mode or flag: always compared exactly
        kText,  // a message
    };
    std::string record;
    std::string name;
    EKind kind = kValue;
    double number = 0.0;
    std::string text;
};

using SRecordFields = std::vector<SRecordField>;

void AppendScanRecord(SRecordFields& fields, const std::string& record, const SOrientationSampleRecord& sample);
void AppendCombinationRecord(SRecordFields& fields, const std::string& record, const CCombinationResult& result);

// One line per field: "<record> <name> <value>", numbers in their shortest
// form that reads back as the same double ("none" for a missing value).
std::string WriteRecordFields(const SRecordFields& fields);
// Lines starting with '#' and empty lines are skipped. Every other line gives
// one field, whose kind is unknown until it is matched with a computed one;
// a line that cannot be read is returned as a problem.
SRecordFields ReadRecordFields(const std::string& text, std::vector<std::string>& problems);

// Whether a stored number and a computed one agree: exactly, or within the
// relative tolerance (|a - b| <= tolerance * max(|a|, |b|)). Unset values
// (DBL_MAX), infinities and missing values (NaN) only ever agree with
// themselves, whatever the tolerance.
bool AgreesWithin(double stored, double computed, double relative_tolerance);

// Every difference between the stored fields and the computed ones, one line
// each; empty when they agree. The computed field decides the kind.
std::vector<std::string> CompareRecordFields(const SRecordFields& stored, const SRecordFields& computed,
                                             double relative_tolerance);
