/*
 * Drives the palette and general theme editor tabs through real widgets and checks what reaches
 * the shared draft. A test builds a one-variant package, opens a tab on it, types or clicks, then
 * compares the draft's revision and stored values with what the widgets show. Each reported change
 * also renders the tab again, so the tests cover the whole loop from key press to draft to redrawn
 * widget. The revision counts updates to the draft and the fixture's counter counts callbacks, and
 * the two can differ when one action makes several updates.
 */
#include "modules/enterprise_admin/theme/models/theme_draft_editing_state.h"
#include "modules/enterprise_admin/theme/presentation/tabs/colour_swatch.h"
#include "modules/enterprise_admin/theme/presentation/tabs/edit_tone_dialog.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_general_tab.h"
#include "modules/enterprise_admin/theme/presentation/tabs/editor_palette_tab.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "testing/run_task.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra {
namespace {

using testing::waitUntil;

// Keeps the pairs in the order given. That order matters, because the tests compare whole entry
// lists and expect tiles in the same sequence.
theme::ColorFamily familyOf(std::initializer_list<std::pair<const char*, const char*>> tones) {
    theme::ColorFamily family;
    for (const auto& [tone, colour] : tones) family.append(QString::fromLatin1(tone), QString::fromLatin1(colour));
    return family;
}

// A package with one light variant holding the given families and roles.
theme::ThemePackage packageWith(std::initializer_list<std::pair<const char*, theme::ColorFamily>> families,
                                std::initializer_list<std::pair<const char*, const char*>> roles = {}) {
    theme::ThemeVariant light;
    light.id = QStringLiteral("var-light");
    light.code = QStringLiteral("light");
    for (const auto& [key, family] : families) light.tokens.palette.materialFamilies.append(QString::fromLatin1(key), family);
    for (const auto& [role, colour] : roles)
        light.tokens.palette.semantic.append(QString::fromLatin1(role), QString::fromLatin1(colour));
    theme::ThemePackage package;
    package.metadata.id = QStringLiteral("theme-test");
    package.metadata.code = QStringLiteral("test");
    // Only an English name is set, so a name shown for any other language has to come from the
    // fallback.
    OrderedMap<QString> names;
    names.append(QStringLiteral("en"), QStringLiteral("Night Indigo"));
    package.metadata.name = theme::LocalizedString(names);
    package.metadata.variants = {light};
    return package;
}

// Holds the draft outside the tab, so a test can read what an edit stored without going through
// the widgets. open() comes first in a test, since draft is null until then.
class EditorTabsTest : public ::testing::Test {
protected:
    template <typename Tab>
    std::unique_ptr<Tab> open(const theme::ThemePackage& package) {
        draft = std::make_shared<ThemeDraftEditingState>(package);
        // The tab does not exist yet when its callback is made, so the callback reaches it through
        // rendered, which is filled in just below. The null check covers a call during the first
        // construction. Rendering on each change shows whether a redraw disturbs text that is
        // still being typed.
        auto tab = std::make_unique<Tab>(draft, [this] {
            ++changes;
            if (rendered) rendered->render();
        });
        rendered = tab.get();
        tab->resize(900, 700);
        tab->show();
        return tab;
    }

    // Sends one key event per character, so the field's change handler runs for each intermediate
    // text. The keys go in at the cursor and replace nothing by themselves: a caller that wants to
    // overwrite a value clears or selects it first.
    static void type(QLineEdit* field, const QString& text) {
        field->setFocus();
        QTest::keyClicks(field, text);
    }

    // Looks the variant up again on every call, so an expectation written after an edit reads the
    // current palette.
    const theme::ThemePalette& palette() const { return *draft->activeVariant()->tokens.palette; }

