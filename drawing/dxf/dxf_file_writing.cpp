/*
 * Builds a DXF file as text in the attached stream, pair by pair, and SaveToFile then puts that
 * text on disk. Entities and header go out through WriteGroup, while the tables are copied line by
 * line. The calls must come in file order: BeginFile, the entities, EndFile, since EndFile closes
 * the section that BeginEntities opened. Without a stream the writers do nothing and SaveToFile
 * reports a failure.
 */
#include <cfloat>
#include <cmath>

#include "drawing/dxf/dxf_colour_table.h"
#include "drawing/dxf/dxf_file.h"
#include "drawing/dxf/dxf_tables.h"
#include "foundation/text/printf_text.h"
#include "platform/prompts.h"

namespace {

// The layer table announces two entries and defines layer "0" only; the
// layers the entities name are not declared.
constexpr const char* kLayerTable[] = {
    "  0", "TABLE", "  2", "LAYER", " 70", "     2",
    "  0", "LAYER", "  2", "0", " 70", "     0", " 62", "     7", "  6", "CONTINUOUS",
    "  0", "ENDTAB"};

// An unset value (DBL_MAX) or one that is not a number has no place in a
// header; it is written as 0.
std::string HeaderNumber(double value) {
  // An unset box from DBL_MAX to -DBL_MAX overflows to infinity when BeginFile widens it, so the
  // finite test is needed beside the comparison with DBL_MAX.
  return (value == DBL_MAX || !std::isfinite(value)) ? "0.0" : FormatDxfNumber(value);
}

}  // namespace

std::string DxfSafeText(const std::string& text) {
  std::string safe = text;
  // Replaced one for one: the length stays the same and a CR LF pair becomes two blanks.
  for (char& c : safe) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return safe;
}

// With 16 digits 0.1 is written as "0.1"; 17 would give 0.10000000000000001. Some doubles need the
// 17th digit, so a value read back may differ in its last bits.
std::string FormatDxfNumber(double value) { return FormatText("%.16g", value); }

std::string DxfWriteFailureMessage(const std::string& path, const std::string& reason) {
  return "The file " + path + " could not be written.\n" + reason;
}

void ReportDxfWriteFailure(teskra::platform::Prompts* prompts, const std::string& path,
                           const std::string& reason) {
  if (!prompts) return;
  teskra::platform::MessageRequest request;
  request.text = DxfWriteFailureMessage(path, reason);
  request.icon = teskra::platform::MessageIcon::Error;
  prompts->ShowMessage(request);
}

int CDxfFile::NearestColourNumber(COLORREF colour) { return NearestDxfColourNumber(colour); }

void CDxfFile::WriteGroup(int code, const std::string& value) {
  if (!m_stream) return;
  // The code is right-aligned in three columns, so 0 becomes "  0" and 10 becomes " 10". The value
  // goes out unchanged: a line break in it would shift every later code and value by a line.
  m_stream->WriteString(FormatText("%3d\n", code));
  m_stream->WriteString(value);
  m_stream->WriteString("\n");
}

void CDxfFile::WriteGroup(int code, double value) { WriteGroup(code, FormatDxfNumber(value)); }

void CDxfFile::WriteColourGroup(COLORREF colour) { WriteColourNumberGroup(NearestColourNumber(colour)); }

void CDxfFile::WriteColourNumberGroup(int colour_number) {
  WriteGroup(62, FormatText("%6d", colour_number));
}

// Layer names come from the caller, unlike the fixed keywords, so they are cleaned here for every
// entity.
void CDxfFile::WriteLayerGroup(const std::string& layer) { WriteGroup(8, DxfSafeText(layer)); }

void CDxfFile::BeginFile(double xmin, double ymin, double zmin, double xmax, double ymax,
                         double zmax) {
  // A box from 0 to 200 in x gives dx = 2 and a header from -2 to 202; an axis without extent is
  // not widened.
  const double dx = 0.01 * (xmax - xmin);
  const double dy = 0.01 * (ymax - ymin);
  const double dz = 0.01 * (zmax - zmin);
  // WriteHeader takes both z bounds last, unlike BeginFile. All six are doubles, so a mixed-up
  // order would still compile.
  WriteHeader(xmin - dx, ymin - dy, xmax + dx, ymax + dy, zmin - dz, zmax + dz);
  WriteTables();
  BeginEntities();
}

void CDxfFile::WriteHeader(double min_x, double min_y, double max_x, double max_y, double min_z,
                           double max_z) {
  WriteGroup(0, std::string("SECTION"));
  WriteGroup(2, std::string("HEADER"));
  WriteGroup(9, std::string("$EXTMIN"));
  WriteGroup(10, HeaderNumber(min_x));
  WriteGroup(20, HeaderNumber(min_y));
  WriteGroup(30, HeaderNumber(min_z));
  WriteGroup(9, std::string("$EXTMAX"));
  WriteGroup(10, HeaderNumber(max_x));
  WriteGroup(20, HeaderNumber(max_y));
  WriteGroup(30, HeaderNumber(max_z));
  WriteGroup(0, std::string("ENDSEC"));
}

