/*
 * Exercises the page builder tab of the portal studio screen: its block cards, the editors inside
 * them, and the block JSON they write to. Tests open the screen on scripted replies, expand a
 * card, work its widgets, and then read the result from the state through block(). A fake
 * clipboard, a scripted file dialog and a manual clock replace the outside world, and they are put
 * in place before the screen is shown. Since an edit may rebuild an editor, many steps let events
 * settle and look the card or field up again by name.
 */
#include "modules/facilities/presentation/screens/facility_portal_studio_screen.h"
#include "modules/facilities/presentation/screens/portal_studio_test_support.h"
#include "modules/facilities/presentation/views/portal_block_card.h"
#include "modules/facilities/presentation/views/portal_blocks.h"
#include "modules/facilities/presentation/views/portal_items_editor.h"
#include "modules/facilities/presentation/views/portal_media_fields.h"
#include "modules/facilities/presentation/views/portal_page_builder_tab.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/common/clock.h"
#include "platform/common/file_dialog_service.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/details/nuvra_date_dialog.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "testing/screenshots.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>

namespace nuvra::facilities {
namespace {

using namespace testsupport;
using nuvra::testing::waitUntil;

const QString kBuilderUpload = QStringLiteral("/api/v1/files/attachments/");
// Bytes that the upload check accepts as an image. They are sent under both a .jpg and a .png name
// below.
const QByteArray kBuilderPng = QByteArray::fromHex("89504E470D0A1A0A0000000D4948445200000001000000010806000000");

// English is present but empty, while "ku" and "tr" are missing altogether. Tests on shared values
// therefore cover content that must first be created.
Json arabicAndEnglish(Json values) { return Json{{"ar", values}, {"en", Json::object()}}; }

// Each block carries an irregularity. The first has neither type nor visibility, the second a type
// that is not a known kind, a lower-case visibility and an empty title, the third no title, no
// English content and a date that is a word, and the fourth coordinates in Arabic only. The
// expectations below depend on these gaps, so filling one in changes what a test proves.
Json builderBlocks() {
    return Json::array({
        Json{{"id", "b-hero"}, {"localizedContent", arabicAndEnglish(Json{{"heading", "أهلاً"}, {"title", "مختبر"}})}},
        Json{{"id", "b-odd"},
             {"type", "Timeline"},
             {"visibility", "visible"},
             {"localizedContent", arabicAndEnglish(Json{{"title", ""}, {"heading", "x"}})}},
        Json{{"id", "b-news"},
             {"type", "Announcements"},
             {"visibility", "HIDDEN"},
             {"localizedContent",
              Json{{"ar", Json{{"heading", "تنبيهات"}, {"items", Json::array({Json{{"title", "قديم"}, {"date", "soon"}}})}}}}}},
        Json{{"id", "b-map"},
             {"type", "Location"},
             {"localizedContent", Json{{"ar", Json{{"title", "الموقع"}, {"latitude", 36.19}, {"longitude", 44.01}}}}}},
    });
}

Json builderProfile(Json blocks) {
    return Json{{"portalUuid", "p1"},   {"facilityUuid", "f1"}, {"slug", "lab"},       {"defaultLocale", "ar"},
                {"themeCode", "ocean"}, {"status", "DRAFT"},    {"contentHash", "h1"}, {"blocks", std::move(blocks)}};
}

class PortalPageBuilder : public ScriptedPortalBackEnd {
protected:
    // The fake clipboard goes in after the base set-up and comes out before the base tear-down.
    // The current clipboard is shared by the whole program, so leaving the fake there would carry
    // it into later tests.
    void SetUp() override {
        ScriptedPortalBackEnd::SetUp();
        Clipboard::setCurrent(clipboard);
    }
    void TearDown() override {
        Clipboard::setCurrent(nullptr);
        ScriptedPortalBackEnd::TearDown();
    }

    std::unique_ptr<FacilityPortalStudioScreen> open(Json blocks = builderBlocks()) {
        backend.on("GET", kPortalOfFacility).reply(200, envelope(builderProfile(std::move(blocks))));
        backend.on("GET", kPortalServices).reply(200, envelope(Json{{"placements", Json::array()}}));
        auto screen =
            std::make_unique<FacilityPortalStudioScreen>(QStringLiteral("f1"), QStringLiteral("Central Laboratory"), nullptr);
        // The pointer is not kept because the host can be found again from the screen, as the
        // upload test does with NuvraToastHost::of.
        new design::NuvraToastHost(screen.get());
        // The dialogs and the clock are handed over before anything is clicked; otherwise an
        // upload or a new block would use whatever the tab holds by default.
        screen->pageBuilderTab()->setFileDialogs(dialogs);
        screen->pageBuilderTab()->setClock(clock);
        screen->resize(1200, 900);
        screen->show();
        screen->tabs()->setCurrentIndex(2);
        EXPECT_TRUE(waitUntil([&] { return screen->state().portal().has_value(); }));
        return screen;
    }

