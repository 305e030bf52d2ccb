/*
 * Checks the portal block model, the writers of settings and items, the bulk paste parser and the
 * page templates with GoogleTest, on plain JSON values and without widgets. Several tests walk a
 * table of cases and print the case's name, key or label when one fails. The tests build their own
 * blocks and share no changeable state. Ids come from fixed millisecond values and dates from
 * fixed days, so the results do not depend on the clock. Whole values are compared as dumped JSON
 * text, so an extra, missing or differently typed member fails the test.
 */
#include "modules/facilities/presentation/views/portal_blocks.h"
#include "modules/facilities/contracts/facility_portal_contracts.h"
#include "modules/facilities/presentation/views/portal_block_content.h"
#include "modules/facilities/presentation/views/portal_templates.h"

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

// The case tables hold plain C strings with Arabic text, which QStringLiteral cannot take at run
// time, so they are decoded as UTF-8 here.
QString u(const char* text) { return QString::fromUtf8(text); }

// Reduces a page to its ids in order, enough to compare the order of two pages without comparing
// their content.
std::vector<QString> idsOf(const std::vector<Json>& blocks) {
    std::vector<QString> ids;
    for (const Json& block : blocks) ids.push_back(portalBlockId(block));
    return ids;
}

TEST(PortalBlocks, NewBlocksCarryTheKindLabelInEveryLanguageAndItemsOnlyForItemKinds) {
    struct Case {
        const char* type;
        const char* title;
        bool items;
    };
    // Two kinds with items and two without. The titles are the labels of the kind table and must
    // change along with it.
    const Case cases[] = {{"FAQ", "الأسئلة الشائعة", true},
                          {"Hero", "غلاف الصفحة", false},
                          {"Gallery", "معرض الصور", true},
                          {"About", "عن المنشأة", false}};
    for (const Case& c : cases) {
        const Json block = newPortalBlock(u(c.type), QStringLiteral("block-7"));
        EXPECT_EQ(readText(block, "id"), QStringLiteral("block-7")) << c.type;
        EXPECT_EQ(readText(block, "type"), u(c.type));
        EXPECT_EQ(readText(block, "visibility"), QStringLiteral("VISIBLE"));
        // The block is const and read through at(), so a missing member fails the test instead of
        // being inserted by the lookup.
        const Json& content = block.at("localizedContent");
        // The count, together with the loop over portalLanguages(), shows that the four languages
        // are there and nothing else.
        ASSERT_EQ(content.size(), 4u);
        for (const QString& language : portalLanguages()) {
            const Json& entry = content.at(toStdString(language));
            EXPECT_EQ(readText(entry, "title"), u(c.title)) << c.type << language.toStdString();
            EXPECT_EQ(readText(entry, "body"), QString());
            EXPECT_EQ(readText(entry, "imageSize"), QStringLiteral("medium"));
            // Checked in both directions: "Hero" and "About" must lack the key altogether, not
            // merely hold an empty list.
            EXPECT_EQ(entry.contains("items"), c.items) << c.type;
            if (c.items) {
                EXPECT_TRUE(entry.at("items").is_array() && entry.at("items").empty());
            }
        }
    }
}

TEST(PortalBlocks, KindsAreLookedUpExactlyAndUnknownNamesStayTheirOwnLabel) {
    struct Case {
        Json block;
        const char* label;
        const char* itemTitleKey;
    };
    // The cases cover a block without a type, which counts as "Hero", two known names, a known
    // name in the wrong case and an unknown name. The last two become their own label and have no
    // item title key.
    const Case cases[] = {
        {Json::object(), "غلاف الصفحة", ""},          {Json{{"type", "Services"}}, "الخدمات", "title"},
        {Json{{"type", "News"}}, "الأخبار", "title"}, {Json{{"type", "faq"}}, "faq", ""},
        {Json{{"type", "Timeline"}}, "Timeline", ""},
    };
    for (const Case& c : cases) {
        const PortalBlockKind kind = portalKindOfBlock(c.block);
        EXPECT_EQ(kind.label, u(c.label));
        EXPECT_EQ(kind.itemTitleKey, u(c.itemTitleKey)) << c.label;
        // Ties hasItems() to the item title key, which is all it looks at.
        EXPECT_EQ(kind.hasItems(), !kind.itemTitleKey.isEmpty());
    }
    EXPECT_EQ(portalKindOf(QStringLiteral("Timeline")).icon, QStringLiteral("category"));
}

