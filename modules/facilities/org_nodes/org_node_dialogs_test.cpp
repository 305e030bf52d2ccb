// The unit form and the move dialog over the scripted test back end: what
// they offer, what they send, and how a refusal leaves them.

#include "modules/facilities/infrastructure/facility_test_answers.h"
#include "modules/facilities/org_nodes/facility_org_node_form_modal.h"
#include "modules/facilities/org_nodes/facility_org_node_move_modal.h"
#include "modules/facilities/org_nodes/org_node_types.h"
#include "modules/facilities/services/facility_org_node_registry_ui_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using facility_test::envelope;
using facility_test::kNodeRegistry;

using testing::waitUntil;

// The tree address extends the registry address, so the two GET answers in SetUp() differ only by
// this suffix.
const QString kTree = kNodeRegistry + QStringLiteral("tree/");

// The name is made from the code, so "S1" becomes "S1 name", which the label check further down
// relies on. A parent left out becomes JSON null, which puts the unit at the top level.
Json unitJson(const char* id, const char* type, const char* code, Json parent = nullptr) {
    return Json{{"id", id}, {"node_type", type}, {"code", code}, {"name", std::string(code) + " name"}, {"parent_id", parent}};
}

class OrgNodeDialogs : public ::testing::Test {
protected:
    // The answers are scripted before the service is built, because nothing here asks it to load:
    // the wait relies on it fetching the tree by itself.
    void SetUp() override {
        backend.start();
        backend.on("GET", kNodeRegistry)
            .reply(200, envelope({{"results", Json::array()}, {"count", 0}, {"page", 1}, {"page_size", 20}, {"total_pages", 1}}));
        backend.on("GET", kTree)
            .reply(200, envelope({{"facility_id", "f1"},
                                  {"nodes",
                                   {unitJson("d1", "DEPARTMENT", "D1"), unitJson("s1", "SECTION", "S1", "d1"),
                                    unitJson("t1", "TEAM", "T1", "s1"), unitJson("u1", "UNIT", "U1", "s1"),
                                    unitJson("__facility_root__", "FACILITY_ROOT", "FAC")}}}));
        service = std::make_unique<FacilityOrgNodeRegistryUiService>(
            FacilityOrgNodeApiClient(testing::clientOn(backend.baseUrl())), QStringLiteral("f1"));
        // The five nodes include the facility placeholder. A failed ASSERT in SetUp() keeps the
        // test body from running, so the tests may index treeNodes() directly.
        ASSERT_TRUE(waitUntil([&] { return !service->isLoading() && service->treeNodes().size() == 5; }));
        // Dropping the loading requests lets each test count from zero and lets sentBody() find
        // the dialog's own request at index 0.
        backend.clearRequests();
    }

