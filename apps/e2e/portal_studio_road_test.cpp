// A facility's portal through the compiled application against the stand-in
// back end: the administrator opens the portal studio from the frame's
// sidebar, gives the Central Laboratory an English title, hides one of its
// services and saves both, finds both again in a reopened studio, sees the
// title in the English preview, and is refused a save of the Education
// Department's portal without an Arabic title. Then the Education
// Department gets its Arabic title, the medical template, an English cover
// title, an uploaded cover picture and three pasted questions, and its
// English preview lists the template's blocks in order.

#include "apps/e2e/road_fixture.h"
#include "modules/facilities/presentation/screens/facility_portal_studio_entry_page.h"
#include "modules/facilities/presentation/views/portal_appearance_tab.h"
#include "modules/facilities/presentation/views/portal_block_card.h"
#include "modules/facilities/presentation/views/portal_items_editor.h"
#include "modules/facilities/presentation/views/portal_localization_tab.h"
#include "modules/facilities/presentation/views/portal_media_fields.h"
#include "modules/facilities/presentation/views/portal_page_builder_tab.h"
#include "modules/facilities/presentation/views/portal_preview_dialog.h"
#include "modules/facilities/presentation/views/portal_services_tab.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/common/file_dialog_service.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "testing/demo_account_ids.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabWidget>

namespace {

using namespace nuvra::e2e;
using nuvra::facilities::FacilityPortalStudioEntryPage;
using nuvra::facilities::FacilityPortalStudioScreen;
using nuvra::facilities::PortalPreviewDialog;
namespace demo_ids = nuvra::testing::demo_ids;

const QString kEnglishTitle = QStringLiteral("Central Laboratory Online");

class PortalStudioRoad : public RoadFixture {
protected:
    PortalStudioRoad() : RoadFixture("portal_studio/e2e") {}

    static QString toastText() {
        QWidget* toast = shownAnywhere<QWidget>("nuvra_snack_bar");
        return toast ? toast->accessibleName() : QString();
    }

    FacilityPortalStudioEntryPage* openStudioFromSidebar() {
        openFrameEntry(QStringLiteral("enterprise.facilities"), QStringLiteral("enterprise.facilities.portal_studio"));
        if (HasFatalFailure()) return nullptr;
        return waitFor<FacilityPortalStudioEntryPage>("facilityPortalStudioEntryPage");
    }

    // The demo administrator's studio of `facility`, opened from the enterprise frame's sidebar
    // (`page`: the studio's entry page); null when any step fails.
    FacilityPortalStudioScreen* administratorsStudio(const QString& facility, FacilityPortalStudioEntryPage*& page) {
        page = nullptr;
        if (openEnterpriseFrameAsAdministrator() == nullptr) {
            ADD_FAILURE() << "the enterprise frame opens";
            return nullptr;
        }
        page = openStudioFromSidebar();
        if (page == nullptr) {
            ADD_FAILURE() << "the portal studio opens";
            return nullptr;
        }
        return choose(page, facility);
    }

    // The studio of `facility` once its profile and services have loaded.
    static FacilityPortalStudioScreen* loadedStudio(FacilityPortalStudioEntryPage* page, const QString& facility) {
        FacilityPortalStudioScreen* studio = nullptr;
        waitUntil(
            [&] {
                studio = page->studio();
                return studio && studio->state().facilityId() == facility && studio->state().portal() &&
                       (!studio->state().services().empty() || studio->state().servicesError());
            },
            20s);
        return studio && studio->state().facilityId() == facility ? studio : nullptr;
    }

    // Chooses `facility` in the studio's facility selector, as a person would.
    static FacilityPortalStudioScreen* choose(FacilityPortalStudioEntryPage* page, const QString& facility) {
        QComboBox* choices = page->selector() ? page->selector()->dropDown() : nullptr;
        if (choices == nullptr) return nullptr;
        for (int i = 0; i < int(page->authorizedFacilities().size()); ++i) {
            if (page->authorizedFacilities()[std::size_t(i)].id != facility) continue;
            choices->setCurrentIndex(i);
            emit choices->activated(i);
        }
        return loadedStudio(page, facility);
    }

    static void openLanguage(FacilityPortalStudioScreen* studio, const char* language) {
        studio->tabs()->setCurrentIndex(3);
        studio->localizationTab()->chip(QLatin1String(language))->click();
    }

    // Types `text` over the studio's English title, as a person would; the title's field.
    static QLineEdit* typeEnglishTitle(FacilityPortalStudioScreen* studio, const QString& text) {
        openLanguage(studio, "en");
        QLineEdit* title = studio->localizationTab()->titleField(QStringLiteral("en"))->lineEdit();
        title->selectAll();
        QTest::keyClicks(title, text);
        return title;
    }