    // Returns a reference into the live state, so writing through it edits the page. It is not
    // const, and [] on a missing key of a mutable Json adds that key with null; tests for absence
    // therefore call contains() on the parent. Fetch the block again after an edit instead of
    // keeping references for long.
    static Json& block(FacilityPortalStudioScreen& screen, std::size_t index) {
        return screen.state().editableBlocks().at(index);
    }

    // Reads the order from the card widgets and not from the state, so it shows what the user sees
    // after a move.
    static std::vector<QString> order(FacilityPortalStudioScreen& screen) {
        std::vector<QString> keys;
        for (PortalBlockCard* card : screen.pageBuilderTab()->cards()) keys.push_back(card->blockKey());
        return keys;
    }

    // Toggles only a collapsed card, so a second call leaves it open. The card is looked up after
    // events have settled, so the pointer is the one in use at that moment.
    static PortalBlockCard* expand(FacilityPortalStudioScreen& screen, const QString& key) {
        PortalPageBuilderTab* tab = screen.pageBuilderTab();
        if (!tab->isExpanded(key)) tab->toggleExpanded(key);
        settle();
        return tab->card(key);
    }

    // The card must be expanded first, since the search starts at its editor. The result is null
    // when no child has both this type and this name; names usually end in the block id, as in
    // "portalItemsEditor_b-news".
    template <typename T>
    static T* inEditor(PortalBlockCard* card, const QString& name) {
        return card->editor()->findChild<T*>(name);
    }

