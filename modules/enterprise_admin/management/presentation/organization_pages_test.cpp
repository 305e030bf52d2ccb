// The dashboard, profile and settings pages on a loopback back end holding
// two organizations, with screenshots in Arabic and English.

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/management/presentation/enterprise_dashboard_page.h"
#include "modules/enterprise_admin/management/presentation/enterprise_profile_page.h"
#include "modules/enterprise_admin/management/presentation/enterprise_settings_page.h"
#include "modules/enterprise_admin/management/presentation/organization_pages_test_support.h"
#include "modules/enterprise_admin/management/presentation/security_event_texts.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/files/image_reference.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/localization/localization_extension.h"
#include "platform/theme/appearance/appearance_storage.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using nuvra::testing::waitUntil;
using orgpages_test::OrganizationPagesTest;

// Encodes a real 8 by 8 PNG and appends zero bytes after its end. The start still reads as a PNG,
// so padding raises the size without turning the data into another format.
QByteArray pngBytes(int padding = 0) {
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes + QByteArray(padding, '\0');
}

// Replaces a field's text as a user would.
void retype(QWidget* root, const char* field, const QString& typed) {
    // The field must exist, as the lookup result is used unchecked. Real key events are sent so
    // that the page sees the same edit signals as from a keyboard.
    auto* edit = root->findChild<design::NuvraTextField*>(QString::fromLatin1(field))->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    // With empty text the field is simply left cleared by the backspace.
    if (!typed.isEmpty()) QTest::keyClicks(edit, typed);
}

// Picks the option of that value as a user would.
void choose(QWidget* root, const char* dropdown, const QString& value) {
    // Searches the options by value and uses the index found as the combo box row, so both must be
    // in the same order.
    auto* box = root->findChild<design::NuvraDropdown<QString>*>(QString::fromLatin1(dropdown));
    const auto& shown = box->shownOptions();
    for (int i = 0; i < int(shown.size()); ++i) {
        if (shown[size_t(i)].value == value) {
            box->comboBox()->setCurrentIndex(i);
            // Qt emits activated() only for a choice made by the user, not for setCurrentIndex(),
            // so it is emitted by hand.
            emit box->comboBox()->activated(i);
            return;
        }
    }
    // Records a failure but does not stop the test, which goes on with the old choice.
    ADD_FAILURE() << "no option " << value.toStdString();
}

// Gives o1 a filled-in profile with branding and o2 a founding year of 0, so that tests can tell
// the two organizations apart.
class ProfilePageTest : public OrganizationPagesTest {
protected:
    void SetUp() override {
        OrganizationPagesTest::SetUp();
        // update() merges these keys into the profile, so those set earlier, such as the name,
        // stay.
        organizations["o1"].profile.update(Json{{"legal_entity", "llc"},
                                                {"sector", "Healthcare"},
                                                {"established_year", 2011},
                                                {"sub_sector", "الزراعة والأغذية"},
                                                {"primary_phone", "+964 770"},
                                                {"core_competencies", Json::array({"الأمن السيبراني"})}});
        organizations["o1"].branding = Json{{"logo_url", "/files/logo.png"}, {"favicon_url", "/files/icon.png"}};
        // Zero stands for a year that is not known: the form is expected to show it as an empty
        // text.
        organizations["o2"].profile["established_year"] = 0;
    }
    // Waits until loading has ended and a profile is there. A timeout is recorded as a failure,
    // yet the page is still returned.
    EnterpriseProfilePage* openPage() {
        auto* page = place(new EnterpriseProfilePage);
        EXPECT_TRUE(waitUntil([&] { return !page->isLoading() && page->loadedProfile(); }));
        return page;
    }
    QString nameShown(EnterpriseProfilePage* page) const { return page->form().name; }
};

