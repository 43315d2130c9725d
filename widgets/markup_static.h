#pragma once

#include <string>
#include <vector>

#include <QFont>
#include <QLabel>
#include <QPoint>
#include <QSize>

#include "platform/colour_ref.h"
#include "widgets/markup_runs.h"

class QPaintDevice;
class QPainter;

// A text label whose text carries tags for the face, size, colour, weight,
// slant, underline, super- and subscripts and vertical shifts of the runs
// that follow them:
//   "<color=165,123,247><size=32><face=Tahoma><b>Teskra 3.0"
// It paints run by run on a transparent background. A tag that cannot be
// applied is drawn as its keyword. Sizes are points at the device's vertical
// resolution.
class CMarkupStatic : public QLabel {
 public:
  // One text run placed for drawing: its top left corner, font and colour.
  struct Piece {
    QString text;
    QFont font;
    COLORREF colour = 0;
    QPoint top_left;
    QSize size;
  };

  explicit CMarkupStatic(const QString& text = {}, QWidget* parent = nullptr);

  void SetCaseInsensitiveTags(bool on) { m_case_insensitive = on; }
  // The colours "<color_object=N>" picks from.
  void SetOwnColours(std::vector<COLORREF> colours) { m_own_colours = std::move(colours); }
  // The colours "<color_global=N>" picks from in every label.
  static std::vector<COLORREF>& GlobalColours();

  // The runs of the current text, parsed again only when the text changed.
  const std::vector<CMarkupRun>& Runs() const;
  // Where each run goes when the label draws on the device in its own font,
  // starting at the origin, with the given text colour.
  std::vector<Piece> Layout(const QPaintDevice& device, COLORREF text_colour) const;
  // Draws the pieces of Layout into the rectangle's top left.
  void DrawInto(QPainter& painter, const QPoint& origin, COLORREF text_colour) const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  bool m_case_insensitive = true;
  std::vector<COLORREF> m_own_colours;
  mutable std::string m_parsed_text;
  mutable std::vector<CMarkupRun> m_runs;
};