TEST(PortalBlocks, LocaleContentCreatesTheMissingLanguageAndLeavesOtherValuesAlone) {
    Json block = newPortalBlock(QStringLiteral("Hero"), QStringLiteral("b"));
    // Stands for a stored page that lacks one language.
    block["localizedContent"].erase("en");
    Json* en = portalLocaleContent(block, QStringLiteral("en"));
    ASSERT_NE(en, nullptr);
    // The created entry is empty; it does not get the title, body and image size that
    // newPortalBlock writes.
    EXPECT_TRUE(en->is_object() && en->empty());
    (*en)["title"] = "Welcome";
    // The title written through the pointer shows up in the block, so the pointer is to the live
    // content and not to a copy.
    EXPECT_EQ(block["localizedContent"]["en"]["title"], "Welcome");

    // Here both levels are missing, and one call creates "localizedContent" and the language
    // inside it.
    Json bare = Json::object();
    ASSERT_NE(portalLocaleContent(bare, QStringLiteral("ku")), nullptr);
    EXPECT_TRUE(bare["localizedContent"]["ku"].is_object());

    // A text where the language object belongs gives null and must survive the call, since
    // portalLocaleContent repairs only missing or null values.
    Json odd = Json{{"localizedContent", Json{{"ar", "text"}}}};
    EXPECT_EQ(portalLocaleContent(odd, QStringLiteral("ar")), nullptr);
    EXPECT_EQ(odd["localizedContent"]["ar"], "text");
    // The same rule one level higher: a list under "localizedContent" is neither entered nor
    // replaced.
    Json notObject = Json{{"localizedContent", Json::array()}};
    EXPECT_EQ(portalLocaleContent(notObject, QStringLiteral("ar")), nullptr);
    EXPECT_TRUE(notObject["localizedContent"].is_array());
}

TEST(PortalBlocks, MovingDownThenUpRestoresTheOrderAndEndsRefuse) {
    std::vector<Json> blocks;
    // The three blocks share one `ms` and get the ids "block-1000", "block-1000-2" and
    // "block-1000-3", so each position can be told apart.
    appendPortalBlocks(blocks, {QStringLiteral("Hero"), QStringLiteral("About"), QStringLiteral("FAQ")}, 1000);
    const std::vector<QString> before = idsOf(blocks);
    // The order is now About, Hero, FAQ, so the way back starts from index 1.
    ASSERT_TRUE(movePortalBlock(blocks, 0, +1));
    EXPECT_EQ(readText(blocks[1], "type"), QStringLiteral("Hero"));
    ASSERT_TRUE(movePortalBlock(blocks, 1, -1));
    EXPECT_EQ(idsOf(blocks), before);
    // The refused moves: the first block up, the last block down, and an index beyond the three
    // blocks.
    EXPECT_FALSE(movePortalBlock(blocks, 0, -1));
    EXPECT_FALSE(movePortalBlock(blocks, 2, +1));
    EXPECT_FALSE(movePortalBlock(blocks, 5, -1));
    // A refused move must leave the order as it was, not just return false.
    EXPECT_EQ(idsOf(blocks), before);
}

TEST(PortalBlocks, OnlyHiddenHidesABlock) {
    struct Case {
        Json block;
        bool visible;
    };
    // The comparison is case-sensitive, so "hidden" in small letters still shows the block, as
    // does a missing value.
    const Case cases[] = {{Json::object(), true},
                          {Json{{"visibility", "visible"}}, true},
                          {Json{{"visibility", "VISIBLE"}}, true},
                          {Json{{"visibility", "hidden"}}, true},
                          {Json{{"visibility", "HIDDEN"}}, false}};
    for (const Case& c : cases) EXPECT_EQ(isPortalBlockVisible(c.block), c.visible) << c.block.dump();
    Json block = Json::object();
    // The block starts without the member, so this also shows that the setter creates it.
    setPortalBlockVisible(block, false);
    EXPECT_EQ(block["visibility"], "HIDDEN");
    setPortalBlockVisible(block, true);
    EXPECT_EQ(block["visibility"], "VISIBLE");
}