// Opens the page twice to see the cached copy come before the network's answer, then changes the
// organization to see that the copy of o1 is not passed off as that of o2.
TEST_F(ProfilePageTest, TheCacheShowsFirstThenTheNetworkAndAnotherOrganizationsCopyNever) {
    EnterpriseProfilePage* first = openPage();
    EXPECT_EQ(nameShown(first), QStringLiteral("Org One"));
    // The stored "llc" is matched to the form's own spelling, "LLC".
    EXPECT_EQ(first->form().legalEntity, QStringLiteral("LLC"));
    delete first;

    // The back end now differs from the copy left by the first page, so the name tells which
    // source is shown.
    organizations["o1"].profile["name"] = "Org One Renamed";
    // Holding the route keeps the network's answer away for as long as the cached copy is being
    // checked.
    statsRoute->hold();
    auto* page = place(new EnterpriseProfilePage);
    ASSERT_TRUE(waitUntil([&] { return page->loadedProfile().has_value(); }));
    // A cached copy counts as loaded, even with the request for fresh data still held.
    EXPECT_FALSE(page->isLoading());
    EXPECT_EQ(nameShown(page), QStringLiteral("Org One"));  // the cached copy
    ASSERT_TRUE(waitUntil([&] { return statsRoute->heldCount() > 0; }));
    statsRoute->release();
    ASSERT_TRUE(waitUntil([&] { return nameShown(page) == QStringLiteral("Org One Renamed"); }));

    // The second organization has no copy of its own: o1's is not shown for it.
    statsRoute->hold();
    // The session moves to o2 while the route is held, so the page still has the profile of o1 and
    // nothing newer.
    publish("o2");
    ASSERT_TRUE(waitUntil([&] { return statsRoute->heldCount() > 0; }));
    settle(50);
    // With no cached copy to show, the page reports that it is loading, unlike the second opening
    // above.
    EXPECT_TRUE(page->isLoading());
    EXPECT_EQ(page->loadedProfile()->id, QStringLiteral("o1"));
    page->saveProfile();  // a profile of another organization is not written over this one
    EXPECT_EQ(toast(), nuvra::tr("profileOtherOrganization"));
    statsRoute->release();
    ASSERT_TRUE(waitUntil([&] { return nameShown(page) == QStringLiteral("Org Two"); }));
    // The founding year 0 of o2 becomes an empty field.
    EXPECT_EQ(page->form().foundingYear, QString());
    // Shows that the refused save sent nothing to the organization left behind either.
    EXPECT_TRUE(patchesTo("o1").empty());
}

// Covers two refusals that must happen before any request: a save while the first load is held,
// and a save with a name made of blanks.
TEST_F(ProfilePageTest, SavingBeforeTheLoadOrWithAnEmptyNameSendsNothing) {
    statsRoute->hold();
    auto* page = place(new EnterpriseProfilePage);
    ASSERT_TRUE(waitUntil([&] { return statsRoute->heldCount() > 0; }));
    page->saveProfile();
    // Checked right after the call: the save was refused and did not merely finish early.
    EXPECT_FALSE(page->isSaving());
    statsRoute->release();
    ASSERT_TRUE(waitUntil([&] { return !page->isLoading(); }));
    // Only the window's direction changes between the passes, so the language of this message
    // follows the layout direction.
    for (const auto& [direction, message] :
         {std::pair{Qt::RightToLeft, "اسم المؤسسة مطلوب"}, std::pair{Qt::LeftToRight, "Enterprise Name is required"}}) {
        window->setLayoutDirection(direction);
        // Three spaces must count as an empty name, so the check has to look at the trimmed text.
        retype(page, "profileName", QStringLiteral("   "));
        page->saveProfile();
        EXPECT_EQ(toast(), QString::fromUtf8(message));
        EXPECT_EQ(toastType(), design::NuvraSnackBarType::error);
    }
    // The pause gives a request sent by mistake time to arrive before the patches are counted.
    settle(50);
    EXPECT_TRUE(patchesTo("o1").empty());
}

// Edits several fields, removes the logo and checks both requests of one save. Fields that were
// not touched must be sent along with their stored values.
TEST_F(ProfilePageTest, AnEditedProfileAndARemovedLogoAreSavedWhole) {
    EnterpriseProfilePage* page = openPage();
    // The blanks around the name are there to be trimmed: "Org One Labs" is what must be sent.
    retype(page, "profileName", QStringLiteral("  Org One Labs "));
    retype(page, "profilePrimaryPhone", QStringLiteral("+964 780 111"));
    // This is no number, so the stored year 2011 must be sent in its place.
    retype(page, "profileFoundingYear", QStringLiteral("twenty"));
    choose(page, "profileBusinessModel", QStringLiteral("B2G"));
    page->removeLogo();
    page->saveProfile();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    EXPECT_EQ(toast(), nuvra::tr("msgSaveSuccess"));
    const std::vector<Json> patches = patchesTo("o1");
    // One save makes two requests, first the profile and then the branding.
    ASSERT_EQ(patches.size(), 2u);
    const Json& profile = patches[0];
    EXPECT_EQ(profile.value("name", ""), "Org One Labs");
    EXPECT_EQ(profile["identifiers"].value("primary_phone", ""), "+964 780 111");
    EXPECT_EQ(profile["identifiers"]["business_info"].value("business_model", ""), "B2G");
    EXPECT_EQ(profile["identifiers"]["business_info"].value("established_year", 0), 2011);
    // This field was not edited; it must survive the save as it was loaded.
    EXPECT_EQ(profile["identifiers"]["business_info"].value("sub_sector", ""), "الزراعة والأغذية");
    const Json& branding = patches[1]["branding_config"];
    // A removed logo is sent as an empty text. The fallback "?" tells a key that is missing from
    // one that is empty.
    EXPECT_EQ(branding.value("logo_url", "?"), "");
    EXPECT_EQ(branding.value("favicon_url", ""), "/files/icon.png");
}

