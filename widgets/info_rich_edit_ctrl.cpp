/*
 * Ends the RTF buffer before its text is loaded into the control.
 */
#include "widgets/info_rich_edit_ctrl.h"

void CInfoRichEditCtrl::FlushRtf()
{
    m_rtf.End();
    SetText(m_rtf.GetText());
}
