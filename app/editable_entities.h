#pragma once

class CTeskraDoc;

// Which of the document's support entities the user may edit follows the
// 2D editor that was activated: the opening section in its view (115), the
// perimeter support in the perimeter designer (116), the end support in the
// end designer (117). Other kinds change nothing; spot bolts keep their flag.
void SetEditableEntitiesForView(CTeskraDoc& document, int view_kind);