// Goes through an accepted upload, one the back end fails, and two images refused on the page,
// then saves to see which addresses were kept.
TEST_F(ProfilePageTest, UploadsStoreTheAddressOrShowWhyNotAndKeepTheStoredImage) {
    EnterpriseProfilePage* page = openPage();
    auto& upload = rig.backend.on("POST", QStringLiteral("/api/v1/files/attachments/"));
    upload.reply(201, Json{{"download_url", "/files/new-icon.png"}});
    page->uploadFavicon(design::pickedImageData(QStringLiteral("icon.png"), pngBytes()));
    ASSERT_TRUE(waitUntil([&] { return !page->isUploading(); }));
    // The address comes from the download_url of the answer, not from the picked file's name.
    EXPECT_EQ(page->faviconUrl(), QStringLiteral("/files/new-icon.png"));
    EXPECT_EQ(upload.hits(), 1);

    // Changes the answer of the same route, so its hit count goes on from 1.
    upload.reply(500, Json{{"success", false}});
    page->uploadLogo(design::pickedImageData(QStringLiteral("logo.png"), pngBytes()));
    // Waiting for the second hit as well keeps the check from passing before the request has gone
    // out.
    ASSERT_TRUE(waitUntil([&] { return upload.hits() == 2 && !page->isUploading(); }));
    // A failed upload leaves the stored logo in place.
    EXPECT_EQ(page->logoUrl(), QStringLiteral("/files/logo.png"));
    EXPECT_EQ(toast(), nuvra::tr("profileUploadFailed"));

    // 3 * 1024 * 1024 adds 3,145,728 bytes of padding. The message is checked without waiting, so
    // the refusal has to come within the call itself.
    page->uploadLogo(design::pickedImageData(QStringLiteral("logo.png"), pngBytes(3 * 1024 * 1024)));
    EXPECT_EQ(toast(), nuvra::tr("profileImageTooLarge"));
    // The file name ends in .png but the content is plain text, so the refusal must rest on the
    // data.
    page->uploadLogo(design::pickedImageData(QStringLiteral("logo.png"), QByteArray("plain text")));
    EXPECT_EQ(toast(), nuvra::tr("profileImageInvalid"));
    settle(50);
    // Still the two uploads from before: the image that is too large and the one that is no image
    // sent nothing.
    EXPECT_EQ(upload.hits(), 2);

    page->saveProfile();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    const std::vector<Json> patches = patchesTo("o1");
    ASSERT_EQ(patches.size(), 2u);
    // The save carries the new favicon and the old logo, which matches what the page showed after
    // the uploads.
    EXPECT_EQ(patches[1]["branding_config"].value("favicon_url", ""), "/files/new-icon.png");
    EXPECT_EQ(patches[1]["branding_config"].value("logo_url", ""), "/files/logo.png");
}

// Tells a half-done save from a failed one: if only the branding fails the page warns, and if the
// profile fails it reports an error text.
TEST_F(ProfilePageTest, AProfileSavedWithoutItsBrandingWarnsWithTheError) {
    EnterpriseProfilePage* page = openPage();
    brandingPatchStatus = 500;
    page->saveProfile();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    EXPECT_EQ(toastType(), design::NuvraSnackBarType::warning);
    // section() cuts the translated text at its first brace, which leaves the fixed words before
    // the placeholder. A text such as "Not saved: {error}" would be compared as "Not saved: ".
    EXPECT_TRUE(toast().startsWith(nuvra::tr("profileBrandingNotSaved").section(u'{', 0, 0))) << toast().toStdString();

    // Now the profile request fails as well, which is the first of the two.
    patchStatus = 500;
    window->setLayoutDirection(Qt::LeftToRight);
    page->saveProfile();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    EXPECT_TRUE(toast().startsWith(QStringLiteral("Failed to save changes: "))) << toast().toStdString();
    // The form stays filled after the failed save.
    EXPECT_EQ(page->form().name, QStringLiteral("Org One"));
}

// Refuses the same code once in each language. The lead of the message is translated, while the
// back end's reason is passed on word for word.
TEST_F(ProfilePageTest, ARefusedCodeShowsTheBackEndsReasonInBothLanguagesAndKeepsWhatWasTyped) {
    // The refusal as the back end words it for a code another organization holds.
    const std::string reason = "An organization with the code TWO already exists.";
    patchStatus = 409;
    patchRefusal = Json{{"code", "ORGANIZATION_CODE_TAKEN"}, {"message", reason}, {"details", Json::object()}};
    useLanguage(QStringLiteral("ar"));
    EnterpriseProfilePage* page = openPage();
    for (const auto& [direction, lead] :
         {std::pair{Qt::RightToLeft, "حدث خطأ أثناء حفظ البيانات: "}, std::pair{Qt::LeftToRight, "Failed to save changes: "}}) {
        // Language and window direction are changed together so that the expected lead fits both.
        useLanguage(direction == Qt::RightToLeft ? QStringLiteral("ar") : QStringLiteral("en"));
        window->setLayoutDirection(direction);
        retype(page, "profileCode", QStringLiteral("two"));
        page->saveProfile();
        ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
        EXPECT_EQ(toast(), QString::fromUtf8(lead) + QString::fromStdString(reason)) << toast().toStdString();
        EXPECT_EQ(toastType(), design::NuvraSnackBarType::error);
        EXPECT_EQ(page->form().code, QStringLiteral("two")) << "what was typed stays to be corrected";
        // The loaded profile is apart from the form: a refused save must not make the typed code
        // look stored.
        EXPECT_EQ(page->loadedProfile()->code, QStringLiteral("ONE"));
        if (direction == Qt::RightToLeft) shoot(QStringLiteral("profile_code_taken_ar"));
    }
    const std::vector<Json> patches = patchesTo("o1");
    // Each pass sends one request, the refused profile. Had the branding followed, there would be
    // four.
    ASSERT_EQ(patches.size(), 2u) << "the branding waits for the profile";
    // The code goes out as typed, in lower case.
    EXPECT_EQ(patches[0].value("organization_code", ""), "two");
}

