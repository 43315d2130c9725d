/*
 * Draws the text laid over a 3D pane: legend rows with colour swatches, stress range lines,
 * measuring texts and the bottom line. DrawOverlays leads and tries the legend first; when
 * DrawLegendList returns true, the stress range has claimed the bottom corner and nothing else is
 * written. Positions are worked out in window pixels, and DrawWindowText and DrawSwatch unproject
 * them into the scene before drawing. Row spacing comes from LineHeight, so the text calls need
 * the pane's OpenGL context and its text lists.
 */
#include "view3d/wedge_view_renderer.h"

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "drawing/view_transform.h"
#include "foundation/settings/display_options.h"
#include "render3d/gl_draw.h"

#include <optional>
#include <span>
#include <vector>

namespace {

constexpr int kMargin = kOverlayMargin;
constexpr int kSwatchWidth = 20;
constexpr int kSwatchHeight = 10;
constexpr int kTextAfterSwatch = 30;
constexpr COLORREF kRed = 0x0000FF;
constexpr COLORREF kBlue = 0xFF0000;
const char* const kTypicalText = "Typical Text Height 12345678";

}  // namespace

// Measures one fixed sample so that every row gets the same height whatever its own text. If the
// extent can't be had the height is 0, and rows spaced by it fall on one another.
int CWedgeViewRenderer::LineHeight() const
{
    const std::optional<CTextExtent> extent = GLGetTextExtent(kTypicalText);
    return extent ? extent->cy : 0;
}

void CWedgeViewRenderer::DrawWindowText(const CPixelRect& client, int x, int y, const std::string& text)
{
    if (text.empty())
        return;
    // A point that can't be unprojected gives no position, and the text is left out.
    const std::optional<CPoint3D> position = GLUnProjectInView({x, y}, client, 0.5, 0.5);
    if (position)
        GLDrawText(*position, m_text_lists, text);
}

// The corner texts: the legend at the top left, then at the bottom the
// pane's title or its wedge's data, or the measuring texts. They lie over
// the scene, not in it: with the depth test on, a model that fills the pane
// (a vertex far out, a close zoom) hid them behind its faces.
void CWedgeViewRenderer::DrawOverlays(const CPixelRect& client, COLORREF background, bool active)
{
    const CGLDisable over_the_scene(ECapability::DepthTest);
    const CDisplayOptions& options = m_document->GetDisplayOptions();
    // The legend is called before the option is tested, so switching the label text off hides the
    // corner texts but not the legend.
    if (DrawLegendList(client) || options.m_opengl_view_label_text == 0)
        return;
    const CGLDisable unlit(ECapability::Lighting);
    const int h = LineHeight();
    const int bottom = client.Height() - kMargin;
    // One line height above the bottom line: with a line height of 16, a bottom line at 580 puts
    // this one at 564.
    const int above_bottom = client.Height() - h - kMargin;
    GLSetMaterialColor(GetOverlayBaseColour(background), 1.0);

    const int mode = m_document->GetEditMode();
    if (mode == kEditModeMeasure || mode == kEditModeMoveSpotBolts) {
        // Without a measuring line, the measure mode falls through to the ordinary bottom line;
        // moving spot bolts does so only if the document has wedges.
        if (GetOverlayMeasureLine(*m_document) != nullptr) {
            const COverlayTexts texts = BuildOverlayTexts(*m_document, GetOverlayPane(), *m_overlay, false);
            DrawWindowText(client, kMargin, h, texts[0]);
            DrawWindowText(client, kMargin, 2 * h, texts[1]);
            GLSetMaterialColor(m_overlay->MapColor(kBlue), 1.0);
            DrawWindowText(client, kMargin, bottom, texts[3]);
            GLSetMaterialColor(m_overlay->MapColor(kRed), 1.0);
            DrawWindowText(client, kMargin, above_bottom, texts[2]);
            return;
        }
        if (mode == kEditModeMoveSpotBolts && m_document->GetWedges() == nullptr)
            return;
    }
    const CGLRasterPosSaver raster;
    DrawWindowText(client, kMargin, bottom, GetBottomLine(*m_document, GetOverlayPane(), active));
}