TEST(PortalBlocks, IdsMadeInTheSameMillisecondAreUnique) {
    std::vector<Json> blocks;
    // All three blocks are made with the same `ms`, as when a template adds its blocks in one go.
    appendPortalBlocks(blocks, {QStringLiteral("Hero"), QStringLiteral("About"), QStringLiteral("FAQ")}, 1700000000123);
    const std::vector<QString> expected = {QStringLiteral("block-1700000000123"), QStringLiteral("block-1700000000123-2"),
                                           QStringLiteral("block-1700000000123-3")};
    EXPECT_EQ(idsOf(blocks), expected);
    // Another `ms` is free at once and gets no suffix.
    EXPECT_EQ(uniquePortalBlockId(1700000000124, blocks), QStringLiteral("block-1700000000124"));
    blocks.erase(blocks.begin() + 1);
    // With the middle block gone, "-2" is the first free suffix again; the "-3" still in the list
    // does not push the number further.
    EXPECT_EQ(uniquePortalBlockId(1700000000123, blocks), QStringLiteral("block-1700000000123-2"));
}

TEST(PortalBlocks, SubtitleFallsBackFromTitleToHeading) {
    struct Case {
        Json content;
        const char* subtitle;
    };
    // In the third case the title is present but empty, so the heading "Hi" is not used. The last
    // case stores a number, which is shown as its JSON text.
    const Case cases[] = {{Json{{"title", "Lab"}, {"heading", "Hi"}}, "Lab"},
                          {Json{{"heading", "Hi"}}, "Hi"},
                          {Json{{"title", ""}, {"heading", "Hi"}}, "بدون عنوان"},
                          {Json::object(), "بدون عنوان"},
                          {Json{{"title", 7}}, "7"}};
    for (const Case& c : cases) EXPECT_EQ(portalBlockSubtitle(c.content), u(c.subtitle)) << c.content.dump();
}

TEST(PortalBlockSettings, SharedValuesGoIntoAllFourLanguagesAndEmptyRemovesWhereItShould) {
    struct Case {
        const char* key;
        bool removeWhenEmpty;
    };
    // The flag says which writer the key goes with: links, height and address disappear when
    // cleared, while fit and size stay as empty text.
    const Case cases[] = {{"imageUrl", true}, {"customHeight", true}, {"mapLink", true},
                          {"address", true},  {"imageFit", false},    {"imageSize", false}};
    for (const Case& c : cases) {
        Json block = newPortalBlock(QStringLiteral("Hero"), QStringLiteral("b"));
        // Removes one language so that the writer has to create its entry; otherwise the loop
        // below would not find the value under "tr".
        block["localizedContent"].erase("tr");
        // Both writers have the same signature, so one pointer can stand for either and the cases
        // share the code below.
        const auto write = c.removeWhenEmpty ? setPortalBlockValueEverywhere : storePortalBlockValueEverywhere;
        // The same text serves all keys because the writers store it without looking at its form.
        write(block, c.key, QStringLiteral("36.1911, 44.0092"));
        for (const QString& language : portalLanguages()) {
            EXPECT_EQ(block["localizedContent"][toStdString(language)][c.key], "36.1911, 44.0092") << c.key;
        }
        // A default QString counts as empty, just like a cleared field.
        write(block, c.key, QString());
        for (const QString& language : portalLanguages()) {
            const Json& content = block["localizedContent"][toStdString(language)];
            EXPECT_EQ(content.contains(c.key), !c.removeWhenEmpty) << c.key << language.toStdString();
            // The value is read only where the key is expected to remain: indexing a const JSON
            // object with a missing key is not allowed.
            if (!c.removeWhenEmpty) {
                EXPECT_EQ(content[c.key], "");
            }
        }
    }
}

TEST(PortalBlockSettings, SharedValuesAreReadFromArabicFirst) {
    Json block = Json{{"localizedContent", Json{{"ar", Json{{"imageUrl", "https://a/ar.png"}}},
                                                {"en", Json{{"imageUrl", "https://a/en.png"}, {"mapLink", "1, 2"}}}}}};
    // Both languages have a link, and the Arabic one wins although "en" is being edited.
    EXPECT_EQ(portalBlockSharedValue(block, QStringLiteral("en"), "imageUrl"), QStringLiteral("https://a/ar.png"));
    // "ar" has no "mapLink", so the value of the edited language is used.
    EXPECT_EQ(portalBlockSharedValue(block, QStringLiteral("en"), "mapLink"), QStringLiteral("1, 2"));
    // Neither "ar" nor "ku" has the key, and the value under "en" is not used, because "en" is not
    // the edited language here.
    EXPECT_EQ(portalBlockSharedValue(block, QStringLiteral("ku"), "mapLink"), QString());
}