// Takes a picture of every tab in both languages, checks a stored value outside the list and the
// width of the save button, and ends with the failure view.
TEST_F(ProfilePageTest, TheFiveTabsAndTheFailureInBothLanguages) {
    // This value is not one of the listed options, so the box has to offer it in addition or the
    // stored choice would vanish from view.
    organizations["o1"].profile["legal_entity"] = "Family office";
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        window->setLayoutDirection(QGuiApplication::layoutDirection());
        EnterpriseProfilePage* page = openPage();
        // Used by tab index for the picture names, so the order must be that of the tabs.
        const char* names[] = {"general", "legal", "contact", "branding", "business"};
        for (int i = 0; i < page->tabs()->count(); ++i) {
            page->tabs()->setCurrentIndex(i);
            shoot(QStringLiteral("profile_%1_%2").arg(QString::fromLatin1(names[i]), language));
        }
        // Goes back to the legal tab, which holds the box checked next.
        page->tabs()->setCurrentIndex(1);
        auto* legal = page->findChild<design::NuvraDropdown<QString>*>(QStringLiteral("profileLegalEntity"));
        EXPECT_EQ(legal->shownText(), QStringLiteral("Family office"));  // listed first, as stored
        // Below 768 the save button fills its bar; at 768 it keeps its own width at the end side.
        auto* save = page->findChild<QWidget*>(QStringLiteral("profileSave"));
        // One pixel decides: at 767 the button must be wider than 383, at 768 no wider than 384.
        for (const auto& [width, fills] : {std::pair{767, true}, std::pair{768, false}}) {
            window->resize(width, 700);
            settle(40);
            EXPECT_EQ(save->width() > width / 2, fills) << width;
        }
        // Restores the size so that the pictures of the next language are taken at the same width.
        window->resize(1180, 820);
        delete page;
    }
    // With the back end stopped and the store emptied, neither the network nor a cached copy can
    // supply a profile, so the failure view has to appear.
    rig.backend.stop();
    rig.store.removeAll();
    useLanguage(QStringLiteral("ar"));
    window->setLayoutDirection(Qt::RightToLeft);
    auto* failed = place(new EnterpriseProfilePage);
    ASSERT_TRUE(waitUntil([&] { return failed->errorText().has_value(); }));
    EXPECT_TRUE(failed->findChild<QWidget*>(QStringLiteral("profileRetry")));
    shoot(QStringLiteral("profile_failure_ar"));
    useLanguage(QStringLiteral("en"));
}

// Changes the language with unsaved input in the form, then saves to prove that the input reached
// the new form and not just its labels.
TEST_F(ProfilePageTest, ALanguageChangeRetranslatesTheOpenFormKeepingWhatWasEntered) {
    useLanguage(QStringLiteral("en"));
    window->setLayoutDirection(Qt::LeftToRight);
    EnterpriseProfilePage* page = openPage();
    retype(page, "profileName", QStringLiteral("Org One Labs"));
    choose(page, "profileBusinessModel", QStringLiteral("B2G"));
    // A tab other than the first is chosen so that a rebuild that falls back to tab 0 would be
    // noticed.
    page->tabs()->setCurrentIndex(2);
    const QString englishTab = page->tabs()->tabText(0);
    EXPECT_EQ(englishTab, nuvra::tr("tabGeneral"));

    switchLanguage(QStringLiteral("tr"));
    // The tabs are asked for again, since the rebuilt form may have new ones.
    ASSERT_TRUE(page->tabs());
    // Needed beside the next check, which would also hold if the language had not changed at all.
    EXPECT_NE(page->tabs()->tabText(0), englishTab);
    EXPECT_EQ(page->tabs()->tabText(0), nuvra::tr("tabGeneral"));
    EXPECT_EQ(page->tabs()->currentIndex(), 2);
    // Searched for below the current tabs, so a field of a replaced form cannot be found by
    // mistake.
    auto* name = page->tabs()->findChild<design::NuvraTextField*>(QStringLiteral("profileName"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->params().label, nuvra::tr("lblEnterpriseName"));
    EXPECT_EQ(name->lineEdit()->text(), QStringLiteral("Org One Labs"));
    auto* save = shownChild<design::NuvraButton>(page, QStringLiteral("profileSave"));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->params().label, nuvra::tr("btnSaveProfile"));
    EXPECT_EQ(page->form().businessModel, QStringLiteral("B2G"));
    shoot(QStringLiteral("profile_contact_retranslated_tr"));

    // The request shows what the page holds, not only what its fields display.
    page->saveProfile();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    const std::vector<Json> patches = patchesTo("o1");
    ASSERT_FALSE(patches.empty());
    EXPECT_EQ(patches[0].value("name", ""), "Org One Labs");
    EXPECT_EQ(patches[0]["identifiers"]["business_info"].value("business_model", ""), "B2G");
}

