/*
 * Turns a mode and step number into prompt-line text. Special cases are settled first (modes past
 * the last one, section drawing, a mode that borrows another's row), then a constant table is
 * searched by mode. A row has either one text for all steps or texts by step number plus a rule
 * for the steps it leaves out. Callers must keep three outcomes apart: a text to show, an empty
 * string that clears the line, and nullopt that leaves the line as it was.
 */
#include "document/edit_prompts.h"

#include <cstdio>
#include <map>
#include <utility>

namespace {

// What a mode shows at the steps it does not list.
enum class Otherwise { Clear, Keep };

// One row of the table, in one of two shapes: with `always` set, the step number is not looked at;
// without it, `steps` is searched and `otherwise` settles a miss. An empty text listed in `steps`
// is a hit, so it clears the prompt even in a Keep row.
struct ModePrompts {
    ModePrompts(std::map<int, std::string> rows, Otherwise rest) : steps(std::move(rows)), otherwise(rest) {}
    // Explicit, so a braced row in the table cannot turn into this shape unnoticed; rows with a
    // single prompt go through Always().
    explicit ModePrompts(std::string text) : always(std::move(text)) {}

    std::map<int, std::string> steps;
    Otherwise otherwise = Otherwise::Clear;
    // Shown at every step (modes with one prompt).
    std::optional<std::string> always;
};

const char* const kStartVertex = "Enter starting vertex on opening section [esc=cancel] :";
const char* const kEndVertex = "Enter ending vertex (in counter-clockwise direction) [esc=cancel] :";
const char* const kDragPoint = "Click left mouse button to drag this point [esc=cancel, enter=done] :";
const char* const kDragAround = "Drag this end-point around excavation [esc=cancel] :";
const char* const kMovePoints = "Move the points around by dragging with the mouse";
const char* const kPan = "Click and move mouse to pan [esc,enter=done] :";

ModePrompts Always(const char* text) { return ModePrompts(std::string(text)); }

const std::map<int, ModePrompts>& PromptTable()
{
    // Built on the first call and shared by later ones, so the reference returned stays valid. The
    // keys are the raw mode and step numbers: renumbering a mode or step elsewhere means changing
    // its row here too. Modes 14 and 17 have no row because GetEditPrompt handles them before the
    // lookup.
    static const std::map<int, ModePrompts> table = {
        {2,
         {{{34, "Enter first vertex on opening section [esc=cancel] :"},
           {35, "Enter second vertex on opening section [esc=cancel] :"}},
          Otherwise::Keep}},
        {3, Always("Select spot bolt to edit [esc=cancel] :")},
        {4, Always("Select spot bolt to delete [esc=cancel] :")},
        {5, {{{0, ""}, {18, kStartVertex}, {19, kEndVertex}}, Otherwise::Keep}},
        {6,
         {{{0, ""},
           {20, "Pick shotcrete layer to edit [esc=cancel] :"},
           {21, "Pick any of the layer's end-points to edit [esc=cancel, enter=done] :"},
           {22, kDragPoint},
           {23, kDragAround}},
          Otherwise::Keep}},
        {7, Always("Pick shotcrete layer to delete [esc=cancel] :")},
        {8, {{{0, ""}, {24, kStartVertex}, {25, kEndVertex}}, Otherwise::Keep}},
        {9,
         {{{0, ""},
           {26, "Pick any of the Pressure's end-points to edit [esc=cancel, enter=done] :"},
           {27, kDragPoint},
           {28, kDragAround},
           {29, "Pick Pressure to edit [esc=cancel] :"}},
          Otherwise::Keep}},
        {10, Always("Pick Pressure to delete [esc=cancel] :")},
        {15,
         {{{0, ""},
           {11, "Enter drill point [esc=cancel] :"},
           {12, kStartVertex},
           {13, kEndVertex},
           {14, "Select pattern to edit [esc=cancel] :"},
           {15, "Pick any of the pattern's end-points to edit [esc=cancel, enter=done] :"},
           {16, kDragPoint},
           {17, kDragAround}},
          Otherwise::Keep}},
        {16, Always("Select pattern to delete [esc=cancel] :")},
        {19, Always("Enter vertex on opening section [esc,enter=done] :")},
        {20, {{{5, "Select vertices to delete :"}}, Otherwise::Clear}},
        {21,
         {{{5, "Select vertex to move [enter=done, esc=cancel] :"},
           {9, "Move from point (or relative coordinates to move to) [esc=cancel]: "},
           {10, "Move to point [esc=cancel]: "}},
          Otherwise::Clear}},
        {22,
         {{{5, "Select vertices to move [enter=done, esc=cancel] :"},
           {10, "Enter relative coordinates to move to [esc=cancel]: "}},
          Otherwise::Clear}},
        {23,
         {{{5, "Select vertices to move [enter=done, esc=cancel] :"},
           {10, "Enter distance and angle to move by [esc=cancel]: "}},
          Otherwise::Clear}},
        {24, Always(kPan)},
        {25, Always("Click and move mouse up and down to zoom in and out [esc,enter=done] :")},
        {26,
         {{{7, "Enter first corner of window to zoom in to [esc=cancel] :"},
           {8, "Enter second corner of window to zoom in to [esc=cancel] :"}},
          Otherwise::Clear}},
        {27, {{{30, "Enter center point for the bolt pattern [esc=cancel] :"}}, Otherwise::Keep}},
        {28,
         {{{0, ""},
           {31, "Drag the center point to a new location or enter in the form x,y [x,y=enter point, esc=cancel, "
                "enter=done] :"},
           {32, "Click left mouse button to drag this point [x,y=enter point, esc=cancel, enter=done] :"},
           {33, "Drag the center point to a new location or enter in the form x,y [x,y=enter point, esc=cancel, "
                "enter=done] :"}},
          Otherwise::Keep}},
        {29, {{}, Otherwise::Keep}},
        {30, {{{5, "Select segments to modify [enter=done, *=all, esc=cancel] :"}}, Otherwise::Clear}},
        {31, Always(kMovePoints)},
        {32, Always(kPan)},
        {33, Always(kMovePoints)},
        {34, Always(kMovePoints)},
    };
    return table;
}

// Must rise with the highest mode in the table: GetEditPrompt returns nullopt for larger modes
// before it looks at the rows.
constexpr int kLastMode = 34;
constexpr int kModeAddBoltPattern = 14;
constexpr int kModeEditBoltPattern = 15;
constexpr int kModeDrawSection = 17;

// The texts of mode 17, kept out of the table because two of them depend on the drawing's state.
// Steps other than 1 to 4 clear the prompt.
std::optional<std::string> DrawSectionPrompt(int step, int polyline_vertices, int arc_segments)
{
    switch (step) {
    case 1:
        // Undo is offered from the second vertex on: with 0 or 1 vertices the text lacks "u=undo",
        // with 2 it has it.
        return polyline_vertices <= 1 ? "Enter vertex [t=table, a=arc, esc=cancel] :"
                                      : "Enter vertex [t=table, a=arc, u=undo, esc=cancel] :";
    case 2:
        return "Enter second arc point [esc=cancel]:";
    case 3: {
        // The fixed text takes 36 characters and an int at most 11 with its sign, so the buffer
        // holds any count.
        char text[96];
        std::snprintf(text, sizeof text, "Enter number of segments in arc <%d> :", arc_segments);
        return std::string(text);
    }
    case 4:
        return "Enter third arc point [c=close circle, esc=cancel]:";
    default:
        return std::string();
    }
}

} // namespace

std::optional<std::string> GetEditPrompt(int mode, int step, int polyline_vertices, int arc_segments)
{
    // Checked before the lookup because a mode missing from the table clears the prompt, while a
    // mode past the last one must keep it.
    if (mode > kLastMode)
        return std::nullopt;
    if (mode == kModeDrawSection)
        return DrawSectionPrompt(step, polyline_vertices, arc_segments);
    // Adding a bolt pattern shows the same texts as editing one, so both modes share row 15; only
    // the local copy of the mode changes.
    if (mode == kModeAddBoltPattern)
        mode = kModeEditBoltPattern;
    const auto row = PromptTable().find(mode);
    if (row == PromptTable().end())
        return std::string();
    const ModePrompts& prompts = row->second;
    if (prompts.always)
        return *prompts.always;
    const auto text = prompts.steps.find(step);
    if (text != prompts.steps.end())
        return text->second;
    // For example, mode 5 at step 7 is not listed and its row says Keep, so the result is nullopt;
    // mode 20 at step 7 falls under Clear and gives an empty string.
    return prompts.otherwise == Otherwise::Keep ? std::nullopt : std::optional<std::string>(std::string());
}
