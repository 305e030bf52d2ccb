// The interface language the client names against the stand-in run as its
// own process: home names the organization, its facilities and the pending
// invitations in it, whatever language was stored before.

#include "sandbox/stand_in_journey_fixture.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

class InterfaceLanguageAgainstStandIn : public StandInJourneyFixture {
protected:
    InterfaceLanguageAgainstStandIn() : StandInJourneyFixture("Language") {}

    // The demo organization and the first pending invitation as home names them.
    std::pair<QString, QString> homeNames(const char* language) {
        extraHeaders.insert("Accept-Language", language);
        const JourneyAnswer home =
            as(journey::adminEmail, "GET", QStringLiteral("/api/v1/public-portals/home/authenticated-projection/"), nullptr,
               QString());
        EXPECT_EQ(home.status, 200) << home.json.dump();
        QString organization;
        for (const Json& o : home.json["organizations"]) {
            if (readString(o, "id") == demo::organizationId) organization = readString(o, "display_name");
        }
        const QString invitation =
            home.json["invitations"].empty() ? QString() : readString(home.json["invitations"][0], "organization_name");
        return {organization, invitation};
    }
};

TEST_F(InterfaceLanguageAgainstStandIn, HomeNamesFollowTheLanguageTheClientNames) {
    const auto [arabicOrganization, arabicInvitation] = homeNames("ar");
    EXPECT_EQ(arabicOrganization, QStringLiteral("مؤسسة نوفرا التجريبية"));
    const auto [englishOrganization, englishInvitation] = homeNames("en-GB,en;q=0.8");
    EXPECT_EQ(englishOrganization, QStringLiteral("Nuvra Demo Organization"));
    ASSERT_FALSE(englishInvitation.isEmpty());
    EXPECT_NE(englishInvitation, arabicInvitation);
    static const QRegularExpression arabicLetter(QStringLiteral("[\\x{0600}-\\x{06FF}]"));
    EXPECT_FALSE(englishInvitation.contains(arabicLetter)) << englishInvitation.toStdString();
}

}  // namespace
}  // namespace nuvra::sandbox
