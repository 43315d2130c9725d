#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "drawing/dxf/dxf_chain.h"
#include "drawing/dxf/dxf_read_settings.h"
#include "drawing/dxf/dxf_segments.h"
#include "drawing/dxf/dxf_text_stream.h"
#include "foundation/geometry/point2d.h"
#include "foundation/geometry/point3d.h"
#include "platform/colour_ref.h"

class CDocumentLink;

namespace teskra::platform {
class Prompts;
}

// Reading and writing of ASCII DXF over one text stream.
//
// Reading turns the line work of the ENTITIES section (LINE, POINT, ARC,
// CIRCLE, LWPOLYLINE, POLYLINE but a mesh) into straight segments with their
// layers, in the drawing's coordinates as seen from above, and chains them end
// to end, layer by layer; the caller takes the chains one at a time. Every point read is finite; how far out it may lie is for the
// caller to judge of the chain it takes. Writing puts out a header with the extents, a fixed table section,
// entities and the end of the file; colours are given as RGB and written as
// the nearest DXF colour number.
class CDxfFile {
 public:
  // The stream is borrowed; the owner is kept for derived classes.
  CDxfFile(CDxfTextStream* stream, CDocumentLink* owner);
  virtual ~CDxfFile() = default;
  CDxfFile(const CDxfFile&) = delete;
  CDxfFile& operator=(const CDxfFile&) = delete;

  void AttachStream(CDxfTextStream* stream) { m_stream = stream; }
  CDxfTextStream* GetStream() const { return m_stream; }
  CDocumentLink* GetOwner() const { return m_owner; }

  // -- Reading
  // The arc chords and the matching tolerance of the next read.
  void SetReadSettings(const CDxfReadSettings& settings) { m_read_settings = settings; }
  const CDxfReadSettings& GetReadSettings() const { return m_read_settings; }
  // The next chain of the file: true while one is returned. After the last,
  // the position goes back to the first chain and false is returned; with
  // `release` the chains are dropped then and the next call reads again.
  bool ReadEntities(CDxfChain& chain, bool release = true);
  // Why the last read gave no chains ("" when the file was read).
  const std::string& GetReadError() const { return m_read_error; }
  // The entities the last read left out of the chains because a value of
  // theirs is not a finite number, in file order; the caller decides whether
  // one of them mattered to what it takes.
  const std::vector<CDxfDroppedEntity>& GetDroppedEntities() const { return m_dropped; }
  // The entities of kinds the reader does not take that draw line work
  // (ELLIPSE, SPLINE, a mesh POLYLINE, ...), in file order, for the caller
  // to name.
  const std::vector<CDxfSkippedEntity>& GetSkippedEntities() const { return m_skipped; }
  // The unit the drawing's header names ($INSUNITS; see DxfUnitName), when it does.
  std::optional<int> GetDrawingUnits() const { return m_units; }

  // -- Writing
  // Header with the box widened by 1% of its size on each side of each axis,
  // then the tables and the start of the entities.
  void BeginFile(double xmin, double ymin, double zmin, double xmax, double ymax, double zmax);
  void WriteHeader(double min_x, double min_y, double max_x, double max_y, double min_z,
                   double max_z);
  void WriteTables();
  void BeginEntities();
  void EndFile();
  // A LINE between two points in space.
  void WriteLine(double x1, double y1, double z1, double x2, double y2, double z2, COLORREF colour,
                 const std::string& layer);
  // As above; a width above 0 writes a two-point POLYLINE of that width.
  void WriteLine(double x1, double y1, double z1, double x2, double y2, double z2, double width,
                 COLORREF colour, const std::string& layer);
  // A 2D POLYLINE of its points (none for fewer than two).
  void WritePolylineRgb(const CPoint2D* points, int count, COLORREF colour, const std::string& layer);
  void Write3DFace(const CPoint3D& c1, const CPoint3D& c2, const CPoint3D& c3, COLORREF colour,
                   const std::string& layer);
  void Write3DFace(const CPoint3D corners[4], COLORREF colour, const std::string& layer);
  // As above with the DXF colour number itself.
  void Write3DFaceWithColourNumber(const CPoint3D corners[4], int colour_number,
                                   const std::string& layer);

  // Puts the written text into the file; a file that cannot be created or
  // written is reported through `prompts` (when given) and gives false.
  bool SaveToFile(const std::string& path, teskra::platform::Prompts* prompts) const;

  static int NearestColourNumber(COLORREF colour);

 protected:
  void WriteGroup(int code, const std::string& value);
  void WriteGroup(int code, double value);
  void WriteColourGroup(COLORREF colour);
  void WriteColourNumberGroup(int colour_number);
  void WriteLayerGroup(const std::string& layer);

 private:
  bool ReadAll();

  CDxfTextStream* m_stream = nullptr;
  CDocumentLink* m_owner = nullptr;
  CDxfReadSettings m_read_settings;
  std::vector<CDxfChain> m_chains;
  std::size_t m_next_chain = 0;
  bool m_read_done = false;
  std::string m_read_error;
  std::vector<CDxfDroppedEntity> m_dropped;
  std::vector<CDxfSkippedEntity> m_skipped;
  std::optional<int> m_units;
};

// A text written into a DXF value line: CR and LF would start a new group, so
// they become blanks.
std::string DxfSafeText(const std::string& text);
// "%.16g" in the "C" way: the shortest text with at most 16 significant digits.
std::string FormatDxfNumber(double value);
// The message shown when a DXF file cannot be written.
std::string DxfWriteFailureMessage(const std::string& path, const std::string& reason);
// Shows that message through the prompts (nothing without them).
void ReportDxfWriteFailure(teskra::platform::Prompts* prompts, const std::string& path,
                           const std::string& reason);
