/*
 * Flips the colour-by-joint option: 0 turns it on, any other value off.
 */
#include "document/teskra_doc.h"

void CTeskraDoc::OnColourByJoints()
{
    m_display.SetColourByJoint(m_display.GetColourByJoint() == 0);
}