TEST(PortalItems, NewItemsGoOnTopWithTheKindDefaultsAndToday) {
    const QDate today(2026, 12, 28);
    struct Case {
        const char* kind;
        Json item;
    };
    // The expected items list all their members. Announcements, News and Services have defaults of
    // their own; FAQ and Gallery items start with the image size alone.
    const Case cases[] = {
        {"Announcements", Json{{"level", "notice"}, {"badge", "تنبيه"}, {"date", "2026-12-28"}, {"imageSize", "medium"}}},
        {"News", Json{{"date", "2026-12-28"}, {"imageSize", "medium"}}},
        {"Services", Json{{"actionLabel", "طلب الخدمة"}, {"imageSize", "medium"}}},
        {"FAQ", Json{{"imageSize", "medium"}}},
        {"Gallery", Json{{"imageSize", "medium"}}},
    };
    for (const Case& c : cases) {
        const PortalBlockKind kind = portalKindOf(u(c.kind));
        Json block = newPortalBlock(kind.wireName, QStringLiteral("b"));
        // An item already in the list makes the position visible: the new one must land at index 0
        // and push this one to 1.
        appendPortalItems(block, QStringLiteral("ar"), {Json{{"title", "old"}}});
        addPortalItem(block, QStringLiteral("ar"), kind, today);
        const Json& items = block["localizedContent"]["ar"]["items"];
        ASSERT_EQ(items.size(), 2u) << c.kind;
        // Comparing the dumped text also catches a default that slipped in from another kind.
        EXPECT_EQ(items[0].dump(), c.item.dump()) << c.kind;
        EXPECT_EQ(items[1]["title"], "old");
    }
}

TEST(PortalItems, ListsAreKeptPerLanguage) {
    const PortalBlockKind kind = portalKindOf(QStringLiteral("Announcements"));
    Json block = newPortalBlock(kind.wireName, QStringLiteral("b"));
    addPortalItem(block, QStringLiteral("ar"), kind, QDate(2026, 1, 1));
    addPortalItem(block, QStringLiteral("en"), kind, QDate(2026, 1, 1));
    addPortalItem(block, QStringLiteral("en"), kind, QDate(2026, 1, 2));
    // Two pasted lines give two items, and they go to "ku" alone.
    appendPortalItems(block, QStringLiteral("ku"), parsePortalBulkPaste(kind, QStringLiteral("a\nb")));
    // Index 0 is the item added last, dated 2 January, because new items go on top. The one of 1
    // January must remain.
    removePortalItem(block, QStringLiteral("en"), 0);
    EXPECT_EQ(portalItemsOf(block, QStringLiteral("ar"))->size(), 1u);
    EXPECT_EQ(portalItemsOf(block, QStringLiteral("en"))->size(), 1u);
    EXPECT_EQ((*portalItemsOf(block, QStringLiteral("en")))[0]["date"], "2026-01-01");
    EXPECT_EQ(portalItemsOf(block, QStringLiteral("ku"))->size(), 2u);
    // "tr" was never written to and still has the empty list it was created with.
    EXPECT_EQ(portalItemsOf(block, QStringLiteral("tr"))->size(), 0u);
}

TEST(PortalItems, ItemsThatAreNotListsOrObjectsAreHandledWithoutLoss) {
    // "ar" holds a text instead of a list, and the "en" list holds the number 1 before its one
    // object.
    Json block =
        Json{{"localizedContent", Json{{"ar", Json{{"items", "x"}}}, {"en", Json{{"items", Json{1, Json{{"title", "a"}}}}}}}}};
    ASSERT_NE(portalItemsOf(block, QStringLiteral("ar")), nullptr);
    // The text has been replaced by a list, so callers can add items to it straight away.
    EXPECT_TRUE(block["localizedContent"]["ar"]["items"].is_array());
    // The number is not handed out as an item but keeps its place, so the object after it is still
    // found at index 1.
    EXPECT_EQ(portalItemAt(block, QStringLiteral("en"), 0), nullptr);
    ASSERT_NE(portalItemAt(block, QStringLiteral("en"), 1), nullptr);
    EXPECT_EQ(block["localizedContent"]["en"]["items"][0], 1);
    // An index equal to the size is already past the end and gives null.
    EXPECT_EQ(portalItemAt(block, QStringLiteral("en"), 2), nullptr);
}

