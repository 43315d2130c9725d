/*
 * Writes the entities that a drawing database holds in one state to a DXF file. Export drives it
 * all: it asks for a file name if none is set, builds the text in m_text through the base class's
 * writing methods, and saves it.
 */
#include "drawing/dxf/database_dxf_exporter.h"

#include <cfloat>
#include <filesystem>

#include "drawing/entity.h"
#include "drawing/vtr_database.h"
#include "platform/prompts.h"

CDatabaseDxfExporter::CDatabaseDxfExporter(CVTRDatabase* database, int state_code,
                                           teskra::platform::Prompts* prompts)
    : CDxfFile(nullptr, nullptr), m_database(database), m_prompts(prompts) {
  SetStateCode(state_code);
}

// A code outside the range leaves the previous one in force, also when the constructor passes it.
bool CDatabaseDxfExporter::SetStateCode(int code) {
  if (code < kStateHighlight || code > kStateSpare) return false;
  m_state_code = code;
  return true;
}

void CDatabaseDxfExporter::SetOutput(const std::string& file_name, const std::string& path) {
  m_file_name = file_name;
  m_path = path;
}

bool CDatabaseDxfExporter::AskFileName() {
  if (!m_prompts) return false;
  teskra::platform::FilePromptRequest request;
  request.title = m_prompt_title;
  // The default "*.dxf" is a pattern and no usable name, so it is not offered.
  request.file_name = m_file_name.empty() && m_default_name != "*.dxf" ? m_default_name : m_file_name;
  request.filters = {{"DXF Files (*.dxf)", {"*.dxf"}}, {"All Files (*.*)", {"*.*"}}};
  request.default_extension = "dxf";
  const auto chosen = m_prompts->PromptSaveFile(request);
  if (!chosen || chosen->path.empty()) return false;
  m_path = chosen->path;
  // A name typed without an extension gets the drawing's own.
  if (!std::filesystem::path(m_path).has_extension()) m_path += ".dxf";
  // Either kind of slash may separate folders: "out/plan" becomes the path "out/plan.dxf" and the
  // name "plan.dxf".
  const std::size_t slash = m_path.find_last_of("/\\");
  m_file_name = slash == std::string::npos ? m_path : m_path.substr(slash + 1);
  return !m_file_name.empty();
}

bool CDatabaseDxfExporter::Export(const CViewTransform* viewport) {
  if (!m_database) return false;
  if ((m_file_name.empty() || m_path.empty()) && !AskFileName()) return false;
  // A fresh stream keeps a second export from being appended to the text of the first.
  m_text = CDxfTextStream();
  AttachStream(&m_text);
  WriteFileHead(viewport);
  // The database keeps the position of this walk, so code called in the loop must not start
  // another one in the same state.
  for (CEntity* entity = m_database->GetFirstInState(m_state_code); entity;
       entity = m_database->GetNextInState(m_state_code)) {
    for (int part = 0; part < entity->GetExportPartCount(); ++part) ExportPart(*entity, part);
  }
  EndFile();
  const bool saved = SaveToFile(m_path, m_prompts);
  AttachStream(nullptr);
  return saved;
}

// The drawing's extents widened by 1% on each side; no z range.
void CDatabaseDxfExporter::WriteFileHead(const CViewTransform* viewport) {
  CPoint2D left_top, right_bottom;
  m_database->GetExtents(viewport, left_top, right_bottom);
  // World y grows upwards, so the top minus the bottom gives the height. Extents of 0 to 100 by 0
  // to 50 are written as -1 to 101 by -0.5 to 50.5.
  const double w = right_bottom.x - left_top.x;
  const double h = left_top.y - right_bottom.y;
  WriteHeader(left_top.x - 0.01 * w, right_bottom.y - 0.01 * h, right_bottom.x + 0.01 * w,
              left_top.y + 0.01 * h, DBL_MAX, DBL_MAX);
  WriteTables();
  BeginEntities();
}

void CDatabaseDxfExporter::ExportPart(const CEntity& entity, int part) {
  CPoint2DArray points;
  if (!entity.GetExportPart(part, points)) return;
  const COLORREF colour = entity.GetExportColor(part);
  const std::string layer = entity.GetExportLayer(part);
  // Two points alone do not make a line; unless the entity also asks for one, they go out as a
  // polyline.
  if (points.size() == 2 && entity.IsExportLine()) {
    WriteLine(points[0].x, points[0].y, 0.0, points[1].x, points[1].y, 0.0, colour, layer);
    return;
  }
  WritePolylineRgb(points.data(), static_cast<int>(points.size()), colour, layer);
}
