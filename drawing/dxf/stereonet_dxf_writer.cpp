/*
 * Turns drawing calls in integer units into DXF text, placed round a chosen centre and scaled to a
 * chosen radius. Settings go in first, because Open writes a head that already depends on them;
 * the entity calls then append to one memory stream, and Close ends the text and saves it.
 * Coordinates pass through X, Y and Length, colours through ColourNumber and LayerFor, and output
 * through Group. The label box is separate state: ExtendBox grows it and WriteBorder draws round
 * it, so the border comes after the labels.
 */
#include "drawing/dxf/stereonet_dxf_writer.h"

#include <unistd.h>

#include <filesystem>

#include "drawing/dxf/dxf_colour_table.h"
#include "drawing/dxf/dxf_file.h"
#include "drawing/dxf/dxf_tables.h"
#include "foundation/text/printf_text.h"

namespace {

constexpr double kTextPositionFactor = 0.0099009900990099;  // 1/101: labels sit just inside
// With input_scale at 100, 10000 drawing units make one radius: 10000 / 100 * 0.01 = 1.
constexpr double kLengthFactor = 0.01;
const COLORREF kBorderColour = MakeColour(255, 0, 0);

// %g keeps six significant digits, so 33.3333333 is written as 33.3333.
std::string Number(double value) { return FormatText("%g", value); }
std::string Fixed(double value) { return FormatText("%f", value); }
std::string Int6(int value) { return FormatText("%6d", value); }

// Why a new file could not go at `path`, or "" when it can.
std::string WhyNotWritable(const std::string& path) {
  namespace fs = std::filesystem;
  // Passing an error code keeps is_directory from throwing; a path it cannot examine counts as no
  // folder.
  std::error_code error;
  const fs::path target(path);
  // A bare name such as "net.dxf" has an empty parent path, so the current folder is tested
  // instead.
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, error)) return "The folder does not exist.";
  if (fs::is_directory(target, error)) return "A folder of that name is in the way.";
  if (::access(folder.c_str(), W_OK) != 0) return "Access to the folder was denied.";
  return {};
}

}  // namespace

// NaN fails both comparisons and infinity fails the upper one, so neither gets through.
bool IsValidStereonetRadius(double radius) { return radius >= 1e-100 && radius <= 1e300; }

bool IsValidStereonetCentre(double coordinate) { return coordinate >= -1e300 && coordinate <= 1e300; }

CStereonetDxfWriter::CStereonetDxfWriter(teskra::platform::Prompts* prompts) : m_prompts(prompts) {}

bool CStereonetDxfWriter::SetSettings(const CStereonetDxfSettings& settings) {
  // All four numbers are tested before anything is stored, so a refusal leaves no half-changed
  // settings. The layer name is not tested here; it goes through DxfSafeText each time it is
  // written.
  if (!IsValidStereonetRadius(settings.radius) || !IsValidStereonetCentre(settings.centre_x) ||
      !IsValidStereonetCentre(settings.centre_y) || !IsValidStereonetCentre(settings.centre_z))
    return false;
  m_settings = settings;
  return true;
}

bool CStereonetDxfWriter::RunPropertiesPrompt(IDxfPropertiesPrompt& prompt) {
  // The prompt edits a copy, so changes made before a cancel are dropped with it.
  CStereonetDxfSettings edited = m_settings;
  return prompt.EditProperties(edited) && SetSettings(edited);
}

bool CStereonetDxfWriter::Open(const std::string& path) {
  // Opening again without Close discards the text gathered so far. If the new path is then
  // refused, the writer stays closed and the entity calls do nothing.
  m_open = false;
  m_stream = CDxfTextStream();
  const std::string why = path.empty() ? "No file name was given." : WhyNotWritable(path);
  if (!why.empty()) {
    ReportDxfWriteFailure(m_prompts, path, why);
    return false;
  }
  m_path = path;
  m_open = true;
  WriteHead();
  return true;
}

bool CStereonetDxfWriter::Close() {
  if (!m_open) return false;
  Group("  0", "ENDSEC");
  Group("  0", "EOF");
  // Cleared before the save, so a failed save also ends the file: a second Close returns false
  // without writing another end. The text can still be read through GetText.
  m_open = false;
  std::string reason;
  if (m_stream.SaveTo(m_path, &reason)) return true;
  ReportDxfWriteFailure(m_prompts, m_path, reason);
  return false;
}

void CStereonetDxfWriter::Line(const std::string& text) {
  m_stream.WriteString(text);
  m_stream.WriteString("\n");
}

// DXF is read as pairs of lines, a group code and then its value. A missing or extra line would
// shift every pair after it.
void CStereonetDxfWriter::Group(const char* code, const std::string& value) {
  Line(code);
  Line(value);
}

int CStereonetDxfWriter::ColourNumber(COLORREF colour) const {
  return m_settings.all_white ? 7 : NearestDxfColourNumber(colour);
}