    // Saves from the studio's toolbar: whether the toast then reads `expected` (else what it read).
    static ::testing::AssertionResult savesWithToast(FacilityPortalStudioScreen* studio, const QString& expected) {
        studio->saveButton()->click();
        if (waitUntil([&] { return toastText() == expected; }, 10s)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << toastText().toStdString();
    }

    // The preview opened from the studio once it has loaded; null when it did not open or load.
    PortalPreviewDialog* loadedPreview(FacilityPortalStudioScreen* studio) {
        studio->previewButton()->click();
        auto* preview = waitAnywhere<PortalPreviewDialog>("portalPreviewDialog");
        if (preview == nullptr) {
            ADD_FAILURE() << "the preview opens";
            return nullptr;
        }
        if (!waitUntil([&] { return !preview->isLoading(); }, 10s)) {
            ADD_FAILURE() << "the preview loads";
            return nullptr;
        }
        return preview;
    }

    static QString laboratoryPortalPath() {
        return QStringLiteral("/api/v1/public-portals/portals/by-facility/") + demo_ids::laboratory + u'/';
    }

    // A second session saves the Central Laboratory's portal with an English title of its
    // own; the content hash the stand-in answered with, empty when it refused.
    QString saveBehindTheStudio() {
        auto [read, current] = secondSession("GET", laboratoryPortalPath(), nullptr, demo_ids::organization);
        EXPECT_EQ(read, 200) << current.dump();
        if (read != 200) return {};
        nlohmann::ordered_json theirs = current["data"];
        theirs["expectedContentHash"] = theirs["contentHash"];
        for (const char* key : {"contentHash", "publishedVersionNumber", "firstPublishedAt"}) theirs.erase(key);
        theirs["localizedMeta"]["en"]["title"] = "Their title";
        const QString draftPath = QStringLiteral("/api/v1/public-portals/") +
                                  QString::fromStdString(theirs["portalUuid"].get<std::string>()) + QStringLiteral("/draft/");
        auto [saved, answer] = secondSession("PUT", draftPath, theirs, demo_ids::organization);
        EXPECT_EQ(saved, 200) << answer.dump();
        if (saved != 200) return {};
        return QString::fromStdString(answer["data"]["contentHash"].get<std::string>());
    }

    // Types `edited` as the English title and saves over the second session's save: the
    // refusal reloads the server's copy and keeps the edit, the next save stores it, and the
    // stand-in reads it back.
    void saveThroughAConflict(FacilityPortalStudioScreen* studio, const QString& edited, const char* reloadedShot,
                              const char* savedShot) {
        const QString theirHash = saveBehindTheStudio();
        ASSERT_FALSE(theirHash.isEmpty());
        QLineEdit* title = typeEnglishTitle(studio, edited);
        studio->saveButton()->click();
        ASSERT_TRUE(waitUntil([] { return toastText().contains(QStringLiteral("بقيت تعديلاتك")); }, 10s))
            << toastText().toStdString();
        EXPECT_EQ(title->text(), edited) << "the edit stays";
        EXPECT_EQ(studio->state().portal()->contentHash, theirHash);
        screenshot(reloadedShot);

        ASSERT_TRUE(savesWithToast(studio, QStringLiteral("تم الحفظ وظهرت التغييرات على البوابة")));
        auto [reread, stored] = secondSession("GET", laboratoryPortalPath(), nullptr, demo_ids::organization);
        ASSERT_EQ(reread, 200);
        EXPECT_EQ(stored["data"]["localizedMeta"]["en"]["title"], edited.toStdString());
        screenshot(savedShot);
    }
};

TEST_F(PortalStudioRoad, AnEnglishTitleAndAHiddenServiceAreSavedFoundAgainAndPreviewed) {
    FacilityPortalStudioEntryPage* page = nullptr;
    FacilityPortalStudioScreen* studio = administratorsStudio(demo_ids::laboratory, page);
    ASSERT_NE(studio, nullptr);
    EXPECT_EQ(studio->badgeLabel()->text(), QStringLiteral("مباشر على البوابة"));
    EXPECT_EQ(studio->pathLabel()->text(), QStringLiteral("/f/central-lab"));
    screenshot("01_laboratory_studio");

    typeEnglishTitle(studio, kEnglishTitle);
    ASSERT_TRUE(savesWithToast(studio, QStringLiteral("تم الحفظ وظهرت التغييرات على البوابة")));

    studio->tabs()->setCurrentIndex(4);
    const auto& services = studio->state().services();
    ASSERT_EQ(services.size(), 4u);
    std::size_t hidden = services.size();
    for (std::size_t i = 0; i < services.size() && hidden == services.size(); ++i) {
        if (services[i].isVisible) hidden = i;
    }
    ASSERT_LT(hidden, services.size());
    const QString hiddenService = services[hidden].facilityServiceUuid;
    studio->servicesTab()->switches()[hidden]->click();
    studio->servicesTab()->saveButton()->click();
    ASSERT_TRUE(waitUntil([] { return toastText() == QStringLiteral("تم حفظ ترتيب الخدمات بنجاح"); }, 10s))
        << toastText().toStdString();
    screenshot("02_services_saved");

    // A new studio reads both back from the stand-in.
    openFrameEntry(QStringLiteral("enterprise.facilities"), QStringLiteral("enterprise.facilities.registry"));
    if (HasFatalFailure()) return;
    page = openStudioFromSidebar();
    ASSERT_NE(page, nullptr);
    studio = loadedStudio(page, demo_ids::laboratory);
    ASSERT_NE(studio, nullptr);
    openLanguage(studio, "en");
    EXPECT_EQ(studio->localizationTab()->titleField(QStringLiteral("en"))->lineEdit()->text(), kEnglishTitle);
    std::size_t reread = studio->state().services().size();
    for (std::size_t i = 0; i < studio->state().services().size(); ++i) {
        if (studio->state().services()[i].facilityServiceUuid == hiddenService) reread = i;
    }
    ASSERT_LT(reread, studio->state().services().size());
    EXPECT_FALSE(studio->servicesTab()->switches()[reread]->isChecked());
    screenshot("03_reopened");

    auto* preview = loadedPreview(studio);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->locale(), QStringLiteral("en"));
    EXPECT_EQ(preview->titleLabel()->text(), kEnglishTitle);
    screenshotOf(preview, "04_preview_en");
    preview->close();