    std::shared_ptr<FakeClipboard> clipboard = std::make_shared<FakeClipboard>();
    std::shared_ptr<ScriptedFileDialogService> dialogs = std::make_shared<ScriptedFileDialogService>();
    // Noon UTC falls on 14 March in every zone from UTC-12 to just under UTC+12, so the expected
    // "today" hardly depends on the machine's time zone.
    ManualClock clock{QDateTime(QDate(2026, 3, 14), QTime(12, 0), Qt::UTC)};
};

TEST_F(PortalPageBuilder, CardsShowKindSubtitleVisibilityAndOrder) {
    auto screen = open();
    PortalPageBuilderTab* tab = screen->pageBuilderTab();
    // The count includes hidden blocks: b-news is hidden and the heading still says 4.
    EXPECT_EQ(tab->heading()->text(), "أقسام البوابة (4)");
    EXPECT_FALSE(tab->emptyLabel()->isVisible());
    struct Case {
        const char* key;
        const char* title;
        const char* subtitle;
        bool visible;
    };
    // The rows fix the fallbacks. A missing type shows as the cover kind, and an unknown type
    // shows its own name. A title wins over a heading, a missing title gives way to the heading
    // (b-news), but an empty title reads as untitled even though b-odd has the heading "x".
    // Missing or lower-case visibility counts as visible.
    const Case cases[] = {{"b-hero", "غلاف الصفحة", "مختبر", true},
                          {"b-odd", "Timeline", "بدون عنوان", true},
                          {"b-news", "الإعلانات والتنبيهات", "تنبيهات", false},
                          {"b-map", "الخريطة والموقع الجغرافي", "الموقع", true}};
    for (const Case& c : cases) {
        PortalBlockCard* card = tab->card(QLatin1String(c.key));
        ASSERT_NE(card, nullptr) << c.key;
        EXPECT_EQ(card->titleLabel()->text(), QString::fromUtf8(c.title)) << c.key;
        EXPECT_EQ(card->subtitleLabel()->toolTip(), QString::fromUtf8(c.subtitle)) << c.key;
        EXPECT_EQ(card->visibilitySwitch()->isChecked(), c.visible) << c.key;
        EXPECT_DOUBLE_EQ(card->opacity(), c.visible ? 1.0 : 0.55) << c.key;
    }
    // The ends of the list limit the moves: the first card cannot go up and the last cannot go
    // down.
    EXPECT_FALSE(tab->card("b-hero")->upButton()->isEnabled());
    EXPECT_TRUE(tab->card("b-hero")->downButton()->isEnabled());
    EXPECT_FALSE(tab->card("b-map")->downButton()->isEnabled());

    // Moving keeps the card widgets; an open editor keeps what is typed.
    PortalBlockCard* hero = expand(*screen, "b-hero");
    // This pointer is used again after both moves, which works only because a move keeps the card
    // and its open editor alive.
    QLineEdit* title = inEditor<design::NuvraTextField>(hero, "portalBlockField_b-hero_title")->lineEdit();
    title->selectAll();
    QTest::keyClicks(title, QStringLiteral("Lab"));
    EXPECT_EQ(hero->subtitleLabel()->toolTip(), "Lab") << "the subtitle follows the title";
    hero->downButton()->click();
    settle();
    EXPECT_EQ(order(*screen), (std::vector<QString>{"b-odd", "b-hero", "b-news", "b-map"}));
    // Compares the widgets themselves: an equal-looking new card would have lost the focus and the
    // text being typed.
    EXPECT_EQ(tab->card("b-hero"), hero);
    EXPECT_EQ(title->text(), "Lab");
    hero->upButton()->click();
    settle();
    EXPECT_EQ(order(*screen), (std::vector<QString>{"b-hero", "b-odd", "b-news", "b-map"}));
    EXPECT_EQ(block(*screen, 0)["localizedContent"]["ar"]["title"], "Lab");

    tab->card("b-news")->visibilitySwitch()->click();
    settle();
    // Switching on writes the upper-case "VISIBLE", the counterpart of the "HIDDEN" the block
    // started with.
    EXPECT_EQ(block(*screen, 2)["visibility"], "VISIBLE");
    EXPECT_DOUBLE_EQ(tab->card("b-news")->opacity(), 1.0);
    nuvra::testing::saveScreenshot(screen.get(), QStringLiteral("portal_studio"), QStringLiteral("builder_cards_en"));

    // Deletion takes effect with the click, with no dialog to answer in between.
    tab->card("b-odd")->deleteButton()->click();
    settle();
    EXPECT_EQ(order(*screen), (std::vector<QString>{"b-hero", "b-news", "b-map"}));
    EXPECT_EQ(tab->heading()->text(), "أقسام البوابة (3)");
}

TEST_F(PortalPageBuilder, AddedBlocksGoLastWithUniqueIdsAndAnEmptyPageSaysSo) {
    auto screen = open(Json::array());
    PortalPageBuilderTab* tab = screen->pageBuilderTab();
    EXPECT_EQ(tab->heading()->text(), "أقسام البوابة (0)");
    EXPECT_TRUE(tab->emptyLabel()->isVisible());
    auto* menu = tab->findChild<QMenu*>("portalBuilderAddMenu");
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 11);
    // The actions are triggered directly, so the menu need not be opened.
    menu->findChild<QAction*>("portalBuilderAdd_FAQ")->trigger();
    menu->findChild<QAction*>("portalBuilderAdd_Hero")->trigger();
    settle();
    // Ids come from the clock, which does not move between the two additions. Noon on 14 March
    // 2026 is 1773489600000 ms, so the first block is "block-1773489600000" and the second must
    // avoid the clash by ending in "-2".
    const QString ms = QString::number(clock.now().toMSecsSinceEpoch());
    EXPECT_EQ(order(*screen), (std::vector<QString>{"block-" + ms, "block-" + ms + "-2"}));
    EXPECT_EQ(block(*screen, 1)["type"], "Hero");
    EXPECT_FALSE(tab->emptyLabel()->isVisible());
    EXPECT_FALSE(tab->card("block-" + ms)->upButton()->isEnabled());
}

TEST_F(PortalPageBuilder, ALanguageChipReseedsTheFieldsAndCreatesTheMissingContent) {
    Json blocks = builderBlocks();
    // Removes even the empty English object, so that choosing English has to create it.
    blocks[0]["localizedContent"].erase("en");
    auto screen = open(blocks);
    PortalBlockCard* hero = expand(*screen, "b-hero");
    EXPECT_EQ(inEditor<design::NuvraTextField>(hero, "portalBlockField_b-hero_heading")->text(), "أهلاً");
    screen->pageBuilderTab()->chip("en")->click();
    settle();
    EXPECT_EQ(screen->state().editingLocale(), "en");
    EXPECT_TRUE(screen->pageBuilderTab()->chip("en")->isSelected());
    EXPECT_TRUE(block(*screen, 0)["localizedContent"]["en"].is_object());
    // The card pointer is still good, but the field is looked up again because the language change
    // reseeds the editor.
    auto* heading = inEditor<design::NuvraTextField>(hero, "portalBlockField_b-hero_heading");
    EXPECT_EQ(heading->text(), "");
    QTest::keyClicks(heading->lineEdit(), QStringLiteral("Welcome "));
    // The trailing space must survive: trimming while the user types would swallow the space
    // before the next word.
    EXPECT_EQ(block(*screen, 0)["localizedContent"]["en"]["heading"], "Welcome ") << "texts are stored untrimmed";
    EXPECT_EQ(block(*screen, 0)["localizedContent"]["ar"]["heading"], "أهلاً");
    EXPECT_EQ(hero->subtitleLabel()->toolTip(), "بدون عنوان");

    // The unknown kind has the generic fields and no items.
    PortalBlockCard* odd = expand(*screen, "b-odd");
    EXPECT_NE(inEditor<design::NuvraTextField>(odd, "portalBlockField_b-odd_body"), nullptr);
    EXPECT_EQ(odd->editor()->findChild<PortalItemsEditor*>(), nullptr);
}

TEST_F(PortalPageBuilder, ItemsAreAddedOnTopPastedLastAndKeptPerLanguage) {
    auto screen = open();
    // b-news has Arabic content only, so the first added item also has to create the English
    // content and its list.
    screen->state().setEditingLocale(QStringLiteral("en"));
    PortalBlockCard* news = expand(*screen, "b-news");
    inEditor<PortalItemsEditor>(news, "portalItemsEditor_b-news")->addButton()->click();
    settle();
    // This reference looks into the live state. The later checks start from the block again,
    // because further edits may replace the list.
    const Json& en = block(*screen, 2)["localizedContent"]["en"]["items"];
    ASSERT_EQ(en.size(), 1u);
    // A new item takes its date from the manual clock and starts at the level "notice".
    EXPECT_EQ(en[0]["date"], "2026-03-14");
    EXPECT_EQ(en[0]["level"], "notice");
    EXPECT_EQ(block(*screen, 2)["localizedContent"]["ar"]["items"].size(), 1u) << "the Arabic list keeps its count";

    auto* urgent = news->editor()->findChild<design::NuvraChip*>("portalItemLevel_urgent");
    ASSERT_NE(urgent, nullptr);
    EXPECT_TRUE(news->editor()->findChild<design::NuvraChip*>("portalItemLevel_notice")->isSelected());
    urgent->click();
    settle();
    // Choosing a level also fills the badge text, which is Arabic here although English is being
    // edited.
    EXPECT_EQ(block(*screen, 2)["localizedContent"]["en"]["items"][0]["badge"], "عاجل");
    EXPECT_TRUE(news->editor()->findChild<design::NuvraChip*>("portalItemLevel_urgent")->isSelected());

    // Paste, then cancel a second paste.
    inEditor<PortalItemsEditor>(news, "portalItemsEditor_b-news")->pasteButton()->click();
    QDialog* dialog = nullptr;
    ASSERT_TRUE(
        waitUntil([&] { return (dialog = screen->findChild<QDialog*>("portalBulkPasteDialog")) && dialog->isVisible(); }));
    auto* text = dialog->findChild<QPlainTextEdit*>("portalBulkPasteText");
    EXPECT_EQ(text->placeholderText(), "سطر لكل عنصر:\nالعنوان | الوصف | رابط الصورة (اختياري)");
    // Four lines give two items. The blank line and the line with nothing before the bar are
    // skipped, "One | first" splits into title and body, and "Two" has a title alone. The \r\n
    // endings check that no carriage return stays in the texts.
    text->setPlainText(QStringLiteral("One | first\r\n\r\n| skipped\r\nTwo"));
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("portal_studio"), QStringLiteral("builder_paste_dialog_en"));
    dialog->findChild<design::NuvraButton*>("portalBulkPasteAdd")->click();
    ASSERT_TRUE(waitUntil([&] { return shownToast(screen.get()) == "أُضيف 2 عنصر"; }));
    const Json& items = block(*screen, 2)["localizedContent"]["en"]["items"];
    // One item was there and two were pasted; the pasted ones follow it at positions 1 and 2, in
    // the order of their lines.
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[1]["title"], "One");
    EXPECT_EQ(items[1]["body"], "first");
    EXPECT_EQ(items[2]["title"], "Two");
    settle();
    news = screen->pageBuilderTab()->card("b-news");
    // The second dialog opens under the Arabic, right-to-left layout.
    QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    inEditor<PortalItemsEditor>(news, "portalItemsEditor_b-news")->pasteButton()->click();
    // The closed dialog may still be found by name, so the wait insists on a different one. The
    // assignment stands last in the condition, so dialog changes only once the new one is visible.
    ASSERT_TRUE(waitUntil([&] {
        QDialog* next = screen->findChild<QDialog*>("portalBulkPasteDialog");
        return next && next != dialog && next->isVisible() && (dialog = next);
    }));
    EXPECT_EQ(dialog->layoutDirection(), Qt::RightToLeft);
    dialog->findChild<QPlainTextEdit*>("portalBulkPasteText")->setPlainText(QStringLiteral("ثلاثة | الثالث"));
    nuvra::testing::saveScreenshot(dialog, QStringLiteral("portal_studio"), QStringLiteral("builder_paste_dialog_ar"));
    dialog->findChild<design::NuvraButton*>("portalBulkPasteCancel")->click();
    // The layout direction belongs to the whole application, so it is put back for the steps and
    // tests that follow.
    QGuiApplication::setLayoutDirection(Qt::LeftToRight);
    settle();
    // Text had been entered before the cancel, so an unchanged count shows it was dropped.
    EXPECT_EQ(block(*screen, 2)["localizedContent"]["en"]["items"].size(), 3u);

    // Delete the first item.
    news->editor()->findChild<design::NuvraIconButton*>("portalItemDelete")->click();
    settle();
    EXPECT_EQ(block(*screen, 2)["localizedContent"]["en"]["items"][0]["title"], "One");
}

