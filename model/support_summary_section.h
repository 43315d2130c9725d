#pragma once

class CReport;
class CReportSection;

// The report's "Support Summary" section, which every support entity writes
// into; the first writer creates it with its heading.
CReportSection& SupportSummarySection(CReport& report);