TEST(PortalItems, LevelChipsSelectAndWriteLevelAndBadge) {
    const auto& levels = portalAnnouncementLevels();
    ASSERT_EQ(levels.size(), 4u);
    // Before anything is written the item has no level, and the loop expects "notice" to be the
    // one chip selected.
    Json item = Json::object();
    for (const auto& level : levels)
        EXPECT_EQ(isPortalLevelSelected(item, level), level.level == "notice") << level.level.toStdString();
    struct Case {
        std::size_t index;
        const char* level;
        const char* badge;
    };
    // The third badge is shorter than that chip's label, so a setter that stored the label instead
    // would fail here.
    const Case cases[] = {{0, "urgent", "عاجل"}, {1, "offer", "عرض خاص"}, {2, "notice", "تنبيه"}, {3, "event", "فعالية"}};
    for (const Case& c : cases) {
        // The same item is used for all four levels, so each write has to replace the one before
        // it. The inner loop then checks that exactly one chip is selected.
        setPortalItemLevel(item, levels[c.index]);
        EXPECT_EQ(readText(item, "level"), u(c.level));
        EXPECT_EQ(readText(item, "badge"), u(c.badge));
        for (std::size_t i = 0; i < levels.size(); ++i) EXPECT_EQ(isPortalLevelSelected(item, levels[i]), i == c.index);
    }
}

TEST(PortalItems, DateButtonAndPickerStart) {
    const QDate today(2026, 12, 28);
    struct Case {
        Json item;
        const char* label;
        QDate start;
    };
    // The label shows the stored text unchanged, even "tomorrow" or a date with a time, while the
    // picker starts at the parsed day or at `today`. The last two dates lie one day outside the
    // picker's range, one at each end.
    const Case cases[] = {{Json::object(), "اختيار تاريخ العنصر", today},
                          {Json{{"date", ""}}, "اختيار تاريخ العنصر", today},
                          {Json{{"date", "tomorrow"}}, "التاريخ: tomorrow", today},
                          {Json{{"date", "2025-03-04"}}, "التاريخ: 2025-03-04", QDate(2025, 3, 4)},
                          {Json{{"date", "2025-03-04T10:00:00Z"}}, "التاريخ: 2025-03-04T10:00:00Z", QDate(2025, 3, 4)},
                          {Json{{"date", "1999-12-31"}}, "التاريخ: 1999-12-31", today},
                          {Json{{"date", "2100-01-02"}}, "التاريخ: 2100-01-02", today}};
    for (const Case& c : cases) {
        EXPECT_EQ(portalItemDateLabel(c.item), u(c.label));
        EXPECT_EQ(portalItemPickerStart(c.item, today), c.start) << c.label;
    }
    // Month and day are padded with zeros, which keeps the text at the ten characters that
    // portalItemPickerStart reads back.
    EXPECT_EQ(portalDateText(QDate(2031, 2, 3)), QStringLiteral("2031-02-03"));
}

TEST(PortalItems, ServiceTagAndActionLabel) {
    // An item with a category and no tag: the category is shown as the tag.
    Json item = Json{{"category", "تحاليل"}};
    EXPECT_EQ(portalServiceTag(item), QStringLiteral("تحاليل"));
    EXPECT_EQ(portalServiceActionLabel(item), QStringLiteral("طلب الخدمة"));
    // Reading the default label must not store it in the item.
    EXPECT_FALSE(item.contains("actionLabel"));
    setPortalServiceTag(item, QStringLiteral("استشارة"));
    EXPECT_EQ(item["tag"], "استشارة");
    EXPECT_EQ(item["category"], "استشارة");
    // The category still holds "استشارة" here, yet the empty tag is returned, so a cleared field
    // stays cleared.
    item["tag"] = "";
    EXPECT_EQ(portalServiceTag(item), QString());
    item["actionLabel"] = "حجز";
    EXPECT_EQ(portalServiceActionLabel(item), QStringLiteral("حجز"));
}

