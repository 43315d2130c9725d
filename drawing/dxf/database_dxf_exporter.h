#pragma once

#include <string>

#include "drawing/dxf/dxf_file.h"

class CEntity;
class CVTRDatabase;
class CViewTransform;

// DXF export of a drawing database: every entity in the chosen state (24,
// 25 or 26) writes its export parts, two-point parts of line entities as
// LINEs and the others as POLYLINEs. Used for one export.
class CDatabaseDxfExporter : public CDxfFile {
 public:
  CDatabaseDxfExporter(CVTRDatabase* database, int state_code,
                       teskra::platform::Prompts* prompts = nullptr);

  void SetDatabase(CVTRDatabase* database) { m_database = database; }
  // Only 24-26; false, with the code kept, for any other.
  bool SetStateCode(int code);
  int GetStateCode() const { return m_state_code; }
  // The name the save prompt proposes ("*.dxf" until set).
  void SetFilter(const std::string& default_name) { m_default_name = default_name; }
  // The save prompt's title, which says what is exported.
  void SetPromptTitle(const std::string& title) { m_prompt_title = title; }
  // A preset target; with both set no prompt is shown.
  void SetOutput(const std::string& file_name, const std::string& path);
  const std::string& GetPath() const { return m_path; }

  // Writes the file, asking for its name first when none is preset. False
  // without a database, when the prompt is cancelled, or when the file
  // cannot be written (reported through the prompts).
  bool Export(const CViewTransform* viewport);

 private:
  bool AskFileName();
  void WriteFileHead(const CViewTransform* viewport);
  void ExportPart(const CEntity& entity, int part);

  CVTRDatabase* m_database;
  int m_state_code = 25;
  teskra::platform::Prompts* m_prompts;
  std::string m_default_name = "*.dxf";
  std::string m_prompt_title = "Export DXF";
  std::string m_file_name;
  std::string m_path;
  CDxfTextStream m_text;
};
