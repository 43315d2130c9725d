/*
 * Keeps the support estimate and its valid flag in step: both set, or both reset.
 */
#include "document/teskra_doc.h"

void CTeskraDoc::KeepSupportEstimate(const CSupportEstimate& estimate)
{
    m_support_estimate.CopyFrom(estimate);
    m_support_estimate_valid = true;
}

void CTeskraDoc::ResetSupportEstimate()
{
    m_support_estimate.Reset();
    m_support_estimate_valid = false;
}
