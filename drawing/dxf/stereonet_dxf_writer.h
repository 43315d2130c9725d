#pragma once

#include <climits>
#include <string>

#include "drawing/dxf/dxf_text_stream.h"
#include "platform/colour_ref.h"
#include "platform/pixel_geometry.h"

namespace teskra::platform {
class Prompts;
}

// What the "DXF File Properties" prompt edits before a stereonet export.
struct CStereonetDxfSettings {
  std::string layer_name = "Teskra Stereonet";
  double centre_x = 0.0;
  double centre_y = 0.0;
  double centre_z = 0.0;
  double radius = 100.0;           // of the stereonet in the file
  bool all_white = false;          // every colour number becomes 7
  bool black_text_white = true;    // read by the view when it writes text
  bool add_title = true;           // read by the view
  bool add_border = true;          // read by the view, which then calls WriteBorder
  bool colour_layers = false;      // one layer per colour number
};

// The radius the prompt accepts, 1e-100 to 1e300, and each centre
// coordinate, -1e300 to 1e300: the file's numbers reach about |centre| +
// 2.1 x radius, which stays finite.
bool IsValidStereonetRadius(double radius);
bool IsValidStereonetCentre(double coordinate);

// The properties prompt; the dialog lives with the views. True on OK, with
// the settings as the user left them.
class IDxfPropertiesPrompt {
 public:
  virtual ~IDxfPropertiesPrompt() = default;
  virtual bool EditProperties(CStereonetDxfSettings& settings) = 0;
};

// Writes the stereonet view's drawing pass as a 2D DXF file: every circle,
// line, polyline and text the view draws (in its drawing units, integers) is
// placed and scaled so that the net has the chosen centre and radius.
// The text is kept in memory and put on disk whole by Close.
class CStereonetDxfWriter {
 public:
  explicit CStereonetDxfWriter(teskra::platform::Prompts* prompts = nullptr);
  virtual ~CStereonetDxfWriter() = default;

  // Asks for the settings; on OK they replace the writer's (a radius or
  // centre out of range is refused with the settings unchanged). True when
  // accepted.
  bool RunPropertiesPrompt(IDxfPropertiesPrompt& prompt);
  bool SetSettings(const CStereonetDxfSettings& settings);
  const CStereonetDxfSettings& GetSettings() const { return m_settings; }
  bool IsBlackTextWhite() const { return m_settings.black_text_white; }

  // Starts a file for `path` and writes its head. A path whose folder
  // cannot take a new file is reported through the prompts: false.
  bool Open(const std::string& path);
  // Writes the end and puts the file on disk; a failure is reported: false.
  bool Close();
  bool IsOpen() const { return m_open; }
  const std::string& GetPath() const { return m_path; }
  const std::string& GetText() const { return m_stream.Text(); }

  // -- Entities, in drawing units (written only while a file is open)
  void WriteCircle(int cx, int cy, int r, COLORREF colour);
  void WriteLine(int x1, int y1, int x2, int y2, COLORREF colour, int width);
  void WritePolyline(const CPixelPoint* points, int count, int start_width, int end_width,
                     COLORREF colour, bool closed);
  void WriteText(int x, int y, int height, COLORREF colour, const std::string& text,
                 int horizontal_alignment, int vertical_alignment);
  // A red frame 1000 units outside the label box, once the view has set it.
  void WriteBorder();

  // -- The box of the exported labels, kept by the view
  void ExtendBox(int x, int y);
  int box_min_x = INT_MAX;
  int box_min_y = INT_MAX;
  int box_max_x = INT_MIN + 1;
  int box_max_y = INT_MIN + 1;

  double input_scale = 100.0;  // divisor of every incoming value
  std::string table_layer = "0";

 private:
  void WriteHead();
  void Line(const std::string& text);
  void Group(const char* code, const std::string& value);
  int ColourNumber(COLORREF colour) const;
  std::string LayerFor(COLORREF colour) const;
  std::string X(int v) const;
  std::string Y(int v) const;
  std::string Length(int v) const;
  std::string Z() const;
  void WriteVertex(const std::string& layer, int colour, const std::string& x, const std::string& y);

  teskra::platform::Prompts* m_prompts;
  CStereonetDxfSettings m_settings;
  CDxfTextStream m_stream;
  std::string m_path;
  bool m_open = false;
};