    // Reads the stored values instead of the shown texts; the empty string stands for the top
    // level.
    static QStringList choiceValues(const QComboBox* box) {
        QStringList values;
        for (int i = 0; i < box->count(); ++i) values << box->itemData(i).toString();
        return values;
    }
    static void press(design::NuvraButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    // The index runs over all requests since the last clear, not those of one path, so an
    // unexpected earlier request would shift it.
    Json sentBody(size_t index = 0) const { return Json::parse(backend.requests().at(index).body.toStdString()); }

    // Declared before the service, and so destroyed after it: the service never outlives the back
    // end it talks to.
    testing::TestBackend backend;
    std::unique_ptr<FacilityOrgNodeRegistryUiService> service;
};

TEST_F(OrgNodeDialogs, TheFormOffersNoTeamAndNoRootAndFallsBackToTheTopLevel) {
    struct Case {
        std::optional<QString> defaultParent;
        QString chosen;
    };
    // Only "s1" is a usable default. A team, an id the tree lacks, the facility placeholder, an
    // empty id and no id at all end at the top level.
    const std::vector<Case> cases = {{std::nullopt, ""},        {"s1", "s1"}, {"t1", ""}, {"gone", ""},
                                     {"__facility_root__", ""}, {"", ""}};
    for (const Case& c : cases) {
        FacilityOrgNodeFormModal form(service.get(), "f1", std::nullopt, c.defaultParent);
        // The order is that of the tree, with the top level put in front; t1 and the placeholder
        // are left out.
        EXPECT_EQ(choiceValues(form.parentChoice()), (QStringList{"", "d1", "s1", "u1"}));
        EXPECT_EQ(form.parentChoice()->currentData().toString(), c.chosen) << c.defaultParent.value_or("none").toStdString();
        EXPECT_EQ(choiceValues(form.typeChoice()), orgNodeFormTypeCodes());
        EXPECT_EQ(form.typeChoice()->currentData().toString(), "DEPARTMENT");
    }
    FacilityOrgNodeFormModal form(service.get(), "f1", std::nullopt, QStringLiteral("s1"));
    // Index 2 is s1, after the top level and d1. The type part comes from orgNodeTypeLabel(), so
    // the check holds in whatever language is active.
    EXPECT_EQ(form.parentChoice()->itemText(2), QStringLiteral("S1 - S1 name (") + orgNodeTypeLabel("SECTION") + ")");
}

TEST_F(OrgNodeDialogs, CreateSendsTrimmedTextsOnceAndARefusalKeepsTheValues) {
    // Holding the answer keeps the request in flight, so the form can be examined while it is
    // sending.
    auto& creating = backend.on("POST", kNodeRegistry)
                         .reply(400, Json{{"success", false}, {"code", "CODE_TAKEN"}, {"message", "The code is taken."}})
                         .hold();
    FacilityOrgNodeFormModal form(service.get(), "f1", std::nullopt, QStringLiteral("s1"));
    form.show();
    // Blanks count as no name, and the code was never filled, so both messages must show and
    // nothing may be sent.
    form.nameField()->setText(QStringLiteral("   "));
    press(form.saveButton());
    EXPECT_TRUE(form.codeMessage()->isVisibleTo(&form));
    EXPECT_TRUE(form.nameMessage()->isVisibleTo(&form));
    EXPECT_EQ(backend.requestCount(), 0);

    form.codeField()->setText(QStringLiteral(" U-2 "));
    form.nameField()->setText(QStringLiteral(" Night lab "));
    form.typeChoice()->setCurrentIndex(form.typeChoice()->findData(QStringLiteral("UNIT")));
    // A description of blanks alone is left out of the expected body below.
    form.descriptionField()->setPlainText(QStringLiteral("  "));
    press(form.saveButton());
    // The second press comes while the first request is open and must not create the unit twice.
    press(form.saveButton());
    ASSERT_TRUE(waitUntil([&] { return creating.heldCount() == 1; }));
    EXPECT_TRUE(form.isSubmitting());
    EXPECT_FALSE(form.codeField()->isEnabled());
    EXPECT_EQ(backend.requestsTo("POST", kNodeRegistry).size(), 1u);
    // The whole object is compared, so a stray description key would fail too. " U-2 " goes out as
    // "U-2", and the parent is the default given to the form.
    EXPECT_EQ(sentBody(), (Json{{"facility_id", "f1"},
                                {"node_type", "UNIT"},
                                {"code", "U-2"},
                                {"name", "Night lab"},
                                {"parent_id", "s1"},
                                {"metadata", Json::object()}}));

    creating.release();
    ASSERT_TRUE(waitUntil([&] { return !form.isSubmitting(); }));
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.errorBox()->isVisibleTo(&form));
    EXPECT_FALSE(form.errorBox()->text().isEmpty());
    EXPECT_EQ(service->errorMessage(), form.errorBox()->text());
    // Trimming applies to what is sent; the fields keep the text exactly as typed, so the user can
    // correct it and try again.
    EXPECT_EQ(form.codeField()->text(), " U-2 ");
    EXPECT_EQ(form.nameField()->text(), " Night lab ");
    EXPECT_TRUE(form.codeField()->isEnabled());
}

