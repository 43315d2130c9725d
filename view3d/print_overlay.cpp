/*
 * Draws the vector and text parts of a printed pane over its picture. The strokes come first,
 * scaled from picture pixels to the page, then the corner texts, and last the wedge numbers from
 * the wedges entity. The corner texts are placed by the page rectangle, while strokes and numbers
 * share the image corner that ImageCorner computes. The painter's state is saved at the start and
 * restored at the end.
 */
#include "view3d/print_overlay.h"

#include "document/scene/label_placement.h"
#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "foundation/settings/display_options.h"
#include "platform_qt/qt_colour.h"
#include "view3d/overlay_texts.h"
#include "view3d/wedge_view_renderer.h"
#include "widgets/font_dialog.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>

namespace {

constexpr double kMarginInches = 0.06;

// GDI places a text by the top left of its cell, Qt by its baseline.
void DrawTopLeft(QPainter& painter, double x, double y, const std::string& text)
{
    if (text.empty())
        return;
    painter.drawText(QPointF(x, y + painter.fontMetrics().ascent()), QString::fromStdString(text));
}

int HeightOf(const QPainter& painter, const std::string& text)
{
    return painter.fontMetrics().boundingRect(QString::fromStdString(text)).height();
}

// The image's corner: the image lies centred on the page rectangle.
QPointF ImageCorner(const QRect& page, const QRect& image)
{
    // Only the image's size is used, not its own position. Dividing by 2.0 keeps half pixels: a
    // 200 wide image on a 401 wide page starts 100.5 in.
    return {page.left() + (page.width() - image.width()) / 2.0, page.top() + (page.height() - image.height()) / 2.0};
}

// Each number where the screen puts it relative to the pane.
void DrawLabels(QPainter& painter, const CEnt_Wedges& wedges, const QRect& page, const QRect& image)
{
    const QPen pen = painter.pen();
    const QPointF corner = ImageCorner(page, image);
    const double left = corner.x();
    const double top = corner.y();
    for (const CSceneLabel& label : wedges.GetLabels()) {
        const QString text = QString::fromStdString(label.text);
        // The offset is measured with the painter's font, so it follows the size the number has on
        // the page, not the one it has on the screen.
        const CPoint2D offset = LabelBaselineOffsetOnPage(
            label.angle, painter.fontMetrics().horizontalAdvance(text), painter.fontMetrics().height());
        painter.setPen(ToQColor(label.colour));
        // The fractions refer to the whole picture: 0.25 on an image 400 wide lies 100 to the
        // right of its corner, before the offset is added.
        const QPointF baseline(left + label.x_fraction * image.width() + offset.x,
                               top + label.y_fraction * image.height() + offset.y);
        painter.drawText(baseline, text);
    }
    painter.setPen(pen);
}

void DrawStrokes(QPainter& painter, std::span<const CPrintStroke> strokes, const QSize& picture, const QRect& page,
                 const QRect& image)
{
    // An empty picture would make the two scales below divide by zero.
    if (picture.isEmpty())
        return;
    const QPointF corner = ImageCorner(page, image);
    // With an 800 wide picture on a 400 wide image the scale is 0.5, so a point at x = 600 lands
    // 300 from the corner.
    const double sx = static_cast<double>(image.width()) / picture.width();
    const double sy = static_cast<double>(image.height()) / picture.height();
    QPen pen;
    // Millimetres become device pixels by way of inches: at 600 dots per inch, 0.3 / 25.4 * 600 is
    // about 7.1 pixels.
    pen.setWidthF(kPrintStrokeMillimetres / 25.4 * painter.device()->logicalDpiX());
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    for (const CPrintStroke& stroke : strokes) {
        QPolygonF line;
        for (const CPoint2D& p : stroke.points)
            line << QPointF(corner.x() + p.x * sx, corner.y() + p.y * sy);
        pen.setColor(ToQColor(stroke.colour));
        painter.setPen(pen);
        painter.drawPolyline(line);
    }
}

}  // namespace

void DrawPrintOverlay(QPainter& painter, const CTeskraDoc& document, const COverlayPane& pane,
                      const CViewTransform& overlay, const QRect& page, const QRect& image,
                      std::span<const CPrintStroke> strokes, const QSize& picture)
{
    painter.save();
    DrawStrokes(painter, strokes, picture, page, image);
    CLogFont face;
    int point_size = 10;
    document.GetDisplayOptions().GetOpenGLFont(face, point_size);
    painter.setFont(ToQFont(face, point_size));
    painter.setBackgroundMode(Qt::TransparentMode);

    const COverlayTexts texts = BuildOverlayTexts(document, pane, overlay, false);
    const QPaintDevice* device = painter.device();
    const double mx = kMarginInches * device->logicalDpiX();
    const double my = kMarginInches * device->logicalDpiY();
    const double x = page.left() + mx;
    DrawTopLeft(painter, x, page.top() + my, texts[0]);
    // An empty first text has no height, so the second moves up into its place.
    DrawTopLeft(painter, x, page.top() + my + HeightOf(painter, texts[0]), texts[1]);
    const int bottom_height = HeightOf(painter, texts[2]);
    DrawTopLeft(painter, x, page.top() + page.height() - my - bottom_height, texts[2]);
    // The fourth text stands one line above the third, both spaced by the third's height.
    DrawTopLeft(painter, x, page.top() + page.height() - my - 2 * bottom_height, texts[3]);
    if (const CEnt_Wedges* wedges = document.GetWedges())
        DrawLabels(painter, *wedges, page, image);
    painter.restore();
}