    std::shared_ptr<ThemeDraftEditingState> draft;
    // Not owned: the test holds the tab through the pointer that open() returns.
    EditorTab* rendered = nullptr;
    // Counts callbacks since the fixture was made; open() does not reset it.
    int changes = 0;
};

TEST_F(EditorTabsTest, ASeedIsStoredFromItsSeventhCharacterOn) {
    auto tab = open<EditorPaletteTab>(packageWith({{"primary", familyOf({{"40", "#6750A4"}})}}));
    QLineEdit* seed = tab->seedField(QStringLiteral("primary"))->lineEdit();
    EXPECT_EQ(seed->text(), QStringLiteral("#6750A4"));
    seed->clear();
    const QString typed = QStringLiteral("#12345");
    // Types one character at a time so that each length from 1 to 6 is checked. "#12345" has six
    // characters and must leave the revision at 0; the next key makes seven and stores the seed.
    for (int i = 0; i < typed.size(); ++i) {
        type(seed, typed.mid(i, 1));
        EXPECT_EQ(draft->revision(), 0) << i;
    }
    type(seed, QStringLiteral("6"));
    EXPECT_EQ(draft->revision(), 1);
    // Storing a seed also fills in the end tones: the typed colour goes to 40, then white is added
    // at 100 and black at 0, in that order.
    EXPECT_EQ(palette().materialFamilies.find(QStringLiteral("primary"))->entries(),
              familyOf({{"40", "#123456"}, {"100", "#FFFFFF"}, {"0", "#000000"}}).entries());
    EXPECT_EQ(tab->seedSwatch(QStringLiteral("primary"))->colour(), QColor(0x12, 0x34, 0x56));
    // Seven digits are no colour: stored all the same, drawn grey.
    type(seed, QStringLiteral("7"));
    EXPECT_EQ(draft->revision(), 2);
    EXPECT_EQ(*palette().materialFamilies.find(QStringLiteral("primary"))->find(QStringLiteral("40")),
              QStringLiteral("#1234567"));
    EXPECT_EQ(tab->seedSwatch(QStringLiteral("primary"))->colour(), QColor(Qt::gray));
    // The redraw that follows a stored edit must leave the typed text alone, even when it is no
    // valid colour.
    EXPECT_EQ(seed->text(), QStringLiteral("#1234567"));
    // The six short texts reported nothing; only the two stored ones reached the callback.
    EXPECT_EQ(changes, 2);
}

TEST_F(EditorTabsTest, EveryRoleHasAnEditorAndMissingOnesShowTheFallback) {
    auto tab = open<EditorPaletteTab>(packageWith({}, {{"success", "#2E7D32"}, {"info", "#0288D1"}}));
    struct Row {
        const char* role;
        const char* shown;
    };
    // The package defines success and info only, so warning and danger must show #4CAF50 in both
    // the field and the swatch.
    for (const Row& row :
         {Row{"success", "#2E7D32"}, Row{"warning", "#4CAF50"}, Row{"info", "#0288D1"}, Row{"danger", "#4CAF50"}}) {
        design::NuvraTextField* field = tab->semanticField(QString::fromLatin1(row.role));
        ASSERT_NE(field, nullptr) << row.role;
        EXPECT_EQ(field->params().label, QString::fromLatin1(row.role).toUpper());
        EXPECT_EQ(field->text(), QString::fromLatin1(row.shown));
        EXPECT_EQ(tab->semanticSwatch(QString::fromLatin1(row.role))->colour(), QColor(QString::fromLatin1(row.shown)));
    }
    // One key is appended to the fallback text, giving eight characters. The role was absent from
    // the draft until now, so this also shows that editing a fallback creates the entry.
    type(tab->semanticField(QStringLiteral("danger"))->lineEdit(), QStringLiteral("0"));
    EXPECT_EQ(*palette().semantic.find(QStringLiteral("danger")), QStringLiteral("#4CAF500"));
}

TEST_F(EditorTabsTest, TilesFollowTheToneOrderAndLightTonesTakeDarkText) {
    auto tab = open<EditorPaletteTab>(
        packageWith({{"primary", familyOf({{"60", "#9A82DB"}, {"50", "#7F67BE"}, {"A100", "#EADDFF"}, {"x", "nope"}})}}));
    const std::vector<ToneTile*> tiles = tab->tiles(QStringLiteral("primary"));
    ASSERT_EQ(tiles.size(), 4u);
    struct Row {
        const char* tone;
        QColor text;
        QColor fill;
    };
    // Text colour follows the tone key and not the fill. A100 has the lightest fill here but still
    // takes white, because its key is not a plain number; 60 takes black and 50 takes white. The
    // unreadable colour "nope" is drawn grey.
    const Row rows[] = {{"60", Qt::black, QColor(0x9A, 0x82, 0xDB)},
                        {"50", Qt::white, QColor(0x7F, 0x67, 0xBE)},
                        {"A100", Qt::white, QColor(0xEA, 0xDD, 0xFF)},
                        {"x", Qt::white, QColor(Qt::gray)}};
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ(tiles[i]->toneKey(), QString::fromLatin1(rows[i].tone));
        EXPECT_EQ(tiles[i]->keyColour(), rows[i].text) << rows[i].tone;
        EXPECT_EQ(tiles[i]->fill(), rows[i].fill) << rows[i].tone;
    }
    // The colour text under the key: 87 % black on light tones, 70 % white otherwise.
    EXPECT_NEAR(tiles[0]->valueColour().alphaF(), 0.87, 0.01);
    EXPECT_NEAR(tiles[1]->valueColour().alphaF(), 0.70, 0.01);
    // rgb() leaves the alpha out, so this checks the white itself apart from its opacity, which
    // the line above covers.
    EXPECT_EQ(tiles[1]->valueColour().rgb(), QColor(Qt::white).rgb());
}

