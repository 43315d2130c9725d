/*
 * Checks the text of a document's information report. Each test opens the same example model, has
 * the document fill a CReport, then formats that report to one string and searches it for known
 * phrases. The section filter is reached through static calls on CTeskraDoc, not through a
 * document, so the fixture resets it after each test.
 */
#include <string>

#include "document/teskra_doc.h"
#include "foundation/report/report.h"
#include "tests/document/document_fixture.h"

namespace {

class DocumentReport : public DocumentTest
{
protected:
    void TearDown() override
    {
        CInfoFilterList& filter = CTeskraDoc::GetInfoViewerFilter();
        // Without this reset, sections hidden by one test would stay hidden for tests that run
        // later in the same process.
        for (int i = 0; i < filter.GetSize(); ++i)
            filter[i].shown = true;
    }
};

size_t Find(const std::string& text, const std::string& part) { return text.find(part); }

} // namespace

// The report view's text: the title and document name first, then the input
// records, the support summary and the wedge information, in section order.
TEST_F(DocumentReport, HeaderInputSupportAndWedgesInSectionOrder)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    // The report takes pointers into the document, so the document is declared first and destroyed
    // last.
    CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                   &document.GetDisplayOptions().m_decimal_places);
    document.WriteInfoReport(report);
    const std::string text = document.FormatInfoReport(report);

    const size_t title = Find(text, "Teskra Analysis Information");
    const size_t name = Find(text, "File Name: " + document.GetTitle());
    const size_t support = Find(text, "Support Summary");
    const size_t wedges = Find(text, "Wedge Information");
    // These checks must come before the order checks: npos is the largest size_t, so a missing
    // wedge section would still satisfy support < wedges.
    ASSERT_NE(title, std::string::npos) << text;
    ASSERT_NE(name, std::string::npos) << text;
    ASSERT_NE(support, std::string::npos) << text;
    ASSERT_NE(wedges, std::string::npos) << text;
    EXPECT_LT(title, name);
    EXPECT_LT(name, support);
    EXPECT_LT(support, wedges);
    EXPECT_NE(Find(text, "Grouted dowel 25 mm"), std::string::npos) << "bolt properties missing";
}

// A section switched off in the report filter is left out of the text; the
// others stay.
TEST_F(DocumentReport, FilterHidesItsSections)
{
    CTeskraDoc document(host);
    ASSERT_TRUE(document.OnOpenDocument(ExampleModel("tunnel_horseshoe_rock_bolts.tkx")));
    CReport report(&document.GetContent().project_settings.GetUnitSystem(),
                   &document.GetDisplayOptions().m_decimal_places);
    document.WriteInfoReport(report);
    CTeskraDoc::RegisterInfoViewerSections();
    CInfoFilterList& filter = CTeskraDoc::GetInfoViewerFilter();
    // The filter changes after the report is written, so the hidden sections can only drop out
    // during formatting.
    for (int i = 0; i < filter.GetSize(); ++i)
        if (filter[i].caption == "Support Summary" || filter[i].caption == "Title")
            filter[i].shown = false;

    const std::string text = document.FormatInfoReport(report);
    EXPECT_EQ(Find(text, "Support Summary"), std::string::npos);
    EXPECT_EQ(Find(text, "Teskra Analysis Information"), std::string::npos);
    EXPECT_NE(Find(text, "Wedge Information"), std::string::npos);
    // The file name line survives although "Title" is hidden, so hiding that caption removes the
    // heading alone.
    EXPECT_NE(Find(text, "File Name: "), std::string::npos);
}
