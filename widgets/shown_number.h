#pragma once

#include <QVariant>

class QString;

// A number shown with fewer digits than it has (an edit shows as many as fit
// it, 15 at most, a grid cell six) is kept beside the text that shows it. While the field still
// shows that text, the kept number is what the user left there, to the last
// digit: reading the text back would round it, and a value just below a
// bound (359.99999999999994, shown "360") would be refused.
bool ReadKeptNumber(const QVariant& kept, const QVariant& kept_text, const QString& shown, double& value);