class DashboardPageTest : public OrganizationPagesTest {};

// Counts the requests to the stats route to see when the dashboard loads, and collects the page
// ids that its cards ask to open.
TEST_F(DashboardPageTest, ReloadsOncePerOrganizationChangeAndItsCardsOpenTheirPages) {
    QStringList opened;
    EnterpriseAdminFacade::instance().navigation().navigationHandler = [&](const QString& id, const std::optional<QVariant>&) {
        opened << id;
    };
    auto* page = place(new EnterpriseDashboardPage);
    ASSERT_TRUE(waitUntil([&] { return page->stats().value().has_value(); }));
    EXPECT_EQ(statsRoute->hits(), 1);
    // A real change of organization brings the second request.
    publish("o2");
    ASSERT_TRUE(waitUntil([&] { return page->stats().value() && page->stats().value()->profile.id == QStringLiteral("o2"); }));
    // Publishing the same organization again must not load again, so the count stays at 2 after
    // the pause.
    publish("o2");
    settle(80);
    EXPECT_EQ(statsRoute->hits(), 2);
    // Going back to o1 is a change once more and brings the third request.
    publish("o1");
    ASSERT_TRUE(waitUntil([&] { return page->stats().value()->profile.id == QStringLiteral("o1"); }));
    EXPECT_EQ(statsRoute->hits(), 3);

    settle(50);
    auto* users = page->findChild<QAbstractButton*>(QStringLiteral("dashboardFigure:dashUsersCount"));
    ASSERT_TRUE(users);
    QTest::mouseClick(users, Qt::LeftButton);
    page->findChild<QAbstractButton*>(QStringLiteral("dashboardViewAll"))->click();
    // The list keeps the order of the clicks: first the figure of users, then the link to all
    // activity.
    EXPECT_EQ(opened, (QStringList{"enterprise.people.users_memberships", "enterprise.security.audit"}));

    // The refresh button and F5 stand for pulling the list down.
    page->findChild<QAbstractButton*>(QStringLiteral("dashboardRefresh"))->click();
    ASSERT_TRUE(waitUntil([&] { return statsRoute->hits() == 4 && page->stats().value().has_value(); }));
    // Key events go by focus, so the window is activated and the page focused before F5 is sent.
    window->activateWindow();
    page->setFocus();
    QTest::keyClick(page, Qt::Key_F5);
    EXPECT_TRUE(waitUntil([&] { return statsRoute->hits() == 5; }));
}