// Within the lines the pane has room for: a long list of stress bands keys
// several bands on a line rather than running past the pane's bottom.
bool CWedgeViewRenderer::DrawLegendList(const CPixelRect& client)
{
    const int h = LineHeight();
    const int rows = GetOverlayLegendRows(client.Height(), h);
    const COverlayLegendList list = BuildLegendList(*m_document, GetOverlayPane(), *m_overlay, rows);
    // An empty legend also skips the stress range lines, and false lets the caller write its
    // corner texts.
    if (list.empty())
        return false;
    const CDisplayOptions& options = m_document->GetDisplayOptions();
    const CGLDisable unlit(ECapability::Lighting);
    // Scratch storage declared outside the loop, so the swatches share one buffer.
    std::vector<float> pixels;
    for (std::size_t i = 0; i < list.size() && static_cast<int>(i) < rows; ++i) {
        const COverlayLegendEntry& entry = list[i];
        // The first row sits one line height down, not at 0: with a height of 16 the rows fall at
        // 16, 32 and 48.
        const int y = h + static_cast<int>(i) * h;
        const COLORREF colour = options.MapColour(entry.colour);
        GLSetMaterialColor(colour, 1.0);
        DrawWindowText(client, entry.swatch ? kTextAfterSwatch : kMargin, y, entry.text);
        if (!entry.swatch)
            continue;
        // An entry without bands is shown as a single block of its own colour. The colours are
        // passed unmapped because DrawSwatch maps each one; the span points into the list, which
        // outlives the call.
        const std::span<const COLORREF> colours = entry.band_colours.empty()
                                                      ? std::span<const COLORREF>(&entry.colour, 1)
                                                      : std::span<const COLORREF>(entry.band_colours);
        DrawSwatch(client, y, colours, pixels);
    }
    return DrawStressRangeLines(client);
}

// The colours side by side, each as wide as the others, together one
// swatch wide.
void CWedgeViewRenderer::DrawSwatch(const CPixelRect& client, int y, std::span<const COLORREF> colours,
                                    std::vector<float>& pixels)
{
    const CDisplayOptions& options = m_document->GetDisplayOptions();
    const int count = static_cast<int>(colours.size());
    for (int k = 0; k < count; ++k) {
        // Both edges are computed from the full width, so rounding leaves no gap: three colours in
        // 20 pixels start at offsets 0, 6 and 13 and end at 20, giving widths of 6, 7 and 7.
        const int left = kMargin + k * kSwatchWidth / count;
        const int right = kMargin + (k + 1) * kSwatchWidth / count;
        const std::optional<CPoint3D> corner = GLUnProjectInView({left, y}, client, 0.5, 0.0);
        if (corner)
            GLDrawColourBlock(*corner, options.MapColour(colours[static_cast<std::size_t>(k)]), pixels,
                              right - left, kSwatchHeight);
    }
}

bool CWedgeViewRenderer::DrawStressRangeLines(const CPixelRect& client)
{
    const CStressRangeLines lines = GetStressRangeLines(*m_document);
    // The result tells whether the range applies, not whether it was drawn. A range that applies
    // but isn't drawn still returns true, which keeps the bottom line out of the corner.
    if (!lines.applies || !lines.drawn)
        return lines.applies;
    const int h = LineHeight();
    GLSetMaterialColor(lines.minimum_colour, 1.0);
    DrawWindowText(client, kMargin, client.Height() - kMargin, lines.minimum);
    GLSetMaterialColor(lines.maximum_colour, 1.0);
    DrawWindowText(client, kMargin, client.Height() - h - kMargin, lines.maximum);
    return true;
}
