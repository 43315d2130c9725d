#pragma once

#include <vector>

// Keeps the property indices stored by support items valid while a
// properties dialog adds, deletes and reorders properties:
//  1. the list makes one cleared used flag per property;
//  2. every support item marks the properties it uses;
//  3. the list builds the index table: entry i is i for a used property, -1
//     for an unused one;
//  4. the dialog edits the table in step with the list (remove, add);
//  5. after the edit each support item replaces its stored index p by the
//     position of p in the table, or by -1 when p is gone.
using PropertyUsedFlags = std::vector<unsigned char>;
using PropertyIndexTable = std::vector<int>;

PropertyUsedFlags MakePropertyUsedFlags(int propertyCount);
// Marks the property at the index; -1 ("none") and indices out of range are
// ignored.
void MarkPropertyUsed(PropertyUsedFlags& flags, int index);
PropertyIndexTable BuildPropertyIndexTable(const PropertyUsedFlags& flags);

// The dialog's edits, kept in step with the property list.
void RemovePropertyIndexEntry(PropertyIndexTable& table, int position);
void AddPropertyIndexEntry(PropertyIndexTable& table);

// The new index of a stored index: its position in the table, -1 when it is
// no longer there. A stored -1 means "no property" and stays -1; it never
// becomes the position of some unused property.
int RemapPropertyIndex(const PropertyIndexTable& table, int storedIndex);
