/*
 * Checks how a request for an option travels through a table of providers and comes back with an
 * answer. A query asks the registered providers from the lowest slot upwards and stops at the
 * first that answers the request. A request that nobody answers keeps the values it was
 * constructed with. RecordingProvider notes each id it is asked for, which shows who was consulted
 * and who was skipped.
 */
#include <vector>

#include <gtest/gtest.h>

#include "foundation/options/option_provider.h"
#include "foundation/options/option_request.h"

namespace {

// Answers one id with a colour and records every request it was asked.
class RecordingProvider : public COptionProvider {
public:
    RecordingProvider(int knownId, COLORREF colour) : m_knownId(knownId), m_colour(colour) {}
    bool GetOption(COptionRequest& request) override
    {
        asked.push_back(request.GetRequestId());
        if (request.GetRequestId() == m_knownId)
            request.AnswerColour(m_colour);
        // True is returned even for an unknown id, so the query has to go by the request's
        // answered flag and not by this result.
        return true;
    }
    std::vector<int> asked;

private:
    int m_knownId;
    COLORREF m_colour;
};

// An unanswered request still returns values from its getters, and GetBool() even gives true, so
// callers must look at IsAnswered() first.
void ExpectUnanswered(const COptionRequest& request)
{
    EXPECT_FALSE(request.IsAnswered());
    EXPECT_EQ(request.GetInt(), INT_MAX);
    EXPECT_TRUE(request.GetBool());
    EXPECT_EQ(request.GetDouble(), DBL_MAX);
    EXPECT_EQ(request.GetColour(), 0xFF00FFu);
    EXPECT_EQ(request.GetText(), "");
}

TEST(OptionProviders, EmptyTableAnswersNothing)
{
    COptionProviderTable table;
    ClearOptionProviders(table);
    COptionRequest request(kOptionRequestKind, kOptionRulersVisible);
    EXPECT_FALSE(QueryOptionProviders(table, request));
    ExpectUnanswered(request);
}

TEST(OptionProviders, UnknownIdLeavesConstructionValues)
{
    COptionProviderTable table;
    ClearOptionProviders(table);
    RecordingProvider provider(kOptionDrawingTunnelColour, 0x000080);
    RegisterOptionProvider(table, &provider, 0);
    COptionRequest request(kOptionRequestKind, 30006);
    EXPECT_FALSE(QueryOptionProviders(table, request));
    ExpectUnanswered(request);
    EXPECT_EQ(provider.asked, std::vector<int>{30006});
}

TEST(OptionProviders, FirstRegistrationOfASlotWins)
{
    COptionProviderTable table;
    ClearOptionProviders(table);
    RecordingProvider first(1, 1), second(1, 2);
    // Both calls return slot 0 although the second provider is not stored; only GetOptionProvider
    // shows who holds the slot.
    EXPECT_EQ(RegisterOptionProvider(table, &first, 0), 0);
    EXPECT_EQ(RegisterOptionProvider(table, &second, 0), 0);
    EXPECT_EQ(GetOptionProvider(table, 0), &first);

    // Numbers outside the table are handed back unchanged and nothing is stored, so the result is
    // no sign of success.
    EXPECT_EQ(RegisterOptionProvider(table, &second, 20), 20);
    EXPECT_EQ(RegisterOptionProvider(table, &second, -1), -1);
    EXPECT_EQ(GetOptionProvider(table, 20), nullptr);
    EXPECT_EQ(GetOptionProvider(table, -1), nullptr);
    for (int slot = 1; slot < kOptionProviderSlots; ++slot)
        EXPECT_EQ(GetOptionProvider(table, slot), nullptr) << slot;
}

TEST(OptionProviders, LowestSlotThatAnswersEndsTheQuery)
{
    COptionProviderTable table;
    ClearOptionProviders(table);
    // The provider in slot 1 knows another id, so it is asked and passed over. Slot 3 then
    // answers, and slot 7 must not be asked at all.
    RecordingProvider ignorant(kOptionRulersVisible, 0), slot3(kOptionMeasureLineColour, 0x111111),
        slot7(kOptionMeasureLineColour, 0x222222);
    RegisterOptionProvider(table, &ignorant, 1);
    RegisterOptionProvider(table, &slot3, 3);
    RegisterOptionProvider(table, &slot7, 7);

    COptionRequest request(kOptionRequestKind, kOptionMeasureLineColour);
    EXPECT_TRUE(QueryOptionProviders(table, request));
    EXPECT_EQ(request.GetColour(), 0x111111u);
    EXPECT_EQ(ignorant.asked.size(), 1u);
    EXPECT_TRUE(slot7.asked.empty());
}

TEST(OptionRequest, AnswersSetTheAnsweredFlag)
{
    COptionRequest boolean(kOptionRequestKind, kOptionRulersVisible);
    // False is used because an unanswered request already reads as true.
    boolean.AnswerBool(false);
    EXPECT_TRUE(boolean.IsAnswered());
    EXPECT_FALSE(boolean.GetBool());

    COptionRequest text(kOptionRequestKind, kOptionLengthFormat);
    text.AnswerText("%.2f");
    EXPECT_TRUE(text.IsAnswered());
    EXPECT_EQ(text.GetText(), "%.2f");
    EXPECT_EQ(text.GetRequestKind(), kOptionRequestKind);
}

} // namespace