TEST_F(EditorTabsTest, RegeneratingMakesOneUpdatePerSeededFamily) {
    auto tab = open<EditorPaletteTab>(packageWith({{"primary", familyOf({{"40", "#6750A4"}})},
                                                   {"plain", familyOf({{"80", "#D0BCFF"}})},
                                                   {"secondary", familyOf({{"0", "#111111"}, {"40", "#625B71"}})}}));
    // The plain family has no tone 40, yet its field still shows a seed. That shown value must not
    // count as a stored one when the palette is regenerated.
    EXPECT_EQ(tab->seedField(QStringLiteral("plain"))->text(), QStringLiteral("#6750A4"));
    EXPECT_EQ(tab->seedHeading()->text(), QStringLiteral("Primary Seed Colors (LIGHT)"));
    tab->regenerateButton()->click();
    // Two families have a tone 40, so the draft gets two updates, but the tab reports them with a
    // single callback.
    EXPECT_EQ(draft->revision(), 2);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(palette().materialFamilies.find(QStringLiteral("primary"))->entries(),
              familyOf({{"40", "#6750A4"}, {"100", "#FFFFFF"}, {"0", "#000000"}}).entries());
    // Regenerating keeps tones that already exist: 0 stays #111111 in its place, and only the
    // missing 100 is appended.
    EXPECT_EQ(palette().materialFamilies.find(QStringLiteral("secondary"))->entries(),
              familyOf({{"0", "#111111"}, {"40", "#625B71"}, {"100", "#FFFFFF"}}).entries());
    EXPECT_EQ(palette().materialFamilies.find(QStringLiteral("plain"))->entries(), familyOf({{"80", "#D0BCFF"}}).entries());
    // The family had one tone before the click, so three tiles prove that the tiles were rebuilt
    // from the new entries.
    EXPECT_EQ(tab->tiles(QStringLiteral("primary")).size(), 3u);
}