TEST_F(PortalPageBuilder, TheDateButtonStartsAtTodayForAWordAndStoresTheChosenDay) {
    auto screen = open();
    PortalBlockCard* news = expand(*screen, "b-news");
    auto* date = news->editor()->findChild<design::NuvraButton*>("portalItemDate");
    ASSERT_NE(date, nullptr);
    // A stored date that is not a date is shown as it stands, so the user can see what will be
    // replaced.
    EXPECT_EQ(date->params().label, "التاريخ: soon");
    date->click();
    design::NuvraDateDialog* dialog = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] { return (dialog = screen->findChild<design::NuvraDateDialog*>("portalItemDateDialog")) && dialog->isVisible(); }));
    // "soon" cannot be read as a day, so the dialog starts at the manual clock's date.
    EXPECT_EQ(dialog->selectedDate(), QDate(2026, 3, 14));
    EXPECT_EQ(dialog->calendar()->minimumDate(), QDate(2000, 1, 1));
    EXPECT_EQ(dialog->calendar()->maximumDate(), QDate(2100, 1, 1));
    dialog->calendar()->setSelectedDate(QDate(2026, 4, 2));
    dialog->confirmButton()->click();
    // The chosen day is stored as year, month and day text in the Arabic content, the language
    // being edited since the profile's default is "ar".
    ASSERT_TRUE(waitUntil([&] { return block(*screen, 2)["localizedContent"]["ar"]["items"][0]["date"] == "2026-04-02"; }));
    settle();
    // The editor may have been rebuilt with the new date, so the old button pointer is not used
    // again.
    news = screen->pageBuilderTab()->card("b-news");
    EXPECT_EQ(news->editor()->findChild<design::NuvraButton*>("portalItemDate")->params().label, "التاريخ: 2026-04-02");
}