    // The Education Department's portal was never saved and has no Arabic title.
    studio = choose(page, demo_ids::education);
    ASSERT_NE(studio, nullptr);
    EXPECT_EQ(studio->badgeLabel()->text(), QStringLiteral("غير مفعّلة، احفظ لتفعيلها"));
    ASSERT_TRUE(savesWithToast(studio, QStringLiteral("عنوان المنشأة باللغة الافتراضية (ar) مطلوب")));
    EXPECT_FALSE(studio->state().portal()->isPublished());
    screenshot("05_education_refused");
}

TEST_F(PortalStudioRoad, ATemplateWithAnUploadedPictureAndPastedQuestionsReachesTheEnglishPreview) {
    FacilityPortalStudioEntryPage* page = nullptr;
    FacilityPortalStudioScreen* studio = administratorsStudio(demo_ids::education, page);
    ASSERT_NE(studio, nullptr);
    auto dialogs = std::make_shared<nuvra::ScriptedFileDialogService>();
    studio->pageBuilderTab()->setFileDialogs(dialogs);

    openLanguage(studio, "ar");
    QLineEdit* title = studio->localizationTab()->titleField(QStringLiteral("ar"))->lineEdit();
    title->selectAll();
    title->insert(QStringLiteral("قسم التعليم"));

    studio->tabs()->setCurrentIndex(1);
    studio->appearanceTab()->applyButtons().front()->click();
    auto* confirm = waitAnywhere<nuvra::design::NuvraConfirmationDialog>("");
    ASSERT_NE(confirm, nullptr);
    confirm->confirmButton()->click();
    ASSERT_TRUE(waitUntil([&] { return studio->state().blocks().size() == 7; }));
    EXPECT_EQ(studio->state().selectedTheme(), QStringLiteral("emerald-care"));

    studio->tabs()->setCurrentIndex(2);
    nuvra::facilities::PortalPageBuilderTab* builder = studio->pageBuilderTab();
    builder->chip(QStringLiteral("en"))->click();
    const QString hero = builder->cards().front()->blockKey();
    builder->toggleExpanded(hero);
    QLineEdit* heroTitle =
        builder->card(hero)
            ->editor()
            ->findChild<nuvra::design::NuvraTextField*>(QStringLiteral("portalBlockField_") + hero + QStringLiteral("_title"))
            ->lineEdit();
    heroTitle->selectAll();
    QTest::keyClicks(heroTitle, QStringLiteral("Education Online"));

    const QByteArray png = QByteArray::fromHex(
        "89504E470D0A1A0A0000000D49484452000000010000000108060000001F15C4890000000D4944415478DA63F8FFFF3F0005FE02FEA7356381"
        "0000000049454E44AE426082");
    dialogs->openAnswers.push_back({nuvra::PickedFile{QStringLiteral("cover.png"), {}, png}});
    builder->card(hero)->editor()->findChild<nuvra::facilities::PortalImageField*>()->uploadButton()->click();
    ASSERT_TRUE(
        waitUntil([&] { return studio->state().editableBlocks().front()["localizedContent"]["tr"].contains("imageUrl"); }, 10s))
        << toastText().toStdString();

    const QString faq = builder->cards()[5]->blockKey();
    builder->toggleExpanded(faq);
    builder->card(faq)->editor()->findChild<nuvra::facilities::PortalItemsEditor*>()->pasteButton()->click();
    auto* paste = waitAnywhere<QDialog>("portalBulkPasteDialog");
    ASSERT_NE(paste, nullptr);
    paste->findChild<QPlainTextEdit*>("portalBulkPasteText")
        ->setPlainText(QStringLiteral("When do courses start? | In September\nIs there a fee? | No\nWhere is it? | Building 2"));
    paste->findChild<nuvra::design::NuvraButton*>("portalBulkPasteAdd")->click();
    ASSERT_TRUE(waitUntil([] { return toastText() == QStringLiteral("أُضيف 3 عنصر"); }, 10s)) << toastText().toStdString();
    screenshot("06_education_builder");

    ASSERT_TRUE(savesWithToast(studio, QStringLiteral("تم الحفظ وظهرت التغييرات على البوابة")));

    auto* preview = loadedPreview(studio);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->locale(), QStringLiteral("en"));
    const QList<QLabel*> headings = preview->blockHeadings();
    ASSERT_EQ(headings.size(), 7);
    EXPECT_EQ(headings.front()->text(), QStringLiteral("Hero: Education Online"));
    EXPECT_EQ(headings[1]->text(), QStringLiteral("Announcements: الإعلانات والتنبيهات"));
    EXPECT_EQ(headings[5]->text(), QStringLiteral("FAQ: الأسئلة الشائعة"));
    screenshotOf(preview, "07_education_preview_en");
    preview->close();
}

}  // namespace

