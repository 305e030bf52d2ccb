/*
 * Pins the offered actions as tables of status against expected flags, built with sampleIn,
 * everyCode and offer. The first two tables hold the rights fixed, once with the named codes and
 * once with the wildcard, and vary the status. The later tests vary the codes to show that neither
 * a near match nor a right held at the wrong step is enough.
 */
#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using S = LabSampleStatus;
using E = LabSampleActionEligibility;

// Sets the status alone, since evaluate reads no other field of the sample.
LabSampleDTO sampleIn(S::Value status) {
    LabSampleDTO sample;
    sample.status = status;
    return sample;
}

// Leaves out "*", so the first table shows what the named codes grant without the wildcard.
QSet<QString> everyCode() {
    return {"laboratory.sample.receive", "laboratory.sample.accept",  "laboratory.sample.reject",
            "laboratory.test.view",      "laboratory.sample.view",    "laboratory.request.view",
            "laboratory.sample.retain",  "laboratory.sample.consume", "laboratory.sample.dispose"};
}

// receive, accept, reject, execution, details, request, retain, consume, dispose
E offer(bool rc, bool ac, bool rj, bool ex, bool dt, bool rq, bool rt, bool cs, bool dp) {
    // The values are filled in by position, so the order must follow the field declarations;
    // swapping two fields would still compile and mix up the tables.
    return {rc, ac, rj, ex, dt, rq, rt, cs, dp};
}

TEST(LabSampleActionEligibilityTest, StatusDecidesWhatEveryRightOffers) {
    const struct {
        S::Value status;
        E expected;
    } cases[] = {
        {S::collected, offer(true, false, true, false, true, true, false, false, false)},
        {S::received, offer(false, true, true, false, true, true, false, false, false)},
        {S::accepted, offer(false, false, false, true, true, true, true, true, true)},
        {S::processing, offer(false, false, false, true, true, true, true, true, true)},
        {S::rejected, offer(false, false, false, false, true, true, false, false, true)},
        {S::stored, offer(false, false, false, false, true, true, false, false, true)},
        {S::consumed, offer(false, false, false, false, true, true, false, false, false)},
        {S::disposed, offer(false, false, false, false, true, true, false, false, false)},
        {S::unknown, offer(false, false, false, false, true, true, false, false, false)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(E::evaluate(sampleIn(c.status), everyCode()), c.expected) << S::toWireString(c.status).toStdString();
        // Even details and request are off here, because an empty set holds none of their codes.
        EXPECT_EQ(E::evaluate(sampleIn(c.status), {}), E{}) << "no rights, " << S::toWireString(c.status).toStdString();
    }
}

// For an accepted sample, retain, consume and dispose name "*" among their codes and pass, while
// execution asks for "laboratory.test.view" alone and stays off.
TEST(LabSampleActionEligibilityTest, WildcardAloneCountsOnlyWhereNamed) {
    const QSet<QString> star{"*"};
    const struct {
        S::Value status;
        E expected;
    } cases[] = {
        {S::collected, offer(false, false, false, false, false, true, false, false, false)},
        {S::received, offer(false, false, false, false, false, true, false, false, false)},
        {S::accepted, offer(false, false, false, false, false, true, true, true, true)},
        {S::processing, offer(false, false, false, false, false, true, true, true, true)},
        {S::stored, offer(false, false, false, false, false, true, false, false, true)},
        {S::rejected, offer(false, false, false, false, false, true, false, false, true)},
        {S::consumed, offer(false, false, false, false, false, true, false, false, false)},
        {S::unknown, offer(false, false, false, false, false, true, false, false, false)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(E::evaluate(sampleIn(c.status), star), c.expected) << S::toWireString(c.status).toStdString();
    }
}

TEST(LabSampleActionEligibilityTest, SampleViewAloneGivesDetailsAndRequestEverywhere) {
    // Walks the enum by number, so a status declared outside the range from collected to unknown
    // would not be covered.
    for (int status = S::collected; status <= S::unknown; ++status) {
        const E e = E::evaluate(sampleIn(S::Value(status)), {"laboratory.sample.view"});
        EXPECT_EQ(e, offer(false, false, false, false, true, true, false, false, false)) << status;
    }
    // A wire status no member names reads as unknown and still offers both.
    LabSampleDTO completed = LabSampleDTO::fromJson(Json{{"uuid", "s"}, {"status", "TESTS_COMPLETED"}});
    EXPECT_TRUE(E::evaluate(completed, {"laboratory.sample.view"}).canViewDetails);
}

TEST(LabSampleActionEligibilityTest, RightOfAnotherStepOrOtherSpellingDoesNotMatch) {
    // The right is held but the status is one step early; the next check is one step late, and the
    // third shows that a rejected sample cannot be rejected again.
    EXPECT_FALSE(E::evaluate(sampleIn(S::collected), {"laboratory.sample.accept"}).canAccept);
    EXPECT_FALSE(E::evaluate(sampleIn(S::received), {"laboratory.sample.receive"}).canReceive);
    EXPECT_FALSE(E::evaluate(sampleIn(S::rejected), everyCode()).canReject);
    for (const char* code :
         {"Laboratory.sample.view", " laboratory.sample.view", "laboratory.sample.view ", "LABORATORY.SAMPLE.VIEW"}) {
        // The set lookup neither trims nor folds case, so each spelling must lose the request
        // action as well as details.
        const E e = E::evaluate(sampleIn(S::accepted), {QString::fromLatin1(code)});
        EXPECT_EQ(e, E{}) << code;
    }
    // The two views are not symmetric: the sample right also opens the request, but the request
    // right does not open the sample's details.
    EXPECT_TRUE(E::evaluate(sampleIn(S::accepted), {"laboratory.request.view"}).canOpenRequest);
    EXPECT_FALSE(E::evaluate(sampleIn(S::accepted), {"laboratory.request.view"}).canViewDetails);
}

}  // namespace
}  // namespace nuvra::lab