TEST_F(PortalPageBuilder, TheBlockImageIsSharedByTheFourLanguages) {
    Json blocks = builderBlocks();
    // Two different links make it visible which language the field reads. English is being edited
    // below, yet the Arabic link must be shown.
    blocks[0]["localizedContent"]["ar"]["imageUrl"] = "https://img.example.org/ar.png";
    blocks[0]["localizedContent"]["en"]["imageUrl"] = "https://img.example.org/en.png";
    auto screen = open(blocks);
    screen->state().setEditingLocale(QStringLiteral("en"));
    PortalBlockCard* hero = expand(*screen, "b-hero");
    auto* image = inEditor<PortalImageField>(hero, "portalImageField_b-hero");
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->linkEdit()->text(), "https://img.example.org/ar.png") << "the Arabic image first";
    ASSERT_TRUE(image->showsSizePanel());
    // No size is stored in the block, so "medium" is the default, and the height field does not
    // exist until "custom" is chosen.
    EXPECT_TRUE(image->sizeChip("medium")->isSelected());
    EXPECT_EQ(image->heightEdit(), nullptr);

    image->sizeChip("custom")->click();
    settle();
    // Choosing a size changes which widgets the panel has, so the field is fetched anew before the
    // height is read.
    image = inEditor<PortalImageField>(screen->pageBuilderTab()->card("b-hero"), "portalImageField_b-hero");
    ASSERT_NE(image->heightEdit(), nullptr);
    EXPECT_EQ(image->heightEdit()->text(), "300");
    image->heightEdit()->selectAll();
    // The height is kept as text: "12ab " is stored as "12ab", trimmed at the end but not reduced
    // to digits.
    QTest::keyClicks(image->heightEdit(), QStringLiteral("12ab "));
    image->fitBox()->setCurrentIndex(1);
    // setCurrentIndex alone does not send activated, which QComboBox keeps for a user's choice.
    emit image->fitBox()->activated(1);
    settle();
    // "ku" and "tr" had no content in this block, so the shared settings must create it there as
    // well.
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        const Json& c = block(*screen, 0)["localizedContent"][language];
        EXPECT_EQ(c["imageSize"], "custom") << language;
        EXPECT_EQ(c["customHeight"], "12ab") << language;
        EXPECT_EQ(c["imageFit"], "contain") << language;
    }
    EXPECT_EQ(block(*screen, 0)["localizedContent"]["en"]["imageUrl"], "https://img.example.org/en.png")
        << "only a change of the link makes the four equal";
    nuvra::testing::saveScreenshot(screen->pageBuilderTab()->card("b-hero"), QStringLiteral("portal_studio"),
                                   QStringLiteral("builder_image_panel_en"));

    // An empty clipboard says so; a link on it goes everywhere.
    image = inEditor<PortalImageField>(screen->pageBuilderTab()->card("b-hero"), "portalImageField_b-hero");
    image->pasteButton()->click();
    settle();
    EXPECT_EQ(shownToast(screen.get()), "الحافظة فارغة");
    // The spaces and the line break around the link must be gone from the stored value.
    clipboard->setText(QStringLiteral("  https://img.example.org/new.png \n"));
    image->pasteButton()->click();
    settle();
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        EXPECT_EQ(block(*screen, 0)["localizedContent"][language]["imageUrl"], "https://img.example.org/new.png") << language;
    }
    image = inEditor<PortalImageField>(screen->pageBuilderTab()->card("b-hero"), "portalImageField_b-hero");
    EXPECT_EQ(image->linkEdit()->text(), "https://img.example.org/new.png");
    image->removeButton()->click();
    settle();
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        // Removing the image erases the key in all four languages instead of leaving an empty link
        // behind.
        EXPECT_FALSE(block(*screen, 0)["localizedContent"][language].contains("imageUrl")) << language;
    }
    image = inEditor<PortalImageField>(screen->pageBuilderTab()->card("b-hero"), "portalImageField_b-hero");
    // Without a link there is nothing to size or remove, so the panel and the remove button are
    // both absent.
    EXPECT_FALSE(image->showsSizePanel());
    EXPECT_EQ(image->removeButton(), nullptr);
}

