/*
 * Drives the real form with simulated keys and clicks and checks what its callbacks receive. The
 * helpers open a form that records each record as JSON in a Sent, type into a field by its label
 * key and click a button by its object name. One test covers required input and creation in both
 * languages and directions, the other editing and cancelling. Language and layout direction are
 * global, so the tests set them before opening a form and put them back afterwards.
 */
#include "modules/person/registry/person_form_modal.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"
#include "testing/run_task.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using design::NuvraTextField;

struct Sent {
    std::vector<Json> created;
    std::vector<std::pair<QString, Json>> updated;
};

// The callbacks keep a reference to sent, so declare it before the form; it is then destroyed
// after it.
std::unique_ptr<PersonFormModal> openForm(std::optional<PersonDTO> person, Sent& sent) {
    auto form = std::make_unique<PersonFormModal>(
        std::move(person), [&sent](PersonCreateDTO dto) { sent.created.push_back(dto.toJson()); },
        [&sent](QString id, PersonUpdateDTO dto) { sent.updated.emplace_back(id, dto.toJson()); });
    // open() returns at once, where exec() would block in its own event loop and the test could
    // not go on.
    form->open();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    return form;
}

void type(PersonFormModal& form, const char* field, const QString& text) {
    auto* edit = form.findChild<NuvraTextField*>(QString::fromLatin1(field))->findChild<QLineEdit*>();
    // keyClicks inserts at the cursor, so the old text has to go first.
    edit->clear();
    QTest::keyClicks(edit, text);
}

void click(PersonFormModal& form, const char* button) {
    QTest::mouseClick(form.findChild<QWidget*>(QString::fromLatin1(button)), Qt::LeftButton);
}

// Saves to the folder "people" under NUVRA_ARTIFACTS_DIR, or under the temporary directory when
// that variable is not set.
void screenshot(QWidget& widget, const QString& name) {
    const QString dir = QDir(qEnvironmentVariable("NUVRA_ARTIFACTS_DIR", QDir::tempPath())).filePath("people");
    QDir().mkpath(dir);
    EXPECT_TRUE(widget.grab().save(QDir(dir).filePath(name)));
}

class PersonFormModalTest : public ::testing::Test {
protected:
    // Runs after a failed assertion too, so a test that stops in English does not leave that
    // language to the next.
    void TearDown() override { nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(QStringLiteral("ar"))); }
};

TEST_F(PersonFormModalTest, BlankFirstNameKeepsTheDialogOpenAndCreateSendsTrimmedFields) {
    for (const auto& [language, direction] :
         {std::pair{QString("ar"), Qt::RightToLeft}, std::pair{QString("en"), Qt::LeftToRight}}) {
        // The form translates its texts while it is constructed, so the language has to be set
        // before openForm.
        nuvra::testing::runTask(PlatformLocalizationEngine::setLanguage(language));
        QApplication::setLayoutDirection(direction);
        Sent sent;
        auto form = openForm(std::nullopt, sent);
        // Three blanks are not empty text, which shows that the check trims before it decides.
        type(*form, "person_field_first_name", "   ");
        click(*form, "save_person_btn");
        EXPECT_TRUE(form->isVisible());
        EXPECT_TRUE(sent.created.empty());
        EXPECT_EQ(form->firstNameField()->errorLabel()->text(), nuvra::tr("person_field_required"));
        screenshot(*form, QStringLiteral("person_form_required_%1.png").arg(language));
        type(*form, "person_field_first_name", " Rana ");
        type(*form, "person_field_surname", "  ");
        type(*form, "person_field_phone", " 0770 ");
        click(*form, "save_person_btn");
        EXPECT_FALSE(form->isVisible());
        ASSERT_EQ(sent.created.size(), 1u);
        // The exact text checks several rules at once: " Rana " and " 0770 " are trimmed, the
        // blank surname and the untouched fields are left out, and gender and status take their
        // defaults M and ACTIVE.
        EXPECT_EQ(sent.created[0].dump(), R"({"first_name":"Rana","gender":"M","status":"ACTIVE","phone":"0770"})");
        EXPECT_TRUE(sent.updated.empty());
    }
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

TEST_F(PersonFormModalTest, EditSendsThePersonsValuesBackAndCancelSendsNothing) {
    // MERGED is not offered by the status dropdown, and the form has no input for date or place of
    // birth; all three must survive an edit that touches nothing.
    const PersonDTO person = PersonDTO::fromJson(Json::parse(
        R"({"id":"p-4","first_name":"Sara","surname":"Ali","gender":"F","status":"MERGED","date_of_birth":"1990-05-06T23:30:00","place_of_birth":"Basra","national_id":"N-1"})"));
    QApplication::setLayoutDirection(Qt::RightToLeft);
    Sent sent;
    auto form = openForm(person, sent);
    EXPECT_TRUE(form->isEditMode());
    screenshot(*form, QStringLiteral("person_form_edit_ar.png"));
    click(*form, "save_person_btn");
    ASSERT_EQ(sent.updated.size(), 1u);
    EXPECT_EQ(sent.updated[0].first, "p-4");
    // The date of birth loses its time part and keeps its day, although 23:30 is close to
    // midnight; the id is passed beside the record and is not in the JSON.
    EXPECT_EQ(
        sent.updated[0].second.dump(),
        R"({"first_name":"Sara","surname":"Ali","gender":"F","date_of_birth":"1990-05-06","place_of_birth":"Basra","status":"MERGED","national_id":"N-1"})");

    // A separate Sent keeps the update recorded above from hiding a callback wrongly made on
    // cancel.
    Sent cancelled;
    auto second = openForm(person, cancelled);
    click(*second, "btn_cancel");
    EXPECT_FALSE(second->isVisible());
    EXPECT_TRUE(cancelled.created.empty());
    EXPECT_TRUE(cancelled.updated.empty());
    QApplication::setLayoutDirection(Qt::LeftToRight);
}

}  // namespace
}  // namespace nuvra
