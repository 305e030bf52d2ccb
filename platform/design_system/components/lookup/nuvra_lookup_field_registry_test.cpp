/*
 * Checks the lookup field registry through the widget that reads it, and also the look of lookup
 * tiles. The registry and the log service hold static state, so the fixture resets both around
 * each test and collects warnings in a memory sink. The field tests cover keys with and without a
 * registration. The tile test walks a table of states, then compares heights and flags derived
 * from sample people.
 */
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/lookup/lookup_test_support.h"
#include "platform/design_system/components/lookup/nuvra_lookup_tile.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/logging/log_service.h"
#include "platform/logging/memory_log_sink.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

class LookupFieldRegistryTest : public ::testing::Test {
protected:
    void SetUp() override {
        NuvraLookupFieldRegistry::resetForTesting();
        LogService::resetForTesting();
        LogService::addSink(sink);
    }
    void TearDown() override {
        // Builders can refer to a test's local variables, so none may stay registered for the next
        // test.
        NuvraLookupFieldRegistry::resetForTesting();
        LogService::resetForTesting();
    }
    QStringList warnings() const {
        QStringList out;
        for (const auto& entry : sink->entries()) {
            if (entry.level == LogLevel::warning) out << entry.message;
        }
        return out;
    }
    // gtest makes a new fixture object for each test, so warnings() starts from a new sink.
    std::shared_ptr<MemoryLogSink> sink = std::make_shared<MemoryLogSink>();
};

TEST_F(LookupFieldRegistryTest, AnUnregisteredKeyShowsADisabledInputAndWarnsEachTime) {
    // Two rounds show that the warning is not limited to the first field of a key: the count is 1,
    // then 2.
    for (int built = 1; built <= 2; ++built) {
        bool called = false;
        NuvraLookupFieldRequest request;
        request.label = QStringLiteral("Assignee");
        request.hint = QStringLiteral("Pick a user");
        request.onChanged = [&](const std::optional<QString>&) { called = true; };
        NuvraRegisteredLookupField field(QStringLiteral("identity.user_account"), request);
        EXPECT_FALSE(field.isRegistered());
        auto* input = qobject_cast<NuvraTextField*>(field.content());
        ASSERT_NE(input, nullptr);
        EXPECT_FALSE(input->isEnabled());
        EXPECT_EQ(input->captionLabel()->text(), "Assignee");
        EXPECT_EQ(input->lineEdit()->placeholderText(), "Pick a user");
        EXPECT_FALSE(called);
        EXPECT_EQ(warnings().size(), built);
        EXPECT_EQ(warnings().back(), "NuvraRegisteredLookupField: no module registered lookup identity.user_account");
    }
}

TEST_F(LookupFieldRegistryTest, TheLaterRegistrationServesFieldsBuiltAfterIt) {
    std::vector<NuvraLookupFieldRequest> seen;
    const auto builderNamed = [&](const QString& name) {
        // name is copied because the returned builder outlives the parameter, while seen stays a
        // reference so that both builders fill one list.
        return [&seen, name](QWidget* parent, const NuvraLookupFieldRequest& request) -> QWidget* {
            seen.push_back(request);
            // The parent owns the label, so the raw pointer needs no delete.
            auto* view = new QLabel(name, parent);
            view->setObjectName(name);
            return view;
        };
    };
    NuvraLookupFieldRegistry::registerBuilder("identity.user_account", builderNamed("first"));
    NuvraLookupFieldRequest request;
    request.label = QStringLiteral("Owner");
    request.facilityScoped = true;
    request.scopeId = QStringLiteral("fac-7");
    NuvraRegisteredLookupField early("identity.user_account", request);
    NuvraLookupFieldRegistry::registerBuilder("identity.user_account", builderNamed("second"));
    NuvraRegisteredLookupField late("identity.user_account", request);
    // A field asks the registry only while it is constructed, so early keeps the first builder's
    // view after the replacement.
    EXPECT_EQ(early.content()->objectName(), "first");
    EXPECT_EQ(late.content()->objectName(), "second");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back().label, "Owner");
    EXPECT_TRUE(seen.back().facilityScoped);
    EXPECT_EQ(seen.back().scopeId, "fac-7");
    EXPECT_TRUE(warnings().isEmpty());
}

TEST(LookupTileTest, BackgroundsAndHeightsFollowTheTileState) {
    const ControlTheme theme = ControlTheme::builtInLight();
    struct Case {
        bool enabled, selected, highlighted, hovered;
        std::optional<double> alpha;  // of the primary colour
    };
    // Highlight counts only on an enabled tile: a disabled one that is selected and highlighted
    // falls back to the selected 0.04, and one that is only highlighted gets no background. Hover
    // is tried on a disabled tile, where it has no effect.
    const std::vector<Case> cases{
        {true, false, true, false, 0.08}, {true, true, false, false, 0.04}, {true, true, true, false, 0.08},
        {false, false, true, false, {}},  {false, true, true, false, 0.04}, {true, false, false, false, {}},
        {false, false, false, true, {}},
    };
    for (const auto& c : cases) {
        LookupTileLook look;
        look.title = "A";
        look.enabled = c.enabled;
        look.selected = c.selected;
        look.highlighted = c.highlighted;
        look.hovered = c.hovered;
        const auto background = lookupTileBackground(look, theme);
        // ASSERT rather than EXPECT, because the branch below dereferences background.
        ASSERT_EQ(background.has_value(), c.alpha.has_value()) << c.enabled << c.selected << c.highlighted;
        if (c.alpha) {
            // rgb() ignores the colour's own alpha, so that is checked apart; a tolerance of 0.01
            // still tells 0.04 from 0.08.
            EXPECT_EQ(background->rgb(), theme.primary.rgb());
            EXPECT_NEAR(background->alphaF(), *c.alpha, 0.01);
        }
    }
    const testing::PersonAdapter adapter;
    // The empty role yields no subtitle, which gives the shorter tile.
    const auto titled = lookupTileLook(adapter, testing::Person{"p", "Name", ""}, false, false);
    const auto withRole = lookupTileLook(adapter, testing::Person{"p", "Name", "Nurse"}, false, false);
    EXPECT_FALSE(titled.subtitle.has_value());
    EXPECT_FALSE(titled.badge.has_value());
    EXPECT_LT(lookupTileHeight(titled), lookupTileHeight(withRole));
    EXPECT_FALSE(lookupTileLook(adapter, testing::Person{"p", "N", "", false}, false, false).enabled);
}

}  // namespace
}  // namespace nuvra::design