// Draws the overview in both languages with three kinds of activity, then a failed load, and then
// a retry that meets an organization without name or activity.
TEST_F(DashboardPageTest, TheOverviewAndItsFailureInBothLanguages) {
    // The stamps come in three forms: with microseconds and a zone, to the minute without a zone,
    // and as a bare date. The first entry has no type.
    activities = Json::array(
        {Json{{"title", "ORGANIZATION_UPDATED"}, {"timestamp", "2026-12-01T10:00:30.123456Z"}, {"actor", "Dana"}},
         Json{{"title", "FACILITY_CREATED"}, {"timestamp", "2026-12-01T09:00"}, {"actor", "Sam"}, {"type", "CREATE"}},
         Json{{"title", "AUTHORIZATION_DENIED"}, {"timestamp", "2026-11-30"}, {"actor", "Lee"}, {"type", "SECURITY"}}});
    organizations["o1"].profile.update(Json{{"legal_entity", "LLC"}, {"sector", "Healthcare"}, {"status", "active"}});
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        window->setLayoutDirection(QGuiApplication::layoutDirection());
        auto* page = place(new EnterpriseDashboardPage);
        ASSERT_TRUE(waitUntil([&] { return page->stats().value().has_value(); }));
        settle(40);
        auto* status = page->findChild<QWidget*>(QStringLiteral("dashboardStatus"));
        ASSERT_TRUE(status);
        EXPECT_EQ(page->findChildren<QWidget*>(QStringLiteral("dashboardActivityRow")).size(), 3);
        // The entry of type CREATE brings this glyph and the one of type SECURITY the next.
        EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("activityGlyph:add_circle")));
        EXPECT_TRUE(page->findChild<QWidget*>(QStringLiteral("activityGlyph:security")));
        // Events read in words and at local times, never as codes or wire stamps.
        QStringList shown;
        for (QWidget* row : page->findChildren<QWidget*>(QStringLiteral("dashboardActivityRow"))) {
            for (QLabel* label : row->findChildren<QLabel*>()) shown << label->text();
        }
        // Joined into one text so that a code or a piece of a stamp is found even within a longer
        // label.
        const QString joined = shown.join(u'|');
        for (const char* code : {"ORGANIZATION_UPDATED", "FACILITY_CREATED", "AUTHORIZATION_DENIED", "T10:00", ".123456"})
            EXPECT_FALSE(joined.contains(QLatin1String(code))) << code << " in " << joined.toStdString();
        EXPECT_TRUE(shown.contains(securityEventName(QStringLiteral("FACILITY_CREATED")))) << joined.toStdString();
        EXPECT_TRUE(shown.contains(QStringLiteral("Dana • ") + formatDateTime(QStringLiteral("2026-12-01T10:00:30.123456Z"))))
            << joined.toStdString();
        shoot(QStringLiteral("dashboard_") + language);
        delete page;
    }
    // Without its organization the back end has nothing to answer with, so this load has to fail.
    organizations.erase("o1");
    auto* failed = place(new EnterpriseDashboardPage);
    ASSERT_TRUE(waitUntil([&] { return failed->stats().phase() == LoadSlot<EnterpriseDashboardStatsDTO>::Phase::failed; }));
    EXPECT_FALSE(failed->stats().error().isEmpty());
    EXPECT_EQ(failed->findChild<QLabel*>(QStringLiteral("dashboardFailureText"))->text(), failed->stats().error());
    shoot(QStringLiteral("dashboard_failure_en"));
    // The organization comes back with an empty name, which must be drawn as a dash.
    organizations["o1"] = {Json{{"id", "o1"}, {"name", ""}}};
    activities = Json::array();
    // The retry works on the same page, so the failure view has to give way to the overview.
    failed->findChild<QAbstractButton*>(QStringLiteral("dashboardRetry"))->click();
    ASSERT_TRUE(waitUntil([&] { return failed->stats().value().has_value(); }));
    settle(40);
    EXPECT_EQ(failed->findChild<QLabel*>(QStringLiteral("dashboardOrganizationName"))->text(), QStringLiteral("—"));
    EXPECT_TRUE(failed->findChild<QWidget*>(QStringLiteral("dashboardNoActivity")));
}

// A change of language may only redraw: the number of requests must be the same before and after
// it.
TEST_F(DashboardPageTest, ALanguageChangeRedrawsTheOverviewWithoutReadingAgain) {
    useLanguage(QStringLiteral("en"));
    window->setLayoutDirection(Qt::LeftToRight);
    auto* page = place(new EnterpriseDashboardPage);
    ASSERT_TRUE(waitUntil([&] { return page->stats().value().has_value(); }));
    settle(40);
    const int reads = statsRoute->hits();
    expectLabelFollowsToTurkish(page, [] { return nuvra::tr("dashRecentActivity"); });
    // Looked up after the change, because the redraw may have replaced the button.
    auto* users = shownChild<QAbstractButton>(page, QStringLiteral("dashboardFigure:dashUsersCount"));
    ASSERT_TRUE(users);
    EXPECT_EQ(users->accessibleName(), nuvra::tr("dashUsersCount"));
    auto* name = shownChild<QLabel>(page, QStringLiteral("dashboardOrganizationName"));
    ASSERT_TRUE(name);
    // The organization's own name is data and stays as it is in every language.
    EXPECT_EQ(name->text(), QStringLiteral("Org One"));
    EXPECT_EQ(statsRoute->hits(), reads);
}

// Opens the settings page and waits for its first load; a timeout fails the test but still returns
// the page.
class SettingsPageTest : public OrganizationPagesTest {
protected:
    EnterpriseSettingsPage* openPage() {
        auto* page = place(new EnterpriseSettingsPage);
        EXPECT_TRUE(waitUntil([&] { return page->isLoaded(); }));
        return page;
    }
};

// Starts from an organization without stored settings, changes one value and compares the whole
// saved record, so a key that is dropped or added is noticed.
TEST_F(SettingsPageTest, WithoutStoredSettingsTheDefaultsShowAndAreSavedWithTheCarriedFormats) {
    EnterpriseSettingsPage* page = openPage();
    EXPECT_EQ(page->values(), EnterpriseSettingsDTO{});
    EXPECT_EQ(page->values().language, QStringLiteral("ar"));
    EXPECT_TRUE(page->values().emailAlerts && page->values().systemAlerts);
    choose(page, "settingsTimezone", QStringLiteral("UTC"));
    page->saveSettings();
    page->saveSettings();  // while the first runs: ignored
    // The flag is set within saveSettings() itself, before the request has been answered.
    EXPECT_TRUE(page->isSaving());
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    const std::vector<Json> patches = patchesTo("o1");
    // Two calls, one request: the second call returned at once because a save was running.
    ASSERT_EQ(patches.size(), 1u);
    // The settings travel as a text inside the request, so that text has to be parsed on its own.
    const Json saved = Json::parse(patches[0].value("settings_json", "{}"));
    // The timezone is the one picked above. The date and number formats have no control on the
    // page, yet they must be sent with the rest.
    EXPECT_EQ(saved, (Json{{"language", "ar"},
                           {"timezone", "UTC"},
                           {"currency", "IQD"},
                           {"date_format", "YYYY-MM-DD"},
                           {"number_format", "1,234.56"},
                           {"theme", "SYSTEM"},
                           {"email_alerts", true},
                           {"system_alerts", true}}));
    EXPECT_EQ(toast(), eaTr(QStringLiteral("msgSaveSuccess")));
}

