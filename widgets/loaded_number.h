#pragma once

#include <optional>

class QLineEdit;
class QString;

// A number loaded into an edit shows "%.*g" with the most significant digits
// (15 at most) whose text fits the edit, so that it shows its start and has
// an exponent only where %g writes one: 1.2345678901234e-05 in a narrow field
// shows "1.23457e-05", never "1.2345678901" (which reads as 1.23), and
// 1.23456789012345 shows "1.2345678901". While the user leaves the text as it
// was loaded, the edit holds the exact value, fits it again when it is
// resized, and shows the whole 15-digit text as its tip where it shows fewer
// digits, unless it has a tip of its own.

void LoadEditNumber(QLineEdit& edit, double value);

// The value the edit was loaded with, while it still shows the loaded text;
// nullopt once the user changed it (or for an edit never loaded).
std::optional<double> UntouchedEditNumber(const QLineEdit& edit);

// The text of the value with the most significant digits, 15 at most, that
// fits the edit at its font; one digit when none fits.
QString FittedNumberText(const QLineEdit& edit, double value);
