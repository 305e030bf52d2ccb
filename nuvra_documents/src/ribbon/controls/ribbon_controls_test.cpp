/*
 * Tests the ribbon's glyphs, buttons, groups, colour picker and dropdown as live widgets. Most
 * button tests drive a StudioSession: becomeReady() makes the canvas offer its capabilities,
 * select() reports a selection, and commandsSent() shows what a press sent. The session is
 * declared before the widgets that use its controller, so it outlives them. The picker and
 * dropdown take plain values and are mostly tested without a session.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_color_picker.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_dropdown.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_glyphs.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_group.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/runtime/studio_commands.h"
#include "platform/design_system/support/icons.h"
#include "testing/document_studio/studio_session.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

using testing::StudioSession;

using TextField = SelectionValue<bool> EditorSelectionFormatting::*;

// Builds an item whose checked state is read through a pointer to a member of the selection's
// formatting. A value the selection does not hold counts as false, so an unknown format shows as
// unchecked.
RibbonActionItem textItem(StudioCapability capability, const StudioSemanticCommand& command, RibbonIcon icon, const char* key,
                          TextField field, RibbonVisibilityPolicy policy = RibbonVisibilityPolicy::hideIfUnsupported) {
    return {capability, command, icon,   QString::fromLatin1(key),
            true,       {},      policy, [field](const EditorSelectionState& s) { return (s.*field).value.value_or(false); },
            {}};
}

RibbonActionItem boldItem() {
    return textItem(StudioCapability::textBold, StudioTextCommands::bold, RibbonIcon::bold, "act_bold",
                    &EditorSelectionFormatting::bold);
}

// The policy is a parameter so that a test can keep an unsupported button in view, disabled,
// beside one that hides.
RibbonActionItem italicItem(RibbonVisibilityPolicy policy = RibbonVisibilityPolicy::hideIfUnsupported) {
    return textItem(StudioCapability::textItalic, StudioTextCommands::italic, RibbonIcon::italic, "act_italic",
                    &EditorSelectionFormatting::italic, policy);
}

// Walks the whole icon list, so a new member without a glyph in the font fails here, with its name
// in the trace.
TEST(RibbonGlyphsTest, EveryMemberDrawsAGlyphOfTheFont) {
    for (RibbonIcon icon : allRibbonIcons()) {
        SCOPED_TRACE(textForm(icon).toStdString());
        const QString asked = ribbonGlyphName(icon);
        const QString drawn = ribbonGlyphFontName(icon);
        EXPECT_TRUE(design::isKnownIcon(drawn));
        EXPECT_NE(drawn, QString::fromLatin1(kMissingRibbonGlyph));
        // The font lacks some outlined variants; their filled glyph has the same meaning.
        if (drawn != asked) {
            // The one substitution allowed is dropping the suffix: "preview_outlined" could be
            // drawn as "preview", but not as some other glyph.
            EXPECT_EQ(drawn, asked.chopped(QStringLiteral("_outlined").size()));
        }
        EXPECT_FALSE(ribbonIcon(icon, 18, Qt::black).isNull());
    }
    // These pairs share a glyph on purpose as far as the test goes, so changing one member of a
    // pair alone fails it.
    const std::vector<std::pair<RibbonIcon, RibbonIcon>> shared{
        {RibbonIcon::highlightColor, RibbonIcon::shading}, {RibbonIcon::borders, RibbonIcon::tableBorders},
        {RibbonIcon::formattingMarks, RibbonIcon::ruler},  {RibbonIcon::table, RibbonIcon::insertTable},
        {RibbonIcon::sort, RibbonIcon::controlText},       {RibbonIcon::footer, RibbonIcon::insertField}};
    for (const auto& [one, other] : shared)
        EXPECT_EQ(ribbonGlyphName(one), ribbonGlyphName(other)) << textForm(one).toStdString();
    EXPECT_EQ(ribbonGlyphName(RibbonIcon::bold), QStringLiteral("format_bold"));
    EXPECT_EQ(ribbonGlyphName(RibbonIcon::previewReport), QStringLiteral("preview_outlined"));
    // An unknown name must fall back to the missing glyph. The rendered images are compared
    // because QIcon has no equality operator.
    EXPECT_EQ(ribbonIconNamed(QStringLiteral("no_such_glyph"), 18, Qt::black).pixmap(18).toImage(),
              ribbonIconNamed(QString::fromLatin1(kMissingRibbonGlyph), 18, Qt::black).pixmap(18).toImage());
}

// Covers three kinds of group: one with a hidden and a visible button, one whose only button is
// hidden, and one built with no controls. The first two stay visible; the last hides.
TEST(RibbonControlsTest, AHiddenItemTakesNoRoomAndItsGroupStays) {
    StudioSession session;  // before the handshake the canvas offers nothing
    auto* hidden = new RibbonIconButton(session.controller, boldItem(), RibbonIconButton::Size::small);
    auto* shown = new RibbonIconButton(session.controller, italicItem(RibbonVisibilityPolicy::disableIfUnsupported),
                                       RibbonIconButton::Size::small);
    QWidget strip;
    auto* layout = new QHBoxLayout(&strip);
    // The groups are locals that the layout also makes children of the strip. Declared after it,
    // they are destroyed first and leave its child list, so the strip does not delete them a
    // second time.
    RibbonGroup both(QStringLiteral("الخط"), {hidden, shown});
    auto* alone = new RibbonIconButton(session.controller, boldItem(), RibbonIconButton::Size::small);
    RibbonGroup allHidden(QStringLiteral("الحافظة"), {alone});
    RibbonGroup empty(QStringLiteral("فارغ"), {});
    layout->addWidget(&both);
    layout->addWidget(&allHidden);
    layout->addWidget(&empty);
    strip.show();

    EXPECT_FALSE(hidden->isVisible());
    // Comparing the whole state also pins the reason for the refusal, not just that the button is
    // out of sight.
    EXPECT_EQ(hidden->actionState(), (RibbonActionState{false, false, false, RibbonRejectReason::unsupported}));
    EXPECT_TRUE(shown->isVisible());
    EXPECT_FALSE(shown->isEnabled());
    // The group is exactly as wide as with the visible button alone.
    RibbonGroup single(QStringLiteral("الخط"),
                       {new RibbonIconButton(session.controller, shown->item(), RibbonIconButton::Size::small)});
    // Equal widths rule out leftover spacing beside the hidden button as well as the button's own
    // width.
    EXPECT_EQ(both.sizeHint().width(), single.sizeHint().width());
    EXPECT_TRUE(allHidden.isVisible());
    EXPECT_EQ(allHidden.label(), QStringLiteral("الحافظة"));
    EXPECT_FALSE(empty.isVisible());

    // Once the canvas offers Bold, the same button appears.
    session.becomeReady();
    // It is the same button object as before, so it must follow the session's change without being
    // rebuilt.
    EXPECT_TRUE(hidden->isVisible());
    EXPECT_TRUE(hidden->isEnabled());
}

// Goes through all four pairs of bold and mixed. With both true the toggle is checked and does not
// show mixed, so selected wins.
TEST(RibbonControlsTest, ToggleShowsSelectedOverMixed) {
    struct Row {
        bool bold;
        bool mixed;
        bool checked;
        bool showsMixed;
    };
    for (const Row& row : {Row{false, false, false, false}, Row{false, true, false, true}, Row{true, false, true, false},
                           Row{true, true, true, false}}) {
        SCOPED_TRACE(::testing::Message() << "bold " << row.bold << " mixed " << row.mixed);
        StudioSession session;
        session.becomeReady();
        // The mixed state comes from the row and not from the selection, which lets the test
        // combine it freely with bold. The captured row outlives the toggle, which ends with the
        // iteration.
        RibbonToggleButton toggle(session.controller, boldItem(), [&row](const EditorSelectionState&) { return row.mixed; });
        // The selection arrives after the toggle is built, so the toggle has to react to the
        // change.
        session.select(Json{{"bold", row.bold}});
        EXPECT_EQ(toggle.isChecked(), row.checked);
        EXPECT_EQ(toggle.showsMixed(), row.showsMixed);
    }
}

// An ordinary checkable button would flip on the click. This one must wait for the canvas to
// report bold, so that it never shows a format the document does not have.
TEST(RibbonControlsTest, APressRunsTheItemAndAClickNeverTogglesByItself) {
    StudioSession session;
    session.becomeReady();
    RibbonToggleButton toggle(session.controller, boldItem());
    toggle.show();
    QTest::mouseClick(&toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle.isChecked());  // the canvas has not reported bold yet
    // A press finishes asynchronously, so events are pumped until none is running. The limit of 50
    // rounds turns a stuck press into a failure of the next check instead of a hang.
    for (int i = 0; i < 50 && toggle.runningPresses() > 0; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(toggle.runningPresses(), 0);
    // Comparing the full list also catches a command sent twice.
    EXPECT_EQ(session.commandsSent(), QStringList{QStringLiteral("text.bold")});
}

// Runs the same click on an editable and a read-only session: the first must call the handler
// once, the second not at all.
TEST(RibbonControlsTest, ADisabledLargeButtonIgnoresTaps) {
    for (bool readOnly : {false, true}) {
        SCOPED_TRACE(readOnly ? "read-only" : "editable");
        StudioSession session(!readOnly);
        session.becomeReady();
        int pressed = 0;
        RibbonIconButton button(session.controller,
                                {StudioCapability::dataInsertChart,
                                 std::nullopt,
                                 RibbonIcon::insertChart,
                                 QStringLiteral("act_insert_chart"),
                                 true,
                                 {},
                                 RibbonVisibilityPolicy::disableIfUnsupported,
                                 {},
                                 {}},
                                RibbonIconButton::Size::large, [&pressed]() -> QCoro::Task<> {
                                    // A QCoro task starts running when it is called, so the count
                                    // rises before the coroutine returns to its caller and the
                                    // test needs no event pumping.
                                    ++pressed;
                                    co_return;
                                });
        button.show();
        QTest::mouseClick(&button, Qt::LeftButton);
        EXPECT_EQ(button.isEnabled(), !readOnly);
        EXPECT_EQ(pressed, readOnly ? 0 : 1);
        EXPECT_EQ(button.toolButtonStyle(), Qt::ToolButtonTextUnderIcon);
        EXPECT_EQ(button.toolTip(), DocumentStudioLocalizations::ribbon().text(QStringLiteral("act_insert_chart")));
        // A lookup that merely returned the key would pass the comparison above; this rules it
        // out.
        EXPECT_NE(button.toolTip(), QStringLiteral("act_insert_chart"));
        // The item carries no command, so a press must go to the handler alone.
        EXPECT_TRUE(session.commandsSent().isEmpty());
    }
}

TEST(RibbonControlsTest, TheColourBarTakesOnlySixHexDigits) {
    struct Row {
        std::optional<QString> color;
        std::optional<QColor> bar;
    };
    // QColor itself could read several of the refused forms: "#abc", "red" and the eight-digit
    // "#E0242480". The row with a trailing space shows that the whole string must match, and the
    // first two rows that letter case does not matter.
    const std::vector<Row> rows{
        {QStringLiteral("#E02424"), QColor(0xE0, 0x24, 0x24)},
        {QStringLiteral("#e02424"), QColor(0xE0, 0x24, 0x24)},
        {QStringLiteral("#abc"), std::nullopt},
        {QStringLiteral("red"), std::nullopt},
        {QStringLiteral("#E02424 "), std::nullopt},
        {QStringLiteral("#GG0000"), std::nullopt},
        {QStringLiteral("#E0242480"), std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.color.value_or(QStringLiteral("(none)")).toStdString());
        // Each row is checked twice, on the parsing function and then through present(), so the
        // picker cannot apply a looser rule of its own.
        EXPECT_EQ(ribbonColorBar(row.color), row.bar);
        RibbonColorPicker picker(RibbonIcon::textColor, QStringLiteral("لون الخط"), {});
        picker.present(row.color, true);
        EXPECT_EQ(picker.barColor(), row.bar);
    }
}

TEST(RibbonControlsTest, ASwatchPassesItsColourAsWrittenAndClosesThePalette) {
    QStringList chosen;
    RibbonColorPicker picker(RibbonIcon::highlightColor, QStringLiteral("لون التمييز"),
                             [&chosen](const QString& color) { chosen.append(color); });
    picker.present(std::nullopt, true);
    picker.show();
    QTest::mouseClick(&picker, Qt::LeftButton);
    // Fatal on failure, because the lines below dereference the palette.
    ASSERT_NE(picker.palette(), nullptr);
    EXPECT_TRUE(picker.palette()->isVisible());
    QStringList offered;
    // Children are found in the order they were created, which is the order of the palette, and
    // the tooltip holds the colour's text. The comparison therefore covers both content and order.
    for (auto* swatch : picker.palette()->findChildren<QToolButton*>()) offered.append(swatch->toolTip());
    QStringList palette;
    for (const char* color : kRibbonPalette) palette.append(QString::fromLatin1(color));
    EXPECT_EQ(offered, palette);
    QTest::mouseClick(picker.palette()->findChild<QToolButton*>(QStringLiteral("swatch-#FFFFFF")), Qt::LeftButton);
    EXPECT_EQ(chosen, QStringList{QStringLiteral("#FFFFFF")});
    // A closed menu is deleted later, so the pointer may be null already or still point to a
    // hidden menu; both count as closed.
    EXPECT_TRUE(!picker.palette() || !picker.palette()->isVisible());

    // Disabled: a tap opens nothing.
    picker.present(std::nullopt, false);
    QCoreApplication::processEvents();
    QTest::mouseClick(&picker, Qt::LeftButton);
    EXPECT_TRUE(!picker.palette() || !picker.palette()->isVisible());
    // The one earlier pick is still the only one, so the disabled click passed nothing on.
    EXPECT_EQ(chosen.size(), 1);
}

// Presents four states to one dropdown, then emits `activated` by hand, the signal QComboBox sends
// when a person picks an entry.
TEST(RibbonControlsTest, ADropdownShowsItsHintAndPassesOnOnlyAPick) {
    QList<int> picks;
    RibbonDropdown dropdown(80, [&picks](int index) { picks.append(index); });
    const RibbonChoices<double> sizes{{8, 10, 12}, [](const double& size) { return QString::number(size); }};
    struct Row {
        std::optional<double> value;
        QString hint;
        int index;
        QString shown;
    };
    // The value 12 is entry 2 of {8, 10, 12}. 13 is not an entry, so it gives index -1 and shows
    // the hint, or nothing when the hint is empty; no value at all also gives -1.
    for (const Row& row :
         {Row{12, QStringLiteral("Size"), 2, QStringLiteral("12")}, Row{13, QStringLiteral("Size"), -1, QStringLiteral("Size")},
          Row{std::nullopt, QStringLiteral("..."), -1, QStringLiteral("...")}, Row{13, QString(), -1, QString()}}) {
        dropdown.present(sizes.labels(), sizes.indexOf(row.value), row.hint, true);
        EXPECT_EQ(dropdown.currentIndex(), row.index);
        // With no current entry currentText() is not the hint; the hint sits in the placeholder.
        EXPECT_EQ(dropdown.currentIndex() >= 0 ? dropdown.currentText() : dropdown.placeholderText(), row.shown);
    }
    // Four presents have changed the current entry by now, and none of them may count as a choice.
    EXPECT_TRUE(picks.isEmpty());
    emit dropdown.activated(1);
    EXPECT_EQ(picks, QList<int>{1});
    dropdown.present(sizes.labels(), std::nullopt, QStringLiteral("Size"), false);
    // Emitting by hand gets past the disabled widget, so this reaches the handler's own check,
    // which must drop it: `picks` still holds the single 1.
    emit dropdown.activated(0);
    EXPECT_EQ(picks, QList<int>{1});
    EXPECT_EQ(dropdown.height(), 24);
}

// Renders the controls together in the layout direction of the ribbon's language, and checks that
// an image was made; it is not compared with a stored one here.
TEST(RibbonControlsTest, ScreenshotOfTheControlsRightToLeft) {
    testing::ScreenshotLook look;
    StudioSession session;
    session.becomeReady();
    // Sent before the controls exist, so the italic toggle must read the current selection when it
    // is built, where the toggle test above checks a later change.
    session.select(Json{{"bold", true}, {"italic", "mixed"}, {"color", "#E02424"}});
    QWidget strip;
    strip.setLayoutDirection(DocumentStudioLocalizations::ribbon().textDirection());
    auto* layout = new QHBoxLayout(&strip);
    auto mixedItalic = [](const EditorSelectionState& s) { return s.italic.state == SelectionValueState::mixed; };
    auto* italic = new RibbonToggleButton(session.controller, italicItem(), mixedItalic);
    auto* picker = new RibbonColorPicker(RibbonIcon::textColor, QStringLiteral("لون الخط"), {});
    // The picker does not follow the controller, so the selection's colour is handed to it.
    picker->present(session.controller.selection().color.value, true);
    auto* sizes = new RibbonDropdown(56, {});
    sizes->present({QStringLiteral("12"), QStringLiteral("14")}, std::nullopt, QStringLiteral("Size"), true);
    // The layout's parent, the strip, takes over the groups made with `new` and deletes them,
    // while the session is still alive.
    layout->addWidget(
        new RibbonGroup(QStringLiteral("الخط"), {sizes, new RibbonToggleButton(session.controller, boldItem()), italic, picker}));
    layout->addWidget(new RibbonGroup(QStringLiteral("البيانات"),
                                      {new RibbonIconButton(session.controller,
                                                            {StudioCapability::dataRefresh, std::nullopt, RibbonIcon::refresh,
                                                             QStringLiteral("act_refresh"), false},
                                                            RibbonIconButton::Size::large),
                                       new RibbonVerticalDivider,
                                       new RibbonIconButton(session.controller,
                                                            {StudioCapability::clipboardPaste, StudioEditCommands::paste,
                                                             RibbonIcon::paste, QStringLiteral("act_paste")},
                                                            RibbonIconButton::Size::large)}));
    strip.show();
    EXPECT_TRUE(italic->showsMixed());
    const QImage image = testing::saveScreenshot(&strip, QStringLiteral("document_studio"), QStringLiteral("ribbon_controls_ar"));
    EXPECT_FALSE(image.isNull());
    EXPECT_EQ(strip.layoutDirection(), Qt::RightToLeft);
}

}  // namespace
}  // namespace nuvra::documents
