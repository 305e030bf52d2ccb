/*
 * Drives the tag input and chips with simulated clicks and keys, and checks what they report to
 * their owner. The tag tests go through a small owner that stores each reported list and hands it
 * back to the widget, so a change makes the full round trip. The last test checks how chips behave
 * in an exclusive button group.
 */
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/chips/nuvra_tags_input.h"

#include <QButtonGroup>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

// Stands in for the code that owns the tags. The callback captures this, so an Owner must stay
// where it was constructed; a copy or move would leave the callback pointing at the old object.
struct Owner {
    QStringList tags;
    std::vector<QStringList> reports;
    std::unique_ptr<NuvraTagsInput> input;

    explicit Owner(QStringList initial, QStringList suggestions = {}) : tags(std::move(initial)) {
        NuvraTagsInputParams params;
        params.label = "Tags";
        params.hint = "Add a tag";
        params.tags = tags;
        params.suggestions = std::move(suggestions);
        params.onChanged = [this](const QStringList& next) {
            // Reports are recorded before the widget is updated, so a test can count how often a
            // change was announced.
            reports.push_back(next);
            tags = next;
            input->setTags(next);
        };
        input = std::make_unique<NuvraTagsInput>(std::move(params));
    }

    QList<NuvraChip*> chips(const char* name) const {
        QList<NuvraChip*> found;
        for (auto* chip : input->findChildren<NuvraChip*>(name)) found << chip;
        return found;
    }
};

TEST(NuvraTagsInputTest, AddingTrimsSkipsDuplicatesAndBlanks) {
    struct Case {
        QStringList initial;
        QString typed;
        std::optional<QStringList> reported;
        QString entryAfter;
    };
    // Matching is exact in case, so "A" is added beside "a". A duplicate reports nothing but still
    // clears the entry, whereas blank input leaves the typed spaces in place.
    const std::vector<Case> cases{
        {{"a"}, "  urgent  ", QStringList{"a", "urgent"}, ""},
        {{"a", "b"}, "b", std::nullopt, ""},
        {{"a"}, "A", QStringList{"a", "A"}, ""},
        {{"a"}, "   ", std::nullopt, "   "},
    };
    for (const auto& c : cases) {
        // The add button and the Return key must give the same result, and each run gets a fresh
        // owner.
        for (const bool viaButton : {false, true}) {
            Owner owner(c.initial);
            owner.input->entry()->setText(c.typed);
            if (viaButton) {
                QTest::mouseClick(owner.input->addButton(), Qt::LeftButton);
            } else {
                QTest::keyClick(owner.input->entry(), Qt::Key_Return);
            }
            if (c.reported) {
                ASSERT_EQ(owner.reports.size(), 1u) << c.typed.toStdString();
                EXPECT_EQ(owner.reports.front(), *c.reported);
            } else {
                EXPECT_TRUE(owner.reports.empty()) << c.typed.toStdString();
            }
            EXPECT_EQ(owner.input->entry()->text(), c.entryAfter);
        }
    }
}

TEST(NuvraTagsInputTest, SuggestionsSkipTagsAndStopAtFive) {
    Owner owner({"s2", "s5"}, {"s1", "s2", "s3", "s4", "s5", "s6", "s7", "s8"});
    QStringList shown;
    for (auto* chip : owner.chips("suggestion_chip")) shown << chip->text();
    // Tags already present are left out before the limit applies: s2 and s5 drop out, five remain
    // on show, and s8 does not fit.
    EXPECT_EQ(shown, (QStringList{"+ s1", "+ s3", "+ s4", "+ s6", "+ s7"}));

    owner.input->entry()->setText("typed");
    QTest::mouseClick(owner.chips("suggestion_chip").front(), Qt::LeftButton);
    ASSERT_EQ(owner.reports.size(), 1u);
    // The plain suggestion is appended, without the "+ " of the chip's text, and the half-typed
    // entry is cleared.
    EXPECT_EQ(owner.reports.back(), (QStringList{"s2", "s5", "s1"}));
    EXPECT_TRUE(owner.input->entry()->text().isEmpty());
}

TEST(NuvraTagsInputTest, TheDeleteMarkRemovesTheFirstOccurrenceOnly) {
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        Owner owner({"x", "y", "x"});
        owner.input->setLayoutDirection(direction);
        owner.input->resize(400, 200);
        owner.input->show();
        // The chips need their final geometry before a click can be aimed at the delete mark.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(owner.input.get()));
        auto chips = owner.chips("tag_chip");
        ASSERT_EQ(chips.size(), 3);
        NuvraChip* third = chips[2];
        // A press on the label is not a delete.
        QTest::mouseClick(third, Qt::LeftButton, {}, third->rect().center());
        EXPECT_TRUE(owner.reports.empty());
        QTest::mouseClick(third, Qt::LeftButton, {}, third->deleteMarkRect().center());
        ASSERT_EQ(owner.reports.size(), 1u) << int(direction);
        // Deleting the third chip, the second "x", removes the first "x": tags are matched by
        // text, so x, y, x becomes y, x.
        EXPECT_EQ(owner.reports.front(), (QStringList{"y", "x"}));
        EXPECT_EQ(owner.input->addButton()->params().tooltip,
                  direction == Qt::RightToLeft ? QStringLiteral("إضافة وسم") : QStringLiteral("Add tag"));
    }
}

TEST(NuvraChipTest, AnExclusiveGroupStillReportsAPressOnTheSelectedChip) {
    QWidget host;
    QButtonGroup group;
    group.setExclusive(true);
    NuvraChip first("All", NuvraChipKind::choice, &host);
    NuvraChip second("Mine", NuvraChipKind::choice, &host);
    group.addButton(&first, 0);
    group.addButton(&second, 1);
    first.setSelected(true);
    // idClicked fires on each click, even when the checked button does not change, so the press on
    // the selected chip is seen too.
    QSignalSpy pressed(&group, &QButtonGroup::idClicked);
    QTest::mouseClick(&first, Qt::LeftButton);
    QTest::mouseClick(&second, Qt::LeftButton);
    ASSERT_EQ(pressed.count(), 2);
    EXPECT_EQ(pressed.at(0).at(0).toInt(), 0);
    EXPECT_EQ(first.accessibleName(), "All");
    // The second chip was clicked last, yet the first is still the selected one: a click only
    // reports, and the selection stays where setSelected() put it.
    EXPECT_EQ(first.accessibleDescription(), "selected");
    EXPECT_TRUE(second.accessibleDescription().isEmpty());
    // A suggestion chip has no delete mark, so its rectangle is empty.
    EXPECT_TRUE(NuvraChip("x", NuvraChipKind::suggestion).deleteMarkRect().isEmpty());
}

}  // namespace
}  // namespace nuvra::design