namespace {

// A road of its own: a second session saves the portal behind the studio's back.
class PortalConflictRoad : public PortalStudioRoad {};

TEST_F(PortalConflictRoad, ASaveThatMeetsAnotherSessionsSaveReloadsTheServersCopyAndKeepsTheEdits) {
    FacilityPortalStudioEntryPage* page = nullptr;
    FacilityPortalStudioScreen* studio = administratorsStudio(demo_ids::laboratory, page);
    ASSERT_NE(studio, nullptr);
    saveThroughAConflict(studio, kEnglishTitle, "20_conflict_reloaded", "21_conflict_saved_again");
}

}  // namespace

namespace {

// The Central Laboratory's own administrator, who cannot enter the enterprise
// administration, edits its portal from the laboratory's sidebar; a second
// session of the same account saves behind the studio's back.
class PortalFacilityAdministratorRoad : public PortalStudioRoad {};

TEST_F(PortalFacilityAdministratorRoad, TheLaboratorysAdministratorSavesADraftPreviewsItAndReloadsAfterAConflict) {
    const QString account = QStringLiteral("lab.admin@demo.nuvra.local");
    startClient();
    ASSERT_FALSE(HasFatalFailure());
    signInAs(account);
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_TRUE(reachHome());
    EXPECT_EQ(waitFor<QAbstractButton>("btnOpenApp:6f1c2a10-0000-4000-8000-000000002002", 2s), nullptr)
        << "the account has no enterprise administration to open the studio from";
    openLaboratory(QStringLiteral("enterprise.facilities.portal_studio"));
    ASSERT_FALSE(HasFatalFailure());
    auto* page = waitFor<FacilityPortalStudioEntryPage>("facilityPortalStudioEntryPage");
    ASSERT_NE(page, nullptr);
    FacilityPortalStudioScreen* studio = loadedStudio(page, demo_ids::laboratory);
    ASSERT_NE(studio, nullptr);
    screenshot("30_laboratory_administrator_studio");

    typeEnglishTitle(studio, kEnglishTitle);
    ASSERT_TRUE(savesWithToast(studio, QStringLiteral("تم الحفظ وظهرت التغييرات على البوابة")));

    auto* preview = loadedPreview(studio);
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->titleLabel()->text(), kEnglishTitle) << "the preview renders the saved draft";
    screenshotOf(preview, "31_laboratory_administrator_preview");
    preview->close();

    // The same account's other window saves behind the studio's back.
    secondEmail = account;
    saveThroughAConflict(studio, kEnglishTitle + QStringLiteral(" Today"), "32_laboratory_administrator_conflict_reloaded",
                         "33_laboratory_administrator_saved_again");
}

}  // namespace
