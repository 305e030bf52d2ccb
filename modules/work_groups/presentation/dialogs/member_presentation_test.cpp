/*
 * Checks the member texts and the menu on records built in memory, with no widgets or backend. The
 * first test runs name combinations through title and avatar together, then the subtitle and a
 * status key; the second walks the menu through the statuses and leadership.
 */
#include "modules/work_groups/presentation/dialogs/member_presentation.h"

#include <gtest/gtest.h>

namespace nuvra::member_presentation {
namespace {

// Sets just the three name fields and leaves the rest of the record at its defaults.
WorkGroupMembershipDTO member(std::optional<QString> person, std::optional<QString> user, std::optional<QString> username) {
    WorkGroupMembershipDTO m;
    m.personDisplayName = std::move(person);
    m.userDisplayName = std::move(user);
    m.username = std::move(username);
    return m;
}

// Each row gives the expected title and avatar for one record, because the two follow different
// rules for blank names.
TEST(MemberPresentation, TitleAndAvatar) {
    struct Case {
        const char* name;
        WorkGroupMembershipDTO member;
        const char* title;
        const char* avatar;
    };
    // In the row with an empty person name, the title moves on to "Omar" while the avatar stops at
    // the present but empty name and gives "?". The Arabic row shows that upper-casing leaves a
    // letter without case unchanged.
    const Case cases[] = {
        {"person name", member(QStringLiteral(" zaid ali "), QStringLiteral("Z"), std::nullopt), "zaid ali", "Z"},
        {"only a username", member(std::nullopt, std::nullopt, QStringLiteral(" nadia ")), "@nadia", "N"},
        {"no names", member(std::nullopt, std::nullopt, std::nullopt), "Unnamed", "?"},
        {"empty person name, a user name", member(QString(), QStringLiteral("Omar"), std::nullopt), "Omar", "?"},
        {"blank everything", member(QStringLiteral("  "), QStringLiteral(" "), QStringLiteral("")), "Unnamed", "?"},
        {"Arabic", member(QStringLiteral("زينب"), std::nullopt, std::nullopt), "زينب", "ز"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Expected texts are decoded as UTF-8, which the Arabic row needs.
        EXPECT_EQ(memberTitle(c.member, QStringLiteral("Unnamed")), QString::fromUtf8(c.title));
        EXPECT_EQ(avatarChar(c.member), QString::fromUtf8(c.avatar));
    }
    WorkGroupMembershipDTO coded;
    EXPECT_EQ(memberSubtitle(coded), "");
    // The code is now present but empty, unlike the absent one above; both give an empty subtitle.
    coded.personCode = QString();
    EXPECT_EQ(memberSubtitle(coded), "");
    coded.personCode = QStringLiteral("P-0001");
    EXPECT_EQ(memberSubtitle(coded), "P-0001");
    EXPECT_EQ(statusKey(WorkGroupMembershipStatus::ended), "status_ended");
}

TEST(MemberPresentation, MenuPerStatusAndLeadership) {
    // Joins each entry's value and label key, so one list comparison checks the order, the action
    // and the label.
    const auto values = [](const WorkGroupMembershipDTO& m) {
        QStringList out;
        for (const auto& entry : memberMenu(m)) out << entry.value + u'=' + QLatin1String(entry.labelKey);
        return out;
    };
    WorkGroupMembershipDTO m;
    m.membershipStatus = WorkGroupMembershipStatus::active;
    EXPECT_EQ(values(m), (QStringList{"toggle_leader=btn_set_leader", "suspend=btn_suspend_member", "end=btn_end_membership"}));
    // An invited membership gets the same menu as an active one.
    m.membershipStatus = WorkGroupMembershipStatus::invited;
    EXPECT_EQ(values(m), (QStringList{"toggle_leader=btn_set_leader", "suspend=btn_suspend_member", "end=btn_end_membership"}));
    m.membershipStatus = WorkGroupMembershipStatus::suspended;
    EXPECT_EQ(values(m),
              (QStringList{"toggle_leader=btn_set_leader", "reactivate=btn_reactivate_member", "end=btn_end_membership"}));
    m.membershipStatus = WorkGroupMembershipStatus::ended;
    EXPECT_TRUE(memberMenu(m).empty());

    m.membershipStatus = WorkGroupMembershipStatus::active;
    WorkGroupPositionAssignmentDTO chair;
    chair.positionCode = QStringLiteral("CHAIR");
    // Holding the CHAIR position is not enough: while the assignment is inactive, the menu still
    // offers to set a leader.
    chair.isActive = false;
    m.positionAssignments = {chair};
    // The std::string makes this compare the text; two char pointers would be compared by address.
    EXPECT_EQ(memberMenu(m).front().labelKey, std::string("btn_set_leader"));
    m.positionAssignments[0].isActive = true;
    EXPECT_EQ(memberMenu(m).front().labelKey, std::string("btn_revoke_leader"));
    EXPECT_EQ(memberMenu(m).front().icon, "star_outline");
}

}  // namespace
}  // namespace nuvra::member_presentation
