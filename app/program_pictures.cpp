/*
 * Paints the icon and the splash picture through one shared routine for the tunnel and wedge. That
 * routine measures everything as a fraction of its box, so it serves any icon size as well as the
 * splash's 150-pixel block. The splash text sits at fixed pixel positions instead. As with any
 * QPixmap, the GUI application must exist first.
 */
#include "app/program_pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include "widgets/horseshoe_path.h"

namespace {

const QColor kRock(118, 112, 104);
const QColor kWedge(205, 92, 40);
const QColor kNight(22, 40, 78);

// The tunnel cut into a block of rock, with a wedge resting on its roof;
// the block fills the box.
void DrawTunnelAndWedge(QPainter& painter, const QRectF& box) {
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(kRock);
  painter.drawRoundedRect(box, box.width() * 0.12, box.width() * 0.12);
  // In a box of 100 by 100 the opening spans 22 to 78 across and 34 to 86 down.
  const QRectF opening(box.left() + box.width() * 0.22, box.top() + box.height() * 0.34, box.width() * 0.56,
                       box.height() * 0.52);
  QPolygonF wedge;
  // In that box the wedge's base lies at about 43, below the top of the opening at 34. The opening
  // is painted afterwards and cuts the base to the roof's curve.
  wedge << QPointF(opening.left() + opening.width() * 0.12, opening.top() + opening.height() * 0.18)
        << QPointF(opening.center().x(), box.top() + box.height() * 0.08)
        << QPointF(opening.right() - opening.width() * 0.12, opening.top() + opening.height() * 0.18);
  painter.setBrush(kWedge);
  painter.drawPolygon(wedge);
  painter.setBrush(Qt::white);
  painter.drawPath(HorseshoePath(opening));
}

}  // namespace

QPixmap MakeProgramIcon(int size) {
  QPixmap icon(size, size);
  // A new pixmap holds undefined pixels, and the block's rounded corners leave some of them
  // unpainted.
  icon.fill(Qt::transparent);
  QPainter painter(&icon);
  DrawTunnelAndWedge(painter, QRectF(0, 0, size, size));
  return icon;
}

QPixmap MakeSplashPicture(const QString& version, const QString& copyright) {
  constexpr int kWidth = 480;
  constexpr int kHeight = 300;
  QPixmap picture(kWidth, kHeight);
  QPainter painter(&picture);
  QLinearGradient sky(0, 0, 0, kHeight);
  sky.setColorAt(0.0, kNight);
  sky.setColorAt(1.0, kNight.lighter(170));
  painter.fillRect(picture.rect(), sky);
  DrawTunnelAndWedge(painter, QRectF(32, 60, 150, 150));

  painter.setPen(Qt::white);
  QFont title = painter.font();
  title.setPixelSize(44);
  title.setBold(true);
  painter.setFont(title);
  painter.drawText(QRect(205, 70, 265, 56), Qt::AlignLeft | Qt::AlignVCenter, "Teskra 3.0");
  QFont text = painter.font();
  text.setPixelSize(14);
  // The font copied from the painter is still the bold title font.
  text.setBold(false);
  painter.setFont(text);
  painter.drawText(QRect(205, 130, 265, 60), Qt::AlignLeft | Qt::TextWordWrap,
                   "Stability Analysis of Wedges for Underground Excavations");
  text.setPixelSize(12);
  painter.setFont(text);
  // Both lines are placed from the bottom edge: tops at 242 and 264, each 18 high, 4 pixels apart.
  painter.drawText(QRect(20, kHeight - 58, kWidth - 40, 18), Qt::AlignLeft, version);
  painter.drawText(QRect(20, kHeight - 36, kWidth - 40, 18), Qt::AlignLeft, copyright);
  return picture;
}
