/*
 * Fills the drop-down list's colour set from a Qt palette: nine entries are copied from palette
 * roles, then two blends are worked out from those copies.
 */
#include "widgets/undo_list_colours.h"

#include <QPalette>

#include "foundation/colour/blend_colors.h"
#include "platform_qt/qt_colour.h"

namespace {

QColor Blend(const QColor& from, const QColor& to, int percent)
{
    return ToQColor(BlendColors(FromQColor(from), FromQColor(to), percent));
}

}  // namespace

CUndoListColours CUndoListColours::FromPalette(const QPalette& palette)
{
    CUndoListColours colours;
    colours.window = palette.color(QPalette::Base);
    colours.window_text = palette.color(QPalette::Text);
    colours.highlight = palette.color(QPalette::Highlight);
    colours.button_text = palette.color(QPalette::ButtonText);
    colours.button_face = palette.color(QPalette::Button);
    colours.button_highlight = palette.color(QPalette::Light);
    colours.button_shadow = palette.color(QPalette::Mid);
    colours.dark_shadow = palette.color(QPalette::Shadow);
    colours.light = palette.color(QPalette::Midlight);
    // Both blends read fields filled above, so they must stay below those assignments; a colour
    // not yet set would be blended as an invalid QColor.
    colours.face_blend = Blend(colours.button_face, colours.window, 70);
    colours.highlight_blend = Blend(colours.highlight, colours.window, 90);
    return colours;
}
