#pragma once

#include <string>
#include <vector>

#include "document/dxf_scene_sink.h"
#include "drawing/dxf/dxf_file.h"

class COpeningSectionEntity;

// The DXF exchange of the document: reading the opening section from the
// line work of a drawing, and writing the 3D export (faces and bolts) that
// the wedge scene hands over through the sink.
class CDxfSectionExchange : public CDxfFile, public CDxfSceneSink
{
public:
    // `section` is null when the object serves the 3D export only.
    CDxfSectionExchange(CDxfTextStream* file, CDocumentLink* document, COpeningSectionEntity* section);

    void SetPrompts(teskra::platform::Prompts* prompts) { m_prompts = prompts; }
    // The model's length unit as DXF codes units (kDxfMetres, kDxfFeet): a
    // drawing in another unit is named in the remarks.
    void SetModelUnits(int units) { m_model_units = units; }

    // Replaces the section's vertices by the first chain on a layer whose
    // name starts with "EXCAVATION" (any case), or failing that the first
    // closed chain (ChooseDxfSection); the ring is turned counter-clockwise.
    // Without a usable chain, with a point of that chain beyond 100 km, or
    // with an entity that might have been part of it holding a coordinate,
    // radius, angle, bulge or extrusion that is not a finite number or a
    // plane tilted out of the drawing's, the section keeps its vertices, the
    // reason is shown and kept. A section taken keeps the remarks on how it
    // differs from the drawing (an open chain closed, line work left out, a
    // unit other than the model's) for the caller to show.
    bool ReadOpeningSection();
    const std::string& GetImportError() const { return m_import_error; }
    const std::vector<std::string>& GetImportRemarks() const { return m_remarks; }

    // -- 3D export
    void BeginExport(double min_x, double min_y, double min_z, double max_x, double max_y,
                     double max_z);
    // Ends the file and lets go of it; the text written.
    std::string FinishExport();
    // Every face is written: a triangle as one 3DFACE (its fourth corner the
    // third), a larger face as the triangles that cover it.
    void WriteFace(const CPoint3D* face, int count, int colour, const CPoint3D& offset,
                   const std::string& layer) override;
    // A LINE on the layer "Bolts".
    void WriteBoltLine(const CPoint3D& start, const CPoint3D& end, COLORREF colour) override;

private:
    bool Refuse(const std::string& reason);
    void WriteTriangle(const CPoint3D& a, const CPoint3D& b, const CPoint3D& c, int colour,
                       const std::string& layer);

    COpeningSectionEntity* m_section = nullptr;
    teskra::platform::Prompts* m_prompts = nullptr;
    std::string m_import_error;
    std::vector<std::string> m_remarks;
    int m_model_units;
};

// The start of the message that refuses a drawing's section, before the reason.
extern const char* const kDxfSectionRefusedMessage;
// The message shown when a drawing holds no chain that can be the section.
extern const char* const kDxfSectionNotFoundMessage;
