/*
 * Hands back the stored number while the text is unchanged; otherwise leaves value untouched.
 */
#include "widgets/shown_number.h"

#include <QString>

bool ReadKeptNumber(const QVariant& kept, const QVariant& kept_text, const QString& shown, double& value) {
  if (!kept.isValid() || shown != kept_text.toString()) return false;
  value = kept.toDouble();
  return true;
}