// Picks a font and then the automatic choice, and follows both in a store kept in memory.
TEST_F(SettingsPageTest, TheDeviceFontAppliesAtOnceAndIsNeverSent) {
    auto store = std::make_shared<MemoryPreferenceStore>();
    theme::ThemeDeviceStorage::setStore(store);
    EnterpriseSettingsPage* page = openPage();
    choose(page, "settingsFont", QStringLiteral("Cairo"));
    // Stored by the pick alone, with no save.
    EXPECT_EQ(store->getString(theme::kFontFamilyKey), QStringLiteral("Cairo"));
    choose(page, "settingsFont", QStringLiteral("AUTO"));
    EXPECT_EQ(page->font(), QStringLiteral("AUTO"));
    // The automatic choice removes the key, so "AUTO" must not be found as a stored family.
    EXPECT_FALSE(store->getString(theme::kFontFamilyKey).has_value());
    settle(50);
    EXPECT_TRUE(patchesTo("o1").empty());
    // The store is shared through a static setter, so it is taken out again at the end of the
    // test.
    theme::ThemeDeviceStorage::setStore(nullptr);
}

// Changes the organization under an open page, then changes it twice in a row while the answers
// are slow.
TEST_F(SettingsPageTest, AnotherOrganizationsValuesReplaceTheShownOnes) {
    // The key system_alerts is left out here on purpose for the check below.
    organizations["o2"].settingsText =
        R"json({"language":"tr","timezone":"Europe/Istanbul (UTC+3)","currency":"USD","theme":"DARK_SLATE","email_alerts":true})json";
    EnterpriseSettingsPage* page = openPage();
    publish("o2");
    ASSERT_TRUE(waitUntil([&] { return page->values().language == QStringLiteral("tr"); }));
    EXPECT_EQ(page->values().timezone, QStringLiteral("Europe/Istanbul (UTC+3)"));
    // A key missing from stored settings reads as off, although the defaults used when nothing is
    // stored have it on.
    EXPECT_FALSE(page->values().systemAlerts);
    // A late answer for the organization left behind is not applied.
    statsRoute->delay(150);
    publish("o1");
    publish("o2");
    // Long enough for both answers, even if their delays of 150 were to add up to 300.
    settle(400);
    EXPECT_EQ(page->values().language, QStringLiteral("tr"));
}

// Fails the first load, retries it, and then fails a save.
TEST_F(SettingsPageTest, FailedReadsAndSavesTellSoAndKeepTheValues) {
    detailStatus = 500;
    auto* page = place(new EnterpriseSettingsPage);
    ASSERT_TRUE(waitUntil([&] { return page->findChild<QWidget*>(QStringLiteral("settingsRetry")) != nullptr; }));
    EXPECT_FALSE(page->isLoaded());
    // The form is not built in the failed phase, so there is no save button to press.
    EXPECT_FALSE(page->findChild<QWidget*>(QStringLiteral("settingsSave")));
    // Called directly, as there is no button. It must do nothing, because no settings are loaded;
    // the patches are checked after the retry.
    page->saveSettings();
    shoot(QStringLiteral("settings_failure_en"));
    detailStatus = 200;
    page->findChild<QAbstractButton*>(QStringLiteral("settingsRetry"))->click();
    ASSERT_TRUE(waitUntil([&] { return page->isLoaded(); }));
    EXPECT_TRUE(patchesTo("o1").empty());
    // Reading works again while writing fails, so only the save is affected.
    patchStatus = 500;
    choose(page, "settingsCurrency", QStringLiteral("USD"));
    page->saveSettings();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    EXPECT_EQ(toastType(), design::NuvraSnackBarType::error);
    // A failed save leaves the edited value in place for another try.
    EXPECT_EQ(page->values().currency, QStringLiteral("USD"));
}