// With colour layers on, a layer named "Net" and colour number 1 give "Net1".
std::string CStereonetDxfWriter::LayerFor(COLORREF colour) const {
  const std::string layer = DxfSafeText(m_settings.layer_name);
  if (!m_settings.colour_layers) return layer;
  return layer + std::to_string(ColourNumber(colour));
}

// Dividing by the double input_scale keeps the fraction of an integer v. With centre_x 50, radius
// 200 and input_scale 100, v = 2500 gives 50 + 25 * 200 * 0.01 = 100.
std::string CStereonetDxfWriter::X(int v) const {
  return Number(m_settings.centre_x + v / input_scale * m_settings.radius * kLengthFactor);
}

std::string CStereonetDxfWriter::Y(int v) const {
  return Number(m_settings.centre_y + v / input_scale * m_settings.radius * kLengthFactor);
}

// Scales like X and Y but leaves the centre out, since a radius, width or text height must not
// move with the net.
std::string CStereonetDxfWriter::Length(int v) const {
  return Number(v / input_scale * m_settings.radius * kLengthFactor);
}

std::string CStereonetDxfWriter::Z() const { return Number(m_settings.centre_z); }

void CStereonetDxfWriter::WriteHead() {
  const double r = m_settings.radius;
  const double cx = m_settings.centre_x;
  const double cy = m_settings.centre_y;
  Group("  0", "SECTION");
  Group("  2", "HEADER");
  Group("  9", "$ACADVER");
  Group("  1", "AC1009");
  Group("  9", "$INSBASE");
  Group(" 10", "0.0");
  Group(" 20", "0.0");
  Group(" 30", "0.0");
  Group("  9", "$EXTMIN");
  // For centre 0 and radius 100 the extents run from (-123.5, -135.5) to (200.5, 135.5), further
  // to the right than to the left. The limits below lie just outside them, from (-124, -136) to
  // (201, 136).
  Group(" 10", Fixed(cx - 1.235 * r));
  Group(" 20", Fixed(cy - 1.355 * r));
  Group(" 30", "0.0");
  Group("  9", "$EXTMAX");
  Group(" 10", Fixed(cx + 2.005 * r));
  Group(" 20", Fixed(cy + 1.355 * r));
  Group(" 30", "0.0");
  Group("  9", "$LIMMIN");
  Group(" 10", Fixed(cx - 1.24 * r));
  Group(" 20", Fixed(cy - 1.36 * r));
  Group("  9", "$LIMMAX");
  Group(" 10", Fixed(cx + 2.01 * r));
  Group(" 20", Fixed(cy + 1.36 * r));
  Group("  0", "ENDSEC");

  Group("  0", "SECTION");
  Group("  2", "TABLES");
  for (const char* line : DxfLineTypeTable()) Line(line);
  Group("  0", "TABLE");
  Group("  2", "LAYER");
  Group(" 70", "     3");
  Group("  0", "LAYER");
  Group("  2", "0");
  Group(" 70", "     0");
  Group(" 62", "     7");
  Group("  6", "CONTINUOUS");
  std::vector<std::string> layers = {DxfSafeText(table_layer)};
  if (m_settings.colour_layers) {
    // These names must match what LayerFor builds for the numbers 1 to 7, so both join the same
    // safe text and number.
    for (int digit = 1; digit <= 7; ++digit) layers.push_back(DxfSafeText(m_settings.layer_name) + std::to_string(digit));
  }
  for (const std::string& layer : layers) {
    Group("  0", "LAYER");
    Group("  2", layer);
    Group(" 70", "    64");
    Group(" 62", "     7");
    Group("  6", "CONTINUOUS");
  }
  Group("  0", "ENDTAB");
  for (const char* line : DxfStyleTable()) Line(line);
  Group("  0", "ENDSEC");
  Group("  0", "SECTION");
  Group("  2", "BLOCKS");
  Group("  0", "ENDSEC");
  Group("  0", "SECTION");
  // This section is left open for the entity calls; the ENDSEC that Close writes ends it.
  Group("  2", "ENTITIES");
}

void CStereonetDxfWriter::WriteCircle(int cx, int cy, int r, COLORREF colour) {
  if (!m_open) return;
  Group("  0", "CIRCLE");
  Group("  8", LayerFor(colour));
  Group(" 62", Int6(ColourNumber(colour)));
  Group(" 10", X(cx));
  Group(" 20", Y(cy));
  Group(" 30", Z());
  Group(" 40", Length(r));
}

// Takes a DXF colour number and finished coordinate text, so the caller converts colour and layer
// once for the whole polyline.
void CStereonetDxfWriter::WriteVertex(const std::string& layer, int colour, const std::string& x,
                                      const std::string& y) {
  Group("  0", "VERTEX");
  Group("  8", layer);
  Group(" 62", Int6(colour));
  Group(" 10", x);
  Group(" 20", y);
  Group(" 30", Z());
}