void CDxfFile::WriteTables() {
  // Checked here because the lambda below uses the stream directly, without the check in
  // WriteGroup.
  if (!m_stream) return;
  auto write = [this](const char* line) {
    m_stream->WriteString(line);
    m_stream->WriteString("\n");
  };
  write("  0");
  write("SECTION");
  write("  2");
  write("TABLES");
  // The line types come before the layers because layer "0" refers to one by name, CONTINUOUS.
  for (const char* line : DxfLineTypeTable()) write(line);
  for (const char* line : kLayerTable) write(line);
  for (const char* line : DxfStyleTable()) write(line);
  write("  0");
  write("ENDSEC");
}

void CDxfFile::BeginEntities() {
  WriteGroup(0, std::string("SECTION"));
  WriteGroup(2, std::string("ENTITIES"));
}

void CDxfFile::EndFile() {
  // Ends the ENTITIES section, which must still be open; nothing reaches the disk until
  // SaveToFile.
  WriteGroup(0, std::string("ENDSEC"));
  WriteGroup(0, std::string("EOF"));
}

void CDxfFile::WriteLine(double x1, double y1, double z1, double x2, double y2, double z2,
                         COLORREF colour, const std::string& layer) {
  // A LINE carries z at both ends; the old "3DLINE" kind is dropped or
  // ignored by current readers, which would lose every sloping bolt.
  WriteGroup(0, std::string("LINE"));
  WriteLayerGroup(layer);
  WriteColourGroup(colour);
  WriteGroup(10, x1);
  WriteGroup(20, y1);
  WriteGroup(30, z1);
  WriteGroup(11, x2);
  WriteGroup(21, y2);
  WriteGroup(31, z2);
}

void CDxfFile::WriteLine(double x1, double y1, double z1, double x2, double y2, double z2,
                         double width, COLORREF colour, const std::string& layer) {
  // Written as a negation so that a width that is not a number also gives a plain LINE.
  if (!(width > 0.0)) {
    WriteLine(x1, y1, z1, x2, y2, z2, colour, layer);
    return;
  }
  WriteGroup(0, std::string("POLYLINE"));
  WriteLayerGroup(layer);
  WriteColourGroup(colour);
  // Groups 40 and 41 are the default start and end widths, so the equal values give a line of
  // constant width. Group 66 announces the vertices that follow, up to SEQEND.
  WriteGroup(40, width);
  WriteGroup(41, width);
  WriteGroup(66, std::string("     1"));
  for (const CPoint3D& p : {CPoint3D(x1, y1, z1), CPoint3D(x2, y2, z2)}) {
    WriteGroup(0, std::string("VERTEX"));
    WriteLayerGroup(layer);
    WriteColourGroup(colour);
    WriteGroup(10, p.x);
    WriteGroup(20, p.y);
    WriteGroup(30, p.z);
  }
  WriteGroup(0, std::string("SEQEND"));
  WriteLayerGroup(layer);
}

void CDxfFile::WritePolylineRgb(const CPoint2D* points, int count, COLORREF colour,
                                const std::string& layer) {
  // Tested before the first group goes out, so no POLYLINE is left without its vertices.
  if (!points || count < 2) return;
  WriteGroup(0, std::string("POLYLINE"));
  WriteLayerGroup(layer);
  WriteColourGroup(colour);
  WriteGroup(40, 0.0);
  WriteGroup(41, 0.0);
  WriteGroup(66, std::string("     1"));
  // No closed flag is written: an outline shows as closed only when its last point repeats the
  // first.
  for (int i = 0; i < count; ++i) {
    WriteGroup(0, std::string("VERTEX"));
    WriteLayerGroup(layer);
    WriteColourGroup(colour);
    WriteGroup(10, points[i].x);
    WriteGroup(20, points[i].y);
    WriteGroup(30, 0.0);
  }
  WriteGroup(0, std::string("SEQEND"));
  WriteLayerGroup(layer);
}

void CDxfFile::Write3DFace(const CPoint3D& c1, const CPoint3D& c2, const CPoint3D& c3,
                           COLORREF colour, const std::string& layer) {
  // A 3DFACE has four corners; a triangle is given by repeating the third.
  const CPoint3D corners[4] = {c1, c2, c3, c3};
  Write3DFace(corners, colour, layer);
}

void CDxfFile::Write3DFace(const CPoint3D corners[4], COLORREF colour, const std::string& layer) {
  Write3DFaceWithColourNumber(corners, NearestColourNumber(colour), layer);
}

void CDxfFile::Write3DFaceWithColourNumber(const CPoint3D corners[4], int colour_number,
                                           const std::string& layer) {
  WriteGroup(0, std::string("3DFACE"));
  WriteLayerGroup(layer);
  WriteColourNumberGroup(colour_number);
  for (int k = 0; k < 4; ++k) {
    // Corner k takes the codes 10 + k, 20 + k and 30 + k: the third corner, k = 2, is written
    // under 12, 22 and 32.
    WriteGroup(10 + k, corners[k].x);
    WriteGroup(20 + k, corners[k].y);
    WriteGroup(30 + k, corners[k].z);
  }
}

bool CDxfFile::SaveToFile(const std::string& path, teskra::platform::Prompts* prompts) const {
  std::string reason;
  if (m_stream && m_stream->SaveTo(path, &reason)) return true;
  // No SaveTo call supplied a reason in this case, so one is given here to keep the message
  // complete.
  if (!m_stream) reason = "Nothing was written.";
  ReportDxfWriteFailure(prompts, path, reason);
  return false;
}
