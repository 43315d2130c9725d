#pragma once

// Where a change written straight into the model stands in an edit of the
// side bar (a box with the focus, typed in or stepped by its arrows): all the
// changes of one edit are one undo step.
enum class EDirectEdit {
    // A change of its own (an axis picked on a plot, the study settings).
    None,
    // The first change of an edit: it records the edit's step.
    Begins,
    // A later change of the same edit: it replaces that step's snapshot.
    GoesOn,
};