TEST_F(OrgNodeDialogs, EditSendsNameAndDescriptionOnlyAndCloses) {
    backend.on("PATCH", kNodeRegistry + "t1/").reply(200, envelope(unitJson("t1", "TEAM", "T1", "s1")));
    // Index 2 is t1 in the scripted order.
    FacilityOrgNodeDTO team = service->treeNodes()[2];
    FacilityOrgNodeFormModal form(service.get(), "f1", team, std::nullopt);
    form.show();
    EXPECT_FALSE(form.codeField()->isEnabled());
    EXPECT_FALSE(form.typeChoice()->isEnabled());
    EXPECT_EQ(form.typeChoice()->currentIndex(), -1);  // a team is no choice of the form
    // An edit has no parent choice at all, so the accessor returns null in this mode.
    EXPECT_EQ(form.parentChoice(), nullptr);
    form.nameField()->setText(QStringLiteral(" Team B "));
    press(form.saveButton());
    ASSERT_TRUE(waitUntil([&] { return form.result() == QDialog::Accepted; }));
    ASSERT_FALSE(backend.requestsTo("PATCH", kNodeRegistry + "t1/").empty());
    // Comparing the whole object proves that code, type and parent stay out of the request, and so
    // does the untouched description.
    EXPECT_EQ(sentBody(), (Json{{"name", "Team B"}}));
}

TEST_F(OrgNodeDialogs, MoveOffersDescendantsNotItselfAndWaitsForAChange) {
    backend.on("POST", kNodeRegistry + "s1/move/")
        .reply(400, Json{{"success", false}, {"code", "INVALID_PARENT"}, {"message", "No."}});
    FacilityOrgNodeMoveModal dialog(service.get(), service->treeNodes()[1]);
    dialog.show();
    // u1 lies under s1 and is still offered, since refusing such a move is left to the back end.
    // Missing are s1 itself and the team t1.
    EXPECT_EQ(choiceValues(dialog.targetChoice()), (QStringList{"", "d1", "u1"}));
    EXPECT_EQ(dialog.targetChoice()->currentData().toString(), "d1");
    // The present parent d1 is preselected, so there is nothing to move yet.
    EXPECT_FALSE(dialog.moveButton()->isEnabled());
    dialog.targetChoice()->setCurrentIndex(dialog.targetChoice()->findData(QStringLiteral("u1")));
    ASSERT_TRUE(dialog.moveButton()->isEnabled());
    press(dialog.moveButton());
    ASSERT_TRUE(waitUntil([&] { return !dialog.isMoving() && dialog.errorBox()->isVisibleTo(&dialog); }));
    EXPECT_EQ(sentBody(), (Json{{"new_parent_id", "u1"}}));
    // The refused target stays chosen, and the dialog stays open for another try.
    EXPECT_EQ(dialog.targetChoice()->currentData().toString(), "u1");
    EXPECT_TRUE(dialog.isVisible());

    // A unit whose parent is no candidate shows no target and must be given one first.
    backend.on("POST", kNodeRegistry + "u1/move/").reply(200, envelope(unitJson("u1", "UNIT", "U1")));
    FacilityOrgNodeDTO underTeam = service->treeNodes()[3];
    // Only this copy is changed. Its parent is now a team, which is never a candidate, while the
    // service's tree still has u1 under s1.
    underTeam.parentId = QStringLiteral("t1");
    FacilityOrgNodeMoveModal second(service.get(), underTeam);
    second.show();
    EXPECT_EQ(second.targetChoice()->currentIndex(), -1);
    // The box must not read as if the unit were already at the top level.
    EXPECT_NE(second.targetChoice()->currentText(), second.targetChoice()->itemText(0));
    EXPECT_FALSE(second.moveButton()->isEnabled());
    press(second.moveButton());
    EXPECT_TRUE(backend.requestsTo("POST", kNodeRegistry + "u1/move/").empty());
    // d1 really is at the top level, so here that choice is the present place and the button stays
    // off, unlike for the unit under a team.
    FacilityOrgNodeDTO top = service->treeNodes()[0];
    FacilityOrgNodeMoveModal third(service.get(), top);
    EXPECT_FALSE(third.moveButton()->isEnabled());
    // Choosing the top level on purpose is a change from the team.
    second.targetChoice()->setCurrentIndex(0);
    ASSERT_TRUE(second.moveButton()->isEnabled());
    press(second.moveButton());
    ASSERT_TRUE(waitUntil([&] { return second.result() == QDialog::Accepted; }));
    // Picked by path, because sentBody() would return the earlier move of s1. The top level is
    // sent as an explicit null, not as a missing key.
    EXPECT_EQ(Json::parse(backend.requestsTo("POST", kNodeRegistry + "u1/move/").front().body.toStdString()),
              (Json{{"new_parent_id", nullptr}}));
}

}  // namespace
}  // namespace nuvra