void CStereonetDxfWriter::WriteLine(int x1, int y1, int x2, int y2, COLORREF colour, int width) {
  if (!m_open) return;
  const std::string layer = LayerFor(colour);
  const int number = ColourNumber(colour);
  // A plain LINE record carries no line width here, so a positive width takes the other branch: a
  // polyline of two vertices with the same width at both ends.
  if (width <= 0) {
    Group("  0", "LINE");
    Group("  8", layer);
    Group(" 62", Int6(number));
    Group(" 10", X(x1));
    Group(" 20", Y(y1));
    Group(" 30", Z());
    Group(" 11", X(x2));
    Group(" 21", Y(y2));
    Group(" 31", Z());
    return;
  }
  Group("  0", "POLYLINE");
  Group("  8", layer);
  Group(" 62", Int6(number));
  Group(" 40", Length(width));
  Group(" 41", Length(width));
  // Announces that VERTEX records follow; the SEQEND record below has to close them.
  Group(" 66", "     1");
  Group(" 10", Number(m_settings.centre_x));
  Group(" 20", Number(m_settings.centre_y));
  Group(" 30", Z());
  WriteVertex(layer, number, X(x1), Y(y1));
  WriteVertex(layer, number, X(x2), Y(y2));
  Group("  0", "SEQEND");
  Group("  8", layer);
  Group(" 62", Int6(number));
}

void CStereonetDxfWriter::WritePolyline(const CPixelPoint* points, int count, int start_width,
                                        int end_width, COLORREF colour, bool closed) {
  // A null array or fewer than two points writes nothing at all, so no polyline header is left
  // without its vertices.
  if (!m_open || !points || count < 2) return;
  const std::string layer = LayerFor(colour);
  const int number = ColourNumber(colour);
  Group("  0", "POLYLINE");
  Group("  8", layer);
  Group(" 62", Int6(number));
  Group(" 40", Length(start_width));
  Group(" 41", Length(end_width));
  Group(" 66", " 1");
  // The flag makes the reader join the last vertex to the first, so callers need not repeat the
  // first point.
  if (closed) Group(" 70", " 1");
  Group(" 10", Number(m_settings.centre_x));
  Group(" 20", Number(m_settings.centre_y));
  Group(" 30", Z());
  for (int i = 0; i < count; ++i) WriteVertex(layer, number, X(points[i].x), Y(points[i].y));
  Group("  0", "SEQEND");
  Group("  8", layer);
  Group(" 62", Int6(number));
}

void CStereonetDxfWriter::WriteText(int x, int y, int height, COLORREF colour,
                                    const std::string& text, int horizontal_alignment,
                                    int vertical_alignment) {
  if (!m_open) return;
  // Positions use 1/101 where X and Y use 1/100: for radius 100 and input_scale 100, x = 10000
  // lands about 99.01 from the centre instead of 100. The text height still goes through Length.
  const double scale = m_settings.radius * kTextPositionFactor / input_scale;
  const std::string tx = Number(m_settings.centre_x + x * scale);
  const std::string ty = Number(m_settings.centre_y + y * scale);
  Group("  0", "TEXT");
  Group("  8", DxfSafeText(m_settings.layer_name));
  Group(" 62", Int6(ColourNumber(colour)));
  Group(" 72", Int6(horizontal_alignment));
  Group(" 73", Int6(vertical_alignment));
  Group("  7", "STANDARD");
  Group(" 10", tx);
  Group(" 20", ty);
  Group(" 30", Z());
  // The same point is given again as the alignment point, which DXF readers use once either
  // alignment value is not zero.
  Group(" 11", tx);
  Group(" 21", ty);
  Group(" 31", Z());
  Group(" 40", Length(height));
  Group("  1", DxfSafeText(text));
}

// The box starts with its minima at INT_MAX and its maxima near INT_MIN, so the first point sets
// all four sides.
void CStereonetDxfWriter::ExtendBox(int x, int y) {
  box_min_x = std::min(box_min_x, x);
  box_min_y = std::min(box_min_y, y);
  box_max_x = std::max(box_max_x, x);
  box_max_y = std::max(box_max_y, y);
}

void CStereonetDxfWriter::WriteBorder() {
  // A side still at its starting value means no label was added. Returning here also keeps the
  // 1000 unit margin from being added to INT_MAX.
  if (box_min_x == INT_MAX || box_min_y == INT_MAX || box_max_x == INT_MIN + 1 ||
      box_max_y == INT_MIN + 1) {
    return;
  }
  // Corners go round in order, so the closed polyline does not cross itself. A box from 0 to 500
  // on both axes gives a frame from -1000 to 1500. WritePolyline tests whether a file is open.
  const CPixelPoint frame[] = {{box_min_x - 1000, box_min_y - 1000},
                               {box_max_x + 1000, box_min_y - 1000},
                               {box_max_x + 1000, box_max_y + 1000},
                               {box_min_x - 1000, box_max_y + 1000}};
  WritePolyline(frame, 4, 0, 0, kBorderColour, true);
}