TEST(PortalBulkPaste, LinesBecomeItemsOfTheKind) {
    struct Case {
        const char* name;
        const char* kind;
        const char* text;
        Json items;
    };
    // Each text is parsed with the keys of its kind, so the second part becomes "description",
    // "summary", "answer", "body" or, for Gallery, the image link. An empty second part is kept as
    // a body, but an empty third part gives no image.
    const Case cases[] = {
        // Json::array names the list: a braced single object would be read as that object by some compilers.
        {"blank line and leading bar", "Services", "Blood test\n\n| skipped", Json::array({Json{{"title", "Blood test"}}})},
        {"empty body kept", "Services", "Scan |", Json::array({Json{{"title", "Scan"}, {"description", ""}}})},
        {"blank third part", "Services", "Scan | Full body |  ",
         Json::array({Json{{"title", "Scan"}, {"description", "Full body"}}})},
        {"image third part", "News", "Open day | Come | https://x/y.png | extra",
         Json::array({Json{{"title", "Open day"}, {"summary", "Come"}, {"imageUrl", "https://x/y.png"}}})},
        {"faq ignores the third part", "FAQ", "Q? | A. | https://x/y.png",
         Json::array({Json{{"question", "Q?"}, {"answer", "A."}}})},
        {"gallery of one part", "Gallery", "Front hall", Json::array({Json{{"caption", "Front hall"}}})},
        {"gallery image", "Gallery", "Hall | https://x/h.png",
         Json::array({Json{{"caption", "Hall"}, {"imageUrl", "https://x/h.png"}}})},
        {"windows line ends", "Announcements", "One | first\r\nTwo | second\r\n",
         Json::array({Json{{"title", "One"}, {"body", "first"}}, Json{{"title", "Two"}, {"body", "second"}}})},
        {"nothing usable", "FAQ", "\n  \n| x", Json::array()},
    };
    for (const Case& c : cases) {
        const std::vector<Json> items = parsePortalBulkPaste(portalKindOf(u(c.kind)), u(c.text));
        // Wrapping the vector in Json turns it into a list, so the number, order and content of
        // the items are compared in one step.
        EXPECT_EQ(Json(items).dump(), c.items.dump()) << c.name;
    }
    // The same lines with both kinds of line end must give the same items. The break at the end of
    // the second text adds a blank line, which is skipped.
    const QString lf = QStringLiteral("a | b\nc | d");
    const QString crlf = QStringLiteral("a | b\r\nc | d\r\n");
    const PortalBlockKind faq = portalKindOf(QStringLiteral("FAQ"));
    EXPECT_EQ(Json(parsePortalBulkPaste(faq, lf)).dump(), Json(parsePortalBulkPaste(faq, crlf)).dump());
}

TEST(PortalTemplates, TemplatesBuildTheirBlocksWithUniqueIds) {
    const auto& templates = portalTemplates();
    ASSERT_EQ(templates.size(), 5u);
    // The expected number of blocks for each template, in the order of portalTemplates().
    const std::size_t counts[] = {7, 7, 6, 7, 7};
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // One `ms` is used for the whole template, so distinct ids depend on the suffixes.
        const std::vector<Json> blocks = buildPortalTemplateBlocks(templates[i], 42);
        ASSERT_EQ(blocks.size(), counts[i]) << i;
        std::vector<QString> ids = idsOf(blocks);
        // std::unique finds only equal neighbours, so the ids are sorted first. It returns the end
        // when it has nothing to drop, which means no id occurs twice.
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << i;
        // The block at position b must have the kind listed at position b, so the template's order
        // is kept.
        for (std::size_t b = 0; b < blocks.size(); ++b) EXPECT_EQ(readText(blocks[b], "type"), templates[i].blockKinds[b]);
    }
    EXPECT_EQ(templates[2].themeCode, QStringLiteral("emerald-care"));
    // The confirmation text has to name the same six sections that counts[2] expects, and the
    // theme code checked above.
    EXPECT_TRUE(portalTemplateConfirmText(templates[2]).contains(QStringLiteral("(6 أقسام) وتُضبط السمة على \"emerald-care\".")));
}

TEST(PortalTemplates, CopiesAreDeepAndExact) {
    std::vector<Json> blocks;
    appendPortalBlocks(blocks, {QStringLiteral("Hero"), QStringLiteral("FAQ")}, 5);
    // The double space and the one at the end must come through the copy unchanged.
    blocks[0]["localizedContent"]["en"]["title"] = "Edited  text ";
    // A member that the block functions do not know must be copied as well.
    blocks[0]["extra"] = Json{{"kept", true}};
    std::vector<Json> copy = copyPortalBlocks(blocks);
    EXPECT_EQ(Json(copy).dump(), Json(blocks).dump());
    // A change deep inside the copy must not reach the source, which the next line checks.
    copy[0]["localizedContent"]["en"]["title"] = "changed";
    EXPECT_EQ(blocks[0]["localizedContent"]["en"]["title"], "Edited  text ");
}

}  // namespace
}  // namespace nuvra::facilities
