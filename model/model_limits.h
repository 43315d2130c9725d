#pragma once

#include <string>

// How far the commands fill the model's lists. A model at every limit writes
// a text of about 20 MB, a third of what the model reader takes, so that
// every model, undo snapshot and recovery file the program writes opens
// again. The limits are the commands' alone: a file that holds more (written
// by an earlier build) still opens as it is, and only adding to it is refused.
struct SItemLimit
{
    int most;
    // The items as the message counts them: "bolt properties".
    const char* items;
    // What holds them, with its verb: "The list holds".
    const char* holder;
    // What the message says when no more fit: "the list is full".
    const char* full;
};

inline constexpr SItemLimit kJointPropertyLimit{10000, "joint properties", "The list holds", "the list is full"};
// With 2000 joints the number of combinations of three, 1,331,334,000, stays
// within the range of an int and so of the combination spin.
inline constexpr SItemLimit kJointLimit{2000, "joints", "The list holds", "the list is full"};
inline constexpr SItemLimit kBoltPropertyLimit{2000, "bolt properties", "The list holds", "the list is full"};
inline constexpr SItemLimit kShotcretePropertyLimit{2000, "shotcrete properties", "The list holds",
                                                    "the list is full"};
// The points of all user-defined bolt force diagrams together.
inline constexpr SItemLimit kForceDiagramPointLimit{100000, "points", "The bolt force diagrams hold",
                                                    "they take no more"};
inline constexpr SItemLimit kSectionVertexLimit{100000, "vertices", "The opening section holds",
                                                "it takes no more"};

// How many more items fit beside `held`; 0 when none, also for a list that
// holds more than its limit.
int RoomLeft(const SItemLimit& limit, int held);

// Why no more than the room left can be added: "The list holds 1995 of 2000
// bolt properties; at most 5 more can be added.", or, with no room, "The list
// holds 2000 of 2000 bolt properties; the list is full."
std::string RoomMessage(const SItemLimit& limit, int held);

// Whether `adding` more items fit beside `held`.
bool FitsInRoom(const SItemLimit& limit, int held, long long adding);