// Checks texts, order of the cards and place of the save button in a right-to-left and a
// left-to-right language.
TEST_F(SettingsPageTest, ThePageInBothLanguages) {
    for (const QString& language : {QStringLiteral("ar"), QStringLiteral("en")}) {
        SCOPED_TRACE(language.toStdString());
        useLanguage(language);
        const bool rtl = language == QLatin1String("ar");
        window->setLayoutDirection(QGuiApplication::layoutDirection());
        EnterpriseSettingsPage* page = openPage();
        settle(40);
        EXPECT_EQ(page->layoutDirection(), rtl ? Qt::RightToLeft : Qt::LeftToRight);
        // The two cards under their headings in the language, the regional one first.
        auto* regional = shownChild<QWidget>(page, QStringLiteral("settingsRegional"));
        auto* appearance = shownChild<QWidget>(page, QStringLiteral("settingsAppearance"));
        ASSERT_TRUE(regional && appearance);
        for (const char* key : {"settRegionalHeader", "settAppearanceHeader", "settEmailAlerts", "settSystemAlerts"}) {
            const QString shown = eaTr(QString::fromLatin1(key));
            // A text equal to its key would mean that no translation was found.
            EXPECT_NE(shown, QString::fromLatin1(key));
            EXPECT_TRUE(showsLabel(page, shown)) << key;
        }
        // The cards are mapped to the page first, so that their heights are compared in the same
        // coordinates.
        EXPECT_LT(regional->mapTo(page, QPoint(0, 0)).y(), appearance->mapTo(page, QPoint(0, 0)).y());
        for (const auto& [name, key] : std::vector<std::pair<const char*, const char*>>{{"settingsLanguage", "settLanguage"},
                                                                                        {"settingsTimezone", "settTimezone"},
                                                                                        {"settingsCurrency", "settCurrency"},
                                                                                        {"settingsTheme", "settTheme"}}) {
            auto* box = shownChild<design::NuvraDropdown<QString>>(page, QString::fromLatin1(name));
            ASSERT_TRUE(box) << name;
            EXPECT_EQ(box->viewParams().label, eaTr(QString::fromLatin1(key))) << name;
        }
        // The default timezone is the same in both languages.
        EXPECT_EQ(page->values().timezone, QStringLiteral("Asia/Baghdad (UTC+3)"));
        // The save button sits at the end edge: the right in English, the left in Arabic.
        auto* save = shownChild<design::NuvraButton>(page, QStringLiteral("settingsSave"));
        ASSERT_TRUE(save);
        EXPECT_EQ(save->params().label, eaTr(QStringLiteral("btnSaveSettings")));
        const QRect card(appearance->mapTo(page, QPoint(0, 0)), appearance->size());
        const QRect button(save->mapTo(page, QPoint(0, 0)), save->size());
        // The button must lie in the outer quarter. For a card 800 wide that starts at 0, its left
        // edge is at most 200 in Arabic and its right edge at least 599 in English.
        if (rtl) {
            EXPECT_LE(button.left(), card.left() + card.width() / 4);
        } else {
            EXPECT_GE(button.right(), card.right() - card.width() / 4);
        }
        shoot(QStringLiteral("settings_") + language);
        // Deleted so that the next pass opens a page of its own in the other language.
        delete page;
    }
}

// Edits a box and a switch without saving, changes the language, and checks that both edits are in
// the new form and in the request that follows.
TEST_F(SettingsPageTest, ALanguageChangeRetranslatesTheFormKeepingTheEditedValues) {
    useLanguage(QStringLiteral("en"));
    window->setLayoutDirection(Qt::LeftToRight);
    EnterpriseSettingsPage* page = openPage();
    settle(40);
    choose(page, "settingsTimezone", QStringLiteral("UTC"));
    auto* shownEmail = shownChild<design::NuvraSwitch>(page, QStringLiteral("settingsEmailAlerts"));
    ASSERT_TRUE(shownEmail);
    // Alerts are on by default, so one click turns them off.
    shownEmail->click();
    EXPECT_FALSE(page->values().emailAlerts);
    expectLabelFollowsToTurkish(page, [] { return eaTr(QStringLiteral("settRegionalHeader")); });
    auto* save = shownChild<design::NuvraButton>(page, QStringLiteral("settingsSave"));
    ASSERT_TRUE(save);
    EXPECT_EQ(save->params().label, eaTr(QStringLiteral("btnSaveSettings")));
    EXPECT_EQ(page->values().timezone, QStringLiteral("UTC"));
    // The switch is looked up anew: shownEmail belongs to the form that the language change
    // replaced.
    auto* email = shownChild<design::NuvraSwitch>(page, QStringLiteral("settingsEmailAlerts"));
    ASSERT_TRUE(email);
    EXPECT_FALSE(email->isChecked());

    page->saveSettings();
    ASSERT_TRUE(waitUntil([&] { return !page->isSaving(); }));
    const std::vector<Json> patches = patchesTo("o1");
    ASSERT_EQ(patches.size(), 1u);
    const Json saved = Json::parse(patches[0].value("settings_json", "{}"));
    EXPECT_EQ(saved.value("timezone", ""), "UTC");
    // The fallback is true, so a missing key would fail here and not pass for a switch that is
    // off.
    EXPECT_FALSE(saved.value("email_alerts", true));
}

}  // namespace
}  // namespace nuvra