TEST_F(EditorTabsTest, TheToneDialogAppliesItsTextAndCancelKeepsTheTone) {
    struct Row {
        const char* name;
        const char* edit;  // null: the text is left as it was
        bool apply;
        const char* stored;
        int revision;
    };
    // Apply counts as an update even when the text is unchanged, so "untouched" ends at revision 1
    // with the same colour. An empty text is stored as empty and does not remove the tone. Cancel
    // drops the typed text and leaves the revision at 0.
    for (const Row& row : {Row{"untouched", nullptr, true, "#D0BCFF", 1}, Row{"cleared", "", true, "", 1},
                           Row{"typed", "#000001", true, "#000001", 1}, Row{"cancelled", "#000001", false, "#D0BCFF", 0}}) {
        SCOPED_TRACE(row.name);
        auto tab = open<EditorPaletteTab>(packageWith({{"primary", familyOf({{"40", "#6750A4"}, {"80", "#D0BCFF"}})}}));
        // Tiles follow the family's order, so index 1 is tone 80.
        tab->tiles(QStringLiteral("primary")).at(1)->click();
        EditToneDialog* dialog = nullptr;
        ASSERT_TRUE(waitUntil([&] { return (dialog = tab->window()->findChild<EditToneDialog*>()) && dialog->isVisible(); }));
        EXPECT_EQ(dialog->findChild<QLabel*>(QStringLiteral("title"))->text(), QStringLiteral("Edit Tone primary-80"));
        EXPECT_EQ(dialog->field()->text(), QStringLiteral("#D0BCFF"));
        if (row.edit) {
            dialog->field()->lineEdit()->selectAll();
            // Typing an empty string sends no key at all, so clearing the field needs a Backspace
            // on the selection.
            if (*row.edit)
                QTest::keyClicks(dialog->field()->lineEdit(), QString::fromLatin1(row.edit));
            else
                QTest::keyClick(dialog->field()->lineEdit(), Qt::Key_Backspace);
        }
        (row.apply ? dialog->applyButton() : dialog->cancelButton())->click();
        // Waits until the dialog is gone, so that the tab is not destroyed under it at the end of
        // this pass.
        ASSERT_TRUE(waitUntil([&] { return !tab->window()->findChild<EditToneDialog*>(); }));
        EXPECT_EQ(draft->revision(), row.revision);
        EXPECT_EQ(*palette().materialFamilies.find(QStringLiteral("primary"))->find(QStringLiteral("80")),
                  QString::fromLatin1(row.stored));
    }
}

TEST_F(EditorTabsTest, TagsAreTrimmedWithoutEmptyPieces) {
    struct Row {
        const char* typed;
        QStringList tags;
    };
    for (const Row& row : {Row{" medical , clean,, high-density ,", {"medical", "clean", "high-density"}}, Row{",,", {}},
                           Row{"one", {"one"}}, Row{"a b ,c", {"a b", "c"}}}) {
        EXPECT_EQ(tagsFromText(QString::fromLatin1(row.typed)), row.tags) << row.typed;
    }
    auto tab = open<EditorGeneralTab>(packageWith({}));
    EXPECT_EQ(tab->tagsField()->params().hint, QStringLiteral("medical, clean, high-density"));
    type(tab->tagsField()->lineEdit(), QStringLiteral(" medical , clean,, high-density ,"));
    EXPECT_EQ(draft->header().tags, (QStringList{"medical", "clean", "high-density"}));
    // The field keeps the raw text although the draft holds the cleaned list. Writing the joined
    // tags back would remove a comma as soon as it was typed.
    EXPECT_EQ(tab->tagsField()->text(), QStringLiteral(" medical , clean,, high-density ,"));
}

TEST_F(EditorTabsTest, NamesFallBackToEnglishAndEachFieldWritesItsLanguage) {
    auto tab = open<EditorGeneralTab>(packageWith({}));
    for (const char* language : {"ar", "en", "tr", "ku"})
        EXPECT_EQ(tab->nameField(QString::fromLatin1(language))->text(), QStringLiteral("Night Indigo")) << language;
    QLineEdit* turkish = tab->nameField(QStringLiteral("tr"))->lineEdit();
    turkish->selectAll();
    type(turkish, QStringLiteral("Gece"));
    // Reads the stored texts directly, because get() falls back to English and would hide a
    // missing Turkish entry.
    EXPECT_EQ(*draft->header().name.texts().find(QStringLiteral("tr")), QStringLiteral("Gece"));
    EXPECT_EQ(draft->header().name.get(QStringLiteral("en")), QStringLiteral("Night Indigo"));
    // The package sets neither status nor app type, so these are the defaults. Status is shown in
    // capitals, app type as it is spelled on the wire.
    EXPECT_EQ(tab->systemField(QStringLiteral("status"))->value(), QStringLiteral("DRAFT"));
    EXPECT_EQ(tab->systemField(QStringLiteral("app_type"))->value(), QStringLiteral("web"));
    EXPECT_EQ(tab->systemField(QStringLiteral("id"))->value(), QStringLiteral("theme-test"));
}

}  // namespace
}  // namespace nuvra
