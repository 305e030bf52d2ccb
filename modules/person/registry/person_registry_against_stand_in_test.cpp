/*
 * Exercises the registry's service end to end against a back end running as a separate process.
 * The fixture builds a client and a service once that process has started, and waits for the first
 * load before a test body runs. Setting a search or filter starts a load in the background, so the
 * tests poll isLoading() before reading persons(). Creates and updates are run to completion with
 * runTask, and their results are read straight afterwards.
 */
#include "modules/person/registry/person_registry_ui_service.h"
#include "platform/network/client_test_support.h"
#include "sandbox/demo_seed.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

// The registry's service against the stand-in back end as its own process,
// signed in as the demo administrator.
class PersonRegistryAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    PersonRegistryAgainstStandIn() : StandInProcessFixture("People", sandbox::demo::adminEmail) {}

    void onStarted() override {
        client = std::make_shared<PersonApiClient>(
            nuvra::testing::clientOn(QUrl(standIn.origin()), token, sandbox::demo::organizationId));
        service = std::make_unique<PersonRegistryUiService>(client);
        // Making the service already starts a load, and without this wait the tests would read a
        // list that is still being filled.
        ASSERT_TRUE(waitUntil([&] { return !service->isLoading(); }, std::chrono::seconds(10)));
    }

    std::shared_ptr<PersonApiClient> client;
    std::unique_ptr<PersonRegistryUiService> service;
};

TEST_F(PersonRegistryAgainstStandIn, CreateFindEditAndMeetALinkedPersonsLock) {
    ASSERT_FALSE(service->errorMessage().has_value()) << service->errorMessage()->toStdString();
    // A full first page of 20 with two pages in total also shows that the list is paged, not
    // fetched whole.
    EXPECT_EQ(service->persons().size(), 20u);
    EXPECT_EQ(service->pagination().totalPages, 2);

    PersonCreateDTO create;
    create.firstName = QStringLiteral("Warda");
    create.surname = QStringLiteral("Qasim");
    create.nationalId = QStringLiteral("E2E-0001");
    // The list is read next without polling, so the task may finish only once the new person is in
    // it.
    ASSERT_TRUE(runTask(service->createPerson(create)));
    ASSERT_FALSE(service->persons().empty());
    EXPECT_EQ(service->persons().front().fullName, "Warda Qasim") << "newest first";

    // The spaces around the number check that a padded search still finds the one exact person.
    service->setSearchQuery(QStringLiteral(" E2E-0001 "));
    ASSERT_TRUE(waitUntil([&] { return !service->isLoading(); }, std::chrono::seconds(10)));
    ASSERT_EQ(service->persons().size(), 1u);
    // A copy, so that the id and name stay usable while the update below refreshes the list.
    const PersonDTO found = service->persons().front();
    EXPECT_TRUE(found.personCode.startsWith("P-"));

    // The national id is deliberately not set here: an absent field has to mean "leave as it is",
    // not "erase".
    PersonUpdateDTO update;
    update.firstName = found.firstName;
    update.gender = QStringLiteral("F");
    update.phone = QStringLiteral("+9647709990000");
    ASSERT_TRUE(runTask(service->updatePerson(found.id, update)));
    ASSERT_EQ(service->persons().size(), 1u);
    EXPECT_EQ(service->persons().front().gender, "F");
    EXPECT_EQ(service->persons().front().nationalId, QString("E2E-0001")) << "left out, so kept";

    // The search is dropped first, since it would otherwise narrow the account filter to the
    // person found above.
    service->setSearchQuery(QString());
    service->setHasAccountFilter(true);
    ASSERT_TRUE(waitUntil([&] { return !service->isLoading(); }, std::chrono::seconds(10)));
    ASSERT_FALSE(service->persons().empty());
    const PersonDTO linked = service->persons().front();
    EXPECT_TRUE(linked.hasUserAccount);
    PersonUpdateDTO change;
    change.firstName = QStringLiteral("Changed");
    // The back end itself refuses to change a person linked to an account. The message must carry
    // both the service's prefix and the server's code.
    EXPECT_FALSE(runTask(service->updatePerson(linked.id, change)));
    ASSERT_TRUE(service->errorMessage().has_value());
    EXPECT_TRUE(service->errorMessage()->startsWith("Failed to update person: "));
    EXPECT_TRUE(service->errorMessage()->contains("PERSON_LINKED_READ_ONLY")) << service->errorMessage()->toStdString();
}

// The cases cover an exact name in Arabic, extra spaces around and between words, and words in
// reverse order and lower case. Each must find exactly one person.
TEST_F(PersonRegistryAgainstStandIn, TheFullNameAsTheTableShowsItFindsThePerson) {
    const struct {
        QString typed;
        QString fullName;
    } cases[] = {{QStringLiteral("زينب الحسيني"), QStringLiteral("زينب الحسيني")},
                 {QStringLiteral("  Ahmed   Kareem "), QStringLiteral("Ahmed Kareem")},
                 {QStringLiteral("kareem ahmed"), QStringLiteral("Ahmed Kareem")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        service->setSearchQuery(c.typed);
        ASSERT_TRUE(waitUntil([&] { return !service->isLoading(); }, std::chrono::seconds(10)));
        ASSERT_EQ(service->persons().size(), 1u);
        EXPECT_EQ(service->persons().front().fullName, c.fullName);
    }
    // "Ahmed" matches someone, as the cases above show, so an empty result proves that one
    // matching word is not enough.
    service->setSearchQuery(QStringLiteral("Ahmed Haddad"));
    ASSERT_TRUE(waitUntil([&] { return !service->isLoading(); }, std::chrono::seconds(10)));
    EXPECT_TRUE(service->persons().empty()) << "every word must match";
}

TEST_F(PersonRegistryAgainstStandIn, ANationalIdOnRecordIsRefusedInArabicIndicDigitsToo) {
    // The demo holds Zainab's national id 199001010001.
    PersonCreateDTO twin;
    // The name differs from Zainab's, which leaves the national id as the reason for the refusal:
    // it is 199001010001 in other digits.
    twin.firstName = QStringLiteral("Zina");
    twin.surname = QStringLiteral("Husni");
    twin.nationalId = QStringLiteral("١٩٩٠٠١٠١٠٠٠١");
    EXPECT_FALSE(runTask(service->createPerson(twin)));
    ASSERT_TRUE(service->errorMessage().has_value());
    EXPECT_TRUE(service->errorMessage()->contains("DUPLICATE_NATIONAL_ID")) << service->errorMessage()->toStdString();

    // A new number typed in Arabic-Indic digits is kept in Latin ones.
    PersonCreateDTO fresh;
    fresh.firstName = QStringLiteral("Rana");
    fresh.nationalId = QStringLiteral("٢٠٠٥٠٥٠٥٠٠٩٩");
    ASSERT_TRUE(runTask(service->createPerson(fresh)));
    // Searching in Latin digits for a number entered in Arabic-Indic ones shows that both forms
    // lead to the same record.
    service->setSearchQuery(QStringLiteral("200505050099"));
    ASSERT_TRUE(waitUntil([&] { return !service->isLoading(); }, std::chrono::seconds(10)));
    ASSERT_EQ(service->persons().size(), 1u);
    EXPECT_EQ(service->persons().front().nationalId, QStringLiteral("200505050099"));
}

}  // namespace
}  // namespace nuvra