TEST_F(PortalPageBuilder, UploadsSendCheckedImagesAndSayWhyOthersFail) {
    backend.on("POST", kBuilderUpload).reply(201, envelope(Json{{"download_url", "https://files.example.org/a.png"}}));
    auto screen = open();
    struct Case {
        const char* name;
        std::vector<PickedFile> answer;
        const char* toast;
        int uploads;
    };
    // The silent cases come first, because a toast from an earlier case could still be showing
    // when "" is expected. The large file has no bytes and is refused for its stated size, 6291456
    // against a limit of 5242880. The last one is named .png and is refused for its content.
    const Case cases[] = {
        {"cancelled", {}, "", 0},
        {"empty file", {PickedFile{QStringLiteral("e.png"), {}, {}}}, "", 0},
        {"too large",
         {PickedFile{QStringLiteral("big.png"), {}, {}, 6 * 1024 * 1024}},
         "تعذر رفع الصورة: حجم الصورة أكبر من 5 ميغابايت",
         0},
        {"not an image",
         {PickedFile{QStringLiteral("x.png"), {}, QByteArray("%PDF-1.7")}},
         "تعذر رفع الصورة: الملف ليس صورة PNG أو JPEG أو WebP",
         0},
    };
    for (const Case& c : cases) {
        dialogs->openAnswers.push_back(c.answer);
        // Counting the requests before the click lets the wait recognise this round's dialog among
        // the earlier ones.
        const std::size_t asked = dialogs->openRequests.size();
        auto* image = inEditor<PortalImageField>(expand(*screen, "b-hero"), "portalImageField_b-hero");
        image->uploadButton()->click();
        ASSERT_TRUE(waitUntil([&] { return dialogs->openRequests.size() == asked + 1; })) << c.name;
        settle();
        EXPECT_EQ(shownToast(screen.get()), QString::fromUtf8(c.toast)) << c.name;
        EXPECT_EQ(int(backend.requestsTo("POST", kBuilderUpload).size()), c.uploads) << c.name;
        EXPECT_FALSE(block(*screen, 0)["localizedContent"]["ar"].contains("imageUrl")) << c.name;
    }
    EXPECT_EQ(dialogs->openRequests.back().extensions, (QStringList{"png", "jpg", "jpeg", "webp"}));
    EXPECT_EQ(dialogs->openRequests.back().maxBytes, std::optional<qint64>(5 * 1024 * 1024));

    // The answer is queued before the click, since the dialog service replies from this list. The
    // .jpg name does not match the bytes' use elsewhere as .png, and the upload still goes
    // through.
    dialogs->openAnswers.push_back({PickedFile{QStringLiteral("front.jpg"), {}, kBuilderPng}});
    inEditor<PortalImageField>(expand(*screen, "b-hero"), "portalImageField_b-hero")->uploadButton()->click();
    // Waits on "tr", which this block did not have at the start, so the link has then spread
    // beyond the language being edited.
    ASSERT_TRUE(waitUntil([&] { return block(*screen, 0)["localizedContent"]["tr"].contains("imageUrl"); }));
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        EXPECT_EQ(block(*screen, 0)["localizedContent"][language]["imageUrl"], "https://files.example.org/a.png") << language;
    }
    const nuvra::testing::RecordedRequest upload = backend.requestsTo("POST", kBuilderUpload).back();
    EXPECT_TRUE(upload.body.contains("name=\"category\"")) << "sent as a branding asset";
    EXPECT_TRUE(upload.body.contains("branding"));
    // The picked bytes must appear unchanged in the request body.
    EXPECT_TRUE(upload.body.contains(kBuilderPng));

    // An answer without a link, then a refusal, keep the image.
    for (int status : {201, 413}) {
        // The earlier reply is removed so that this round's status is the one the upload gets.
        backend.clearRoutes();
        backend.on("POST", kBuilderUpload)
            .reply(status, status == 201 ? envelope(Json::object()) : Json{{"message", "too large"}});
        dialogs->openAnswers.push_back({PickedFile{QStringLiteral("b.png"), {}, kBuilderPng}});
        // Counted just before the click, so the check below sees exactly one new request however
        // many came before.
        const std::size_t sent = backend.requestsTo("POST", kBuilderUpload).size();
        inEditor<PortalImageField>(expand(*screen, "b-hero"), "portalImageField_b-hero")->uploadButton()->click();
        ASSERT_TRUE(waitUntil([&] { return shownToast(screen.get()) == "تعذر رفع الصورة، حاول مجدداً"; })) << status;
        EXPECT_EQ(backend.requestsTo("POST", kBuilderUpload).size(), sent + 1);
        // The link from the successful upload must outlive both failures: a 201 without
        // download_url and a 413.
        EXPECT_EQ(block(*screen, 0)["localizedContent"]["ar"]["imageUrl"], "https://files.example.org/a.png") << status;
        // Both rounds expect the same message. If the first toast stayed up, the second wait would
        // succeed at once without its own upload having failed.
        design::NuvraToastHost::of(screen.get())->hideCurrent();
    }
}

