/*
 * Builds the warning from the repairs kept and counts the rest: 25 repairs give 20 list lines and
 * "and 5 more".
 */
#include "document/model_repair_log.h"

#include "foundation/text/printf_text.h"

std::string CModelRepairLog::FormatWarning(std::string_view heading) const
{
    if (m_count == 0)
        return {};
    std::string text(heading);
    for (const std::string& repair : m_repairs)
        text += "\n- " + repair;
    if (m_count > m_repairs.size())
        text += FormatText("\n- and %zu more", m_count - m_repairs.size());
    return text;
}
