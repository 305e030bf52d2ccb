/*
 * Checks the dialog's rules without building any widget. Save and reset choices are turned into
 * the JSON body of an update request, so a field that must be left out is tested as absent rather
 * than as empty. The icon rules are tested on a plain assignment and on the list of tiles.
 */
#include "modules/facilities/presentation/presentation_dialog_rules.h"

#include "modules/facilities/infrastructure/facility_work_launch_repository.h"

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

// The body a choice becomes on the wire.
Json bodyOf(const PresentationChoice& choice) {
    return presentationUpdateBody(presentationUpdateFor(QStringLiteral("f1"), QStringLiteral("laboratory"), choice));
}

TEST(PresentationDialogRules, SaveAndResetBodies) {
    // A name of three blanks trims to nothing and is dropped like the names never given, so just
    // the icon and the reset flag remain.
    EXPECT_EQ(bodyOf(saveChoice({}, QStringLiteral("   "), {}, {}, QStringLiteral("apps"))),
              Json::parse(R"({"reset_to_default": false, "display_icon": "apps"})"));
    EXPECT_EQ(bodyOf(saveChoice(QStringLiteral(" مختبر "), {}, QStringLiteral("Taqîgeh"), {}, QStringLiteral("finance"))),
              Json::parse(R"({"reset_to_default": false, "display_name_ar": "مختبر", "display_name_ku": "Taqîgeh",
                              "display_icon": "finance"})"));
    EXPECT_EQ(bodyOf(resetChoice()), Json::parse(R"({"reset_to_default": true})"));
}

TEST(PresentationDialogRules, TheStartingIconAndTheSelectedTile) {
    // The three icon fields are filled from the weakest to the strongest, so each expectation
    // shows the newer field winning over those set before it.
    FacilityApplicationAssignmentDTO assignment;
    assignment.icon = QStringLiteral("science");
    EXPECT_EQ(initialPresentationIcon(assignment), "science");
    assignment.serverDisplayIcon = QStringLiteral("apps");
    EXPECT_EQ(initialPresentationIcon(assignment), "apps");
    assignment.displayIconOverride = QStringLiteral("Finance");
    EXPECT_EQ(initialPresentationIcon(assignment), "Finance");

    QStringList selected;
    for (const PresentationIconChoice& choice : presentationIconChoices()) {
        if (isSelectedIcon(QString::fromLatin1(choice.name), QStringLiteral("Finance"))) selected << choice.name;
        // No tile is named "apps", so an application whose icon is "apps" opens the dialog with no
        // tile marked.
        EXPECT_FALSE(isSelectedIcon(QString::fromLatin1(choice.name), QStringLiteral("apps"))) << choice.name;
    }
    EXPECT_EQ(selected, QStringList{"finance"});
    // The flask here, while a card draws "science" as biotech.
    EXPECT_STREQ(presentationIconChoices()[1].icon, "science");
}

}  // namespace
}  // namespace nuvra::facilities