TEST_F(PortalPageBuilder, TheLocationIsSharedAndTheCoordinatesLineNeedsBoth) {
    auto screen = open();
    PortalBlockCard* map = expand(*screen, "b-map");
    auto* location = inEditor<PortalLocationFields>(map, "portalLocationFields");
    ASSERT_NE(location, nullptr);
    ASSERT_NE(location->coordinatesLabel(), nullptr);
    // The line is built from the latitude and longitude numbers of the Arabic content, not from a
    // map link, which the block does not have yet.
    EXPECT_EQ(location->coordinatesLabel()->text(), "الموقع المعتمد: 36.19, 44.01");
    clipboard->setText(QStringLiteral("36.1911, 44.0092"));
    location->pasteButton()->click();
    settle();
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        // The pasted pair is stored as plain text under mapLink in each language.
        EXPECT_EQ(block(*screen, 3)["localizedContent"][language]["mapLink"], "36.1911, 44.0092") << language;
    }
    location = inEditor<PortalLocationFields>(screen->pageBuilderTab()->card("b-map"), "portalLocationFields");
    EXPECT_EQ(location->mapEdit()->text(), "36.1911, 44.0092");
    // The address loses its outer spaces when stored, unlike the block texts, which are kept
    // untrimmed.
    QTest::keyClicks(location->addressEdit(), QStringLiteral(" Main St "));
    location->mapEdit()->clear();
    // A lone space counts as empty, so mapLink is erased everywhere and not stored as a blank.
    QTest::keyClicks(location->mapEdit(), QStringLiteral(" "));
    for (const char* language : {"ar", "en", "ku", "tr"}) {
        EXPECT_FALSE(block(*screen, 3)["localizedContent"][language].contains("mapLink")) << language;
        EXPECT_EQ(block(*screen, 3)["localizedContent"][language]["address"], "Main St") << language;
    }
    nuvra::testing::saveScreenshot(screen->pageBuilderTab()->card("b-map"), QStringLiteral("portal_studio"),
                                   QStringLiteral("builder_location_panel_en"));
    screen->pageBuilderTab()->chip("en")->click();
    settle();
    location = inEditor<PortalLocationFields>(screen->pageBuilderTab()->card("b-map"), "portalLocationFields");
    // Address and map link are shared between the languages, but latitude and longitude stay in
    // the content that had them; switching to English therefore removes the line.
    EXPECT_EQ(location->coordinatesLabel(), nullptr) << "the English content has no coordinates";
}

