/*
 * Hands the list's export text to the clipboard and passes on whether it was taken.
 */
#include "document/combination_settings.h"

#include "drawing/clipboard_text.h"

bool CCombinationSettings::CopyListToClipboard(const CDecimalPlaces& decimals, const CUnitSystem& units,
                                               CClipboard& clipboard) const
{
    return CopyTextToClipboard(clipboard, GetExportText(decimals, units));
}
