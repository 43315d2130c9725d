#pragma once

#include <string>

#include "document/keyword_file_reader.h"
#include "document/model_repair_log.h"

class CJointPropertyList;
class CJointSetList;
class COpeningSectionEntity;
class CProjectSettings;

// What the document holds beyond the four bound records that the DOS input
// file has no place for; Write lists each one that is in use.
struct CDosOtherInputs {
    bool support_installed = false;
    bool seismic_enabled = false;
    bool field_stress_on = false;
};

// The input file of the program's older DOS edition: a title, the opening as
// line segments, the tunnel axis, exactly three joint planes and the rock
// properties, on data lines between '*' comment blocks. It reads into and
// writes from four records of a model; Write notes every input the format
// cannot hold, so that the user learns what a saved file leaves out.
class CDosInputFile : public CKeywordFileReader
{
public:
    void Bind(CProjectSettings* project, CJointSetList* joint_sets, COpeningSectionEntity* section,
              CJointPropertyList* joint_properties);
    void SetOtherInputs(const CDosOtherInputs& inputs) { m_other_inputs = inputs; }

    // Parses the file into the bound records; a failure is reported once
    // with the line it happened on. False when not bound.
    bool Read(const std::string& path);
    // What a successful Read took over although no dialog would accept it
    // (a section vertex beyond 100 km), each with its line; empty when none.
    std::string GetReadWarning() const;
    // Writes the bound records through a temporary file. False when not
    // bound, when the section has fewer than three vertices (the file could
    // not be read back) or when the file cannot be written (see
    // GetWriteError).
    bool Write(const std::string& path);
    // The whole file as Write puts it on disk (code page 437, CR LF).
    std::string WriteText();
    // The notes of the last Write on inputs the format cannot hold; empty
    // when everything fitted.
    const std::string& GetWarnings() const { return m_warnings; }
    const std::string& GetWriteError() const { return m_write_error; }

protected:
    bool Parse() override;

private:
    bool IsBound() const;
    void ParseTitle();
    void ParseExcavation();
    void ParseTunnel();
    void ParsePlanes();
    void ParseProperties();

    void AddWarning(const std::string& what, const std::string& review);
    void WriteTitle(std::string& out);
    void WriteExcavation(std::string& out, bool metric);
    void WritePlanes(std::string& out, bool metric);
    void WriteProperties(std::string& out, bool metric);
    void NoteProjectLosses();
    void NoteJointLosses();
    void NoteOtherInputs();

    CProjectSettings* m_project = nullptr;
    CJointSetList* m_joint_sets = nullptr;
    COpeningSectionEntity* m_section = nullptr;
    CJointPropertyList* m_joint_properties = nullptr;
    CDosOtherInputs m_other_inputs;
    std::string m_warnings;
    std::string m_write_error;
    CModelRepairLog m_read_notes;
};
