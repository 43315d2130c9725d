#include "document/model_repair_log.h"

#include "foundation/text/printf_text.h"

std::string CModelRepairLog::FormatWarning(std::string_view heading) const
{
    if (m_repairs.empty())
        return {};
    std::string text(heading);
    for (std::size_t i = 0; i < m_repairs.size() && i < kMaxListed; ++i)
        text += "\n- " + m_repairs[i];
    if (m_repairs.size() > kMaxListed)
        text += FormatText("\n- and %zu more", m_repairs.size() - kMaxListed);
    return text;
}
