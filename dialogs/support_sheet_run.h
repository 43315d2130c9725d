#pragma once

#include <optional>

class CTeskraDoc;
class QWidget;

// The support pressure estimator on a model: its opening section gives the
// diameter, its unit system the units, and its last confirmed estimate the
// starting choice. After OK the document keeps the new estimate and the
// total shown comes back, in the model's stress unit; nothing after Cancel.
std::optional<double> RunSupportEstimator(CTeskraDoc& document, QWidget* parent);