TEST_F(PortalPageBuilder, ScreenshotsOfEveryKindInBothDirections) {
    Json blocks = Json::array();
    // One block for each known kind, in the order of portalBlockKinds(), with ids such as
    // "shot-Services". The indexes used below rely on that order: index 2 has to be Services, as
    // the opacity check at the end expects.
    for (const PortalBlockKind& kind : portalBlockKinds())
        blocks.push_back(newPortalBlock(kind.wireName, "shot-" + kind.wireName));
    blocks[2]["visibility"] = "HIDDEN";
    blocks[3]["localizedContent"]["ar"]["items"] =
        Json::array({Json{{"title", "تحديث الدوام"}, {"level", "urgent"}, {"date", "2026-03-01"}}});
    blocks[3]["localizedContent"]["en"]["items"] = Json::array({Json{{"title", "New hours"}, {"level", "event"}}});
    blocks[2]["localizedContent"]["ar"]["items"] = Json::array({Json{{"title", "تحليل دم"}, {"category", "تحاليل"}}});
    blocks[2]["localizedContent"]["en"]["items"] = Json::array({Json{{"title", "Blood test"}}});
    for (const char* language : {"ar", "en"}) {
        useLanguage(QLatin1String(language));
        // open() receives a copy of the blocks, so the second language starts from the same page
        // whatever the first round did.
        auto screen = open(blocks);
        screen->state().setEditingLocale(QLatin1String(language));
        settle();
        nuvra::testing::saveScreenshot(screen.get(), QStringLiteral("portal_studio"),
                                       QStringLiteral("builder_collapsed_") + language);
        for (const PortalBlockKind& kind : portalBlockKinds()) {
            PortalBlockCard* card = expand(*screen, "shot-" + kind.wireName);
            ASSERT_NE(card->editor(), nullptr) << kind.wireName.toStdString();
            // The items editor must be there exactly when the kind says it has items, so a kind
            // whose editor and description disagree fails here.
            EXPECT_EQ(card->editor()->findChild<PortalItemsEditor*>() != nullptr, kind.hasItems()) << kind.wireName.toStdString();
            // Resizes the card to its size hint with the editor open, so that the picture is taken
            // at that size.
            card->adjustSize();
            nuvra::testing::saveScreenshot(card, QStringLiteral("portal_studio"),
                                           QStringLiteral("builder_open_%1_%2").arg(kind.wireName, QLatin1String(language)));
        }
        EXPECT_DOUBLE_EQ(screen->pageBuilderTab()->card("shot-Services")->opacity(), 0.55);
        // Clears the replies so that the next language's open() registers its own.
        backend.clearRoutes();
    }
}

}  // namespace
}  // namespace nuvra::facilities
