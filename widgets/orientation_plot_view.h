#pragma once

// What the side bar's "Data to Plot:" and "Bubble Size:" lists ask of the
// active orientation plot (the contour view and the chart view): which
// study quantity it plots, and which one sizes its bubbles (8199 sizes
// them all alike). A setter shows the change at once.
class IOrientationPlotView {
 public:
  virtual ~IOrientationPlotView() = default;
  virtual int GetDataToPlot() const = 0;
  virtual void SetDataToPlot(int code) = 0;
  virtual int GetBubbleSize() const = 0;
  virtual void SetBubbleSize(int code) = 0;
};
