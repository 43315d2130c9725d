#include "view3d/print_overlay.h"

#include "document/scene/wedges_entity.h"
#include "document/teskra_doc.h"
#include "foundation/settings/display_options.h"
#include "platform_qt/qt_colour.h"
#include "view3d/overlay_texts.h"
#include "widgets/font_dialog.h"

#include <QFontMetrics>
#include <QPaintDevice>
#include <QPainter>

#include <cmath>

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

void DrawLabels(QPainter& painter, const CEnt_Wedges& wedges, const QRect& page, const QRect& image)
{
    const QPen pen = painter.pen();
    const double left = page.left() + (page.width() - image.width()) / 2.0;
    const double top = page.top() + (page.height() - image.height()) / 2.0;
    for (const CSceneLabel& label : wedges.GetLabels()) {
        const QString text = QString::fromStdString(label.text);
        const double w = painter.fontMetrics().horizontalAdvance(text);
        const double k = painter.fontMetrics().height();
        painter.setPen(ToQColor(label.colour));
        DrawTopLeft(painter, left + label.x_fraction * image.width() + w * (1.5 * std::cos(label.angle) - 0.5),
                    top + label.y_fraction * image.height() + k * (1.5 * std::sin(label.angle) - 0.5), label.text);
    }
    painter.setPen(pen);
}

}  // namespace

void DrawPrintOverlay(QPainter& painter, const CTeskraDoc& document, const COverlayPane& pane,
                      const CViewTransform& overlay, const QRect& page, const QRect& image)
{
    painter.save();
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
    DrawTopLeft(painter, x, page.top() + my + HeightOf(painter, texts[0]), texts[1]);
    const int bottom_height = HeightOf(painter, texts[2]);
    DrawTopLeft(painter, x, page.top() + page.height() - my - bottom_height, texts[2]);
    DrawTopLeft(painter, x, page.top() + page.height() - my - 2 * bottom_height, texts[3]);
    if (const CEnt_Wedges* wedges = document.GetWedges())
        DrawLabels(painter, *wedges, page, image);
    painter.restore();
}
