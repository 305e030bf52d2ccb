/*
 * Tests the three contextual tabs and the input rules behind the picture dialogs. Most cases show
 * a tab on a scripted session with a chosen selection, press its buttons, let pending work settle,
 * and then compare the commands the session received with the expected ones. Host actions are
 * recorded by name in a list instead, which keeps callbacks apart from document commands. The last
 * case drives the same widgets in each application language to save screenshots, and checks that
 * doing so sends nothing.
 */
#include "nuvra_documents/src/ribbon/controls/ribbon_color_picker.h"
#include "nuvra_documents/src/ribbon/controls/ribbon_icon_button.h"
#include "nuvra_documents/src/ribbon/ready_studio_session.h"
#include "nuvra_documents/src/ribbon/tabs/image_dialogs.h"
#include "nuvra_documents/src/ribbon/tabs/image_rules.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_screenshot_round.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_chart.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_image.h"
#include "nuvra_documents/src/ribbon/tabs/ribbon_tab_contextual_table.h"
#include "nuvra_documents/src/ribbon/tabs/studio_picture_picker.h"
#include "testing/document_studio/ribbon_test_support.h"
#include "testing/screenshot_look.h"
#include "testing/screenshots.h"

#include <QLineEdit>
#include <QMenu>

#include <gtest/gtest.h>

namespace nuvra::documents::contextual_tabs_test {
namespace {

using testing::commandPayloads;
using testing::openDialog;
using testing::pressAction;
using testing::settle;
using testing::StudioSession;

// Finds a tab's button by its label key; the cases that may miss one compare the result with
// nullptr first.
RibbonIconButton* button(QWidget* tab, const char* key) { return testing::ribbonButton<RibbonIconButton>(tab, key); }
QLineEdit* field(QWidget* dialog, const char* name) { return dialog->findChild<QLineEdit*>(QString::fromLatin1(name)); }

// The host's actions as a case gives them: recorded into `called`, or none.
DocumentStudioDataActions hostActions(bool given, QStringList& called) {
    // The recording actions write into `called` when pressed, so the list has to outlive the tab;
    // the cases declare it before the tab for that reason. The other branch leaves every callback
    // empty.
    return given ? testing::recordingDataActions(called) : DocumentStudioDataActions{};
}

const Json kInTable{{"isTable", true}, {"trIndex", 1}, {"tdIndex", 2}, {"tableId", "t1"}};
const Json kOnImage{{"isImage", true}};

// Holds the session and the tab together. The arguments are whether the session may edit, the
// selection, and then whatever the tab's constructor takes after the controller.
template <class Tab>
using ShownTab = ribbon_testing::ShownOnSession<Tab>;

TEST(ImageRulesTest, SizeAndCropInput) {
    struct SizeRow {
        const char* width;
        const char* height;
        std::optional<Json> args;
    };
    // Text that is not a number is left out, while a number that is not above zero refuses the
    // whole input. So "abc" with "50" sends the height alone, but "0" with "50" sends nothing
    // although the height is fine. "nan" counts as no number. With no usable value left there is
    // no command, and spaces around a number are ignored.
    const std::vector<SizeRow> sizes{
        {"", "", std::nullopt},
        {"  ", " ", std::nullopt},
        {"120", "", Json{{"width", 120.0}}},
        {" 12.5 ", " 30 ", Json{{"width", 12.5}, {"height", 30.0}}},
        {"abc", "50", Json{{"height", 50.0}}},
        {"0", "50", std::nullopt},
        {"120", "-1", std::nullopt},
        {"nan", "5", Json{{"height", 5.0}}},
        {"inf", "", std::nullopt},
    };
    for (const SizeRow& row : sizes) {
        SCOPED_TRACE(std::string(row.width) + "|" + row.height);
        const auto command = imageDimensionsApplied(QString::fromLatin1(row.width), QString::fromLatin1(row.height));
        // Asserted, not expected, so that a mismatch ends the test before an empty optional is
        // read below.
        ASSERT_EQ(command.has_value(), row.args.has_value());
        if (!command) continue;
        EXPECT_EQ(command->command, QStringLiteral("image.dimensions"));
        EXPECT_EQ(command->args, row.args);
    }
    struct CropRow {
        const char* x;
        const char* y;
        const char* width;
        const char* height;
        bool accepted;
    };
    // Unlike the size input, a crop needs all four numbers: one empty or unreadable field refuses
    // it. The offsets may be zero but not negative, and width and height must be above zero, so
    // "0", "0", "100", "100" passes and a width of "0" does not.
    for (const CropRow& row :
         {CropRow{"0", "0", "100", "100", true}, CropRow{" 5 ", "2.5", "40", "60", true}, CropRow{"0", "0", "0", "100", false},
          CropRow{"-1", "0", "100", "100", false}, CropRow{"0", "-0.5", "100", "100", false},
          CropRow{"0", "0", "100", "x", false}, CropRow{"", "0", "100", "100", false}, CropRow{"0", "0", "100", "-3", false}}) {
        SCOPED_TRACE(std::string(row.x) + "|" + row.y + "|" + row.width + "|" + row.height);
        const auto command = imageCropApplied(QString::fromLatin1(row.x), QString::fromLatin1(row.y),
                                              QString::fromLatin1(row.width), QString::fromLatin1(row.height));
        EXPECT_EQ(command.has_value(), row.accepted);
    }
    // Checks the order of the argument names as well as their presence. Sorted names would read
    // height, width, x, y, so this holds only while the JSON object keeps the order of insertion.
    const auto crop = imageCropApplied(QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("100"));
    std::vector<std::string> keys;
    for (auto it = crop->args->begin(); it != crop->args->end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"x", "y", "width", "height"}));
}

TEST(RibbonTabContextualTableTest, EachButtonSendsItsTableCommand) {
    ShownTab<RibbonTabContextualTable> shown(true, kInTable, DocumentStudioDataActions{});
    StudioSession& session = shown.session;
    RibbonTabContextualTable& tab = shown.widget;
    struct Row {
        const char* key;
        const char* command;
        Json args;
    };
    // A null in the last column stands for a command without arguments. The borders button passes
    // no type of its own, so its row also fixes the default, "all".
    const std::vector<Row> rows{
        {"act_table_row_above", "table.insertRowAbove", nullptr},
        {"act_table_row_below", "table.insertRowBelow", nullptr},
        {"act_table_col_left", "table.insertColLeft", nullptr},
        {"act_table_col_right", "table.insertColRight", nullptr},
        {"act_table_del_row", "table.deleteRow", nullptr},
        {"act_table_del_col", "table.deleteCol", nullptr},
        {"act_table_del_table", "table.deleteTable", nullptr},
        {"act_table_merge", "table.mergeCells", nullptr},
        {"act_table_unmerge", "table.cancelMerge", nullptr},
        {"act_table_split_h", "table.splitHorizontal", nullptr},
        {"act_table_split_v", "table.splitVertical", nullptr},
        {"act_table_align_top", "table.verticalAlign", Json{{"align", "top"}}},
        {"act_table_align_mid", "table.verticalAlign", Json{{"align", "middle"}}},
        {"act_table_align_bot", "table.verticalAlign", Json{{"align", "bottom"}}},
        {"act_table_header_row", "table.headerRow", nullptr},
        {"act_table_borders", "table.borderType", Json{{"type", "all"}}},
    };
    // All sixteen buttons are pressed before the single settle, so the checks below also prove
    // that commands arrive in the order of the presses, one for each press.
    for (const Row& row : rows) {
        ASSERT_NE(button(&tab, row.key), nullptr) << row.key;
        EXPECT_TRUE(button(&tab, row.key)->isVisible()) << row.key;
        button(&tab, row.key)->click();
    }
    settle();
    const std::vector<Json> sent = commandPayloads(session);
    ASSERT_EQ(sent.size(), rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(rows[i].key);
        EXPECT_EQ(sent[i].at("command"), rows[i].command);
        // A missing "args" reads as null here, which is what the rows without arguments expect.
        EXPECT_EQ(sent[i].value("args", Json()), rows[i].args);
        EXPECT_EQ(sent[i].at("isMutation"), true);
    }
    // AutoFit is never served, so its group never shows.
    EXPECT_FALSE(testing::ribbonGroup(&tab, "grp_table_autofit")->isVisible());
    EXPECT_TRUE(testing::ribbonGroup(&tab, "grp_table_rows_cols")->isVisible());
}

TEST(RibbonTabContextualTableTest, ShadingEditObjectAndReadOnly) {
    struct Row {
        const char* name;
        bool canEdit;
        bool withCallback;
    };
    // The fourth combination, read-only without a callback, is not covered. The first two rows
    // differ only in the callback, which shows that the edit button's enabled state does not
    // depend on it.
    for (const Row& row : {Row{"editable, no callback", true, false}, Row{"editable, callback", true, true},
                           Row{"read-only, callback", false, true}}) {
        SCOPED_TRACE(row.name);
        QStringList called;
        ShownTab<RibbonTabContextualTable> shown(row.canEdit, kInTable, hostActions(row.withCallback, called));
        StudioSession& session = shown.session;
        RibbonTabContextualTable& tab = shown.widget;
        RibbonIconButton* edit = button(&tab, "act_edit_selected_object");
        EXPECT_EQ(edit->isEnabled(), row.canEdit);
        // On a disabled button click() does nothing, so the read-only row can press without a
        // branch; the recorded list shows that no callback ran.
        edit->click();
        RibbonColorPicker* shading = tab.shading();
        EXPECT_TRUE(shading->isVisible());
        EXPECT_EQ(shading->isEnabled(), row.canEdit);
        EXPECT_EQ(shading->barColor(), std::nullopt);
        // The press only opens the palette; the command goes out when a swatch is chosen. In a
        // read-only session the picker is disabled and no palette is made.
        shading->click();
        settle();
        if (row.canEdit) {
            ASSERT_NE(shading->palette(), nullptr);
            shading->palette()->findChild<QToolButton*>(QStringLiteral("swatch-#E02424"))->click();
            settle();
        } else {
            EXPECT_EQ(shading->palette(), nullptr);
        }
        EXPECT_EQ(called, (row.canEdit && row.withCallback ? QStringList{"onEditSelectedObject"} : QStringList{}));
        const std::vector<Json> sent = commandPayloads(session);
        // The edit press goes to the host, so the one command expected in an editable session is
        // the shading.
        ASSERT_EQ(sent.size(), row.canEdit ? 1u : 0u);
        if (row.canEdit) {
            EXPECT_EQ(sent[0].at("command"), "table.shading");
            EXPECT_EQ(sent[0].at("args"), (Json{{"color", "#E02424"}}));
        }
        if (!row.canEdit) {
            for (RibbonIconButton* b : tab.findChildren<RibbonIconButton*>()) {
                // Items already hidden for another reason, such as AutoFit without its capability,
                // carry no read-only verdict to compare.
                if (!b->actionState().visible) continue;
                EXPECT_EQ(b->actionState().reject, std::optional(RibbonRejectReason::readOnly))
                    << b->item().labelKey.toStdString();
            }
        }
    }
}

TEST(RibbonTabContextualTableTest, ItemsHideOutsideTheirTable) {
    ShownTab<RibbonTabContextualTable> shown(true, kInTable, DocumentStudioDataActions{});
    StudioSession& session = shown.session;
    RibbonTabContextualTable& tab = shown.widget;
    // The tab stays alive while the selection moves from the table to a picture, so this tests the
    // update on a change and not just the first state.
    session.select(Json::object(), kOnImage);
    settle();
    for (RibbonIconButton* b : tab.findChildren<RibbonIconButton*>()) {
        EXPECT_FALSE(b->actionState().visible) << b->item().labelKey.toStdString();
        // isVisibleTo asks whether the button would show if the tab did, so the answer does not
        // depend on the tab itself being on screen.
        EXPECT_FALSE(b->isVisibleTo(&tab));
    }
    EXPECT_FALSE(tab.shading()->isVisibleTo(&tab));
}

TEST(RibbonTabContextualImageTest, DialogsAndLayoutButtons) {
    ShownTab<RibbonTabContextualImage> shown(true, kOnImage);
    StudioSession& session = shown.session;
    RibbonTabContextualImage& tab = shown.widget;

    auto* crop = openDialog<ImageCropDialog>(&tab, "act_img_crop");
    ASSERT_NE(crop, nullptr);
    // A refused crop must leave the dialog open for correction. Only the width is edited, so the
    // command checked later also proves that the other fields start at 0, 0 and 100.
    field(crop, "fld_image_width")->setText(QStringLiteral("0"));
    pressAction(crop, "act_apply");
    EXPECT_TRUE(crop->isVisible());
    field(crop, "fld_image_width")->setText(QStringLiteral("100"));
    pressAction(crop, "act_apply");

    auto* size = openDialog<ImageDimensionsDialog>(&tab, "act_img_width");
    ASSERT_NE(size, nullptr);
    // The size dialog starts empty, and applying it empty is refused in the same way: it stays
    // open and nothing is sent.
    EXPECT_TRUE(field(size, "fld_image_width")->text().isEmpty());
    pressAction(size, "act_apply");
    EXPECT_TRUE(size->isVisible());
    field(size, "fld_image_width")->setText(QStringLiteral("120"));
    pressAction(size, "act_apply");
    // The height button opens the same dialog type. "wide" is not a number and is dropped, so only
    // the height of 50 is sent.
    size = openDialog<ImageDimensionsDialog>(&tab, "act_img_height");
    ASSERT_NE(size, nullptr);
    field(size, "fld_image_width")->setText(QStringLiteral("wide"));
    field(size, "fld_image_height")->setText(QStringLiteral("50"));
    pressAction(size, "act_apply");

    for (const char* key : {"act_img_inline", "act_img_block", "act_img_surround", "act_img_float_top", "act_img_float_bottom"})
        button(&tab, key)->click();
    // Change Picture, cancelled in the file dialog: nothing is sent.
    const auto files = std::make_shared<ScriptedFileDialogService>();
    // The file service is shared beyond this tab, so it is put back to nullptr once the press has
    // settled; otherwise later cases would get this scripted one.
    setStudioPictureFiles(files);
    button(&tab, "act_img_replace")->click();
    settle();
    setStudioPictureFiles(nullptr);
    // One request proves that the press reached the picker, so the missing replace command comes
    // from the cancelled choice and not from a dead button.
    EXPECT_EQ(files->openRequests.size(), 1u);

    const std::vector<Json> sent = commandPayloads(session);
    // One crop, two sizes and five layouts make eight; the cancelled replace adds none. The
    // refused applies above would raise the count if they had sent anything.
    ASSERT_EQ(sent.size(), 8u);
    EXPECT_EQ(sent[0].at("command"), "image.crop");
    EXPECT_EQ(sent[0].at("args"), (Json{{"x", 0.0}, {"y", 0.0}, {"width", 100.0}, {"height", 100.0}}));
    EXPECT_EQ(sent[1].at("command"), "image.dimensions");
    EXPECT_EQ(sent[1].at("args"), (Json{{"width", 120.0}}));
    EXPECT_EQ(sent[2].at("args"), (Json{{"height", 50.0}}));
    const std::vector<const char*> displays{"inline", "block", "surround", "float-top", "float-bottom"};
    for (std::size_t i = 0; i < displays.size(); ++i) {
        EXPECT_EQ(sent[3 + i].at("command"), "image.display");
        EXPECT_EQ(sent[3 + i].at("args"), (Json{{"display", displays[i]}}));
    }
}

TEST(RibbonTabContextualImageTest, ReadOnlyDisablesEveryItem) {
    ShownTab<RibbonTabContextualImage> shown(false, kOnImage);
    StudioSession& session = shown.session;
    RibbonTabContextualImage& tab = shown.widget;
    const QList<RibbonIconButton*> buttons = tab.findChildren<RibbonIconButton*>();
    // Replace, crop, five layouts and two sizes. The count keeps the loop from passing on an empty
    // list.
    EXPECT_EQ(buttons.size(), 9);
    for (RibbonIconButton* b : buttons) {
        if (!b->actionState().visible) continue;
        EXPECT_EQ(b->actionState().reject, std::optional(RibbonRejectReason::readOnly)) << b->item().labelKey.toStdString();
        b->click();
    }
    settle();
    // Crop, size and replace open something before they send, so an empty command list alone would
    // not show that their presses were stopped.
    EXPECT_EQ(testing::visibleDialog<QDialog>(), nullptr);
    EXPECT_TRUE(commandPayloads(session).empty());
}

TEST(RibbonTabContextualChartTest, HostActionsByCallbackAndReadOnly) {
    const QStringList keys{"act_edit_selected_object", "act_manage_bindings", "act_remove_binding", "act_preview_selected",
                           "act_refresh"};
    struct Row {
        const char* name;
        bool canEdit;
        bool withActions;
        QStringList enabled;
    };
    // Without callbacks every button is off. In a read-only session with callbacks, editing the
    // object and removing a binding go off, while managing bindings, previewing and refreshing
    // stay on.
    const std::vector<Row> rows{
        {"no actions", true, false, {}},
        {"every action", true, true, keys},
        {"every action, read-only", false, true, {"act_manage_bindings", "act_preview_selected", "act_refresh"}},
    };
    const Json chart{
        {"isReportObject", true}, {"controlId", "rb-9"}, {"reportObjectKind", "CHART"}, {"reportObjectPresentation", "CHART"}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QStringList called;
        ShownTab<RibbonTabContextualChart> shown(row.canEdit, chart, hostActions(row.withActions, called));
        StudioSession& session = shown.session;
        RibbonTabContextualChart& tab = shown.widget;
        QStringList enabled;
        // The enabled keys are collected in the order of `keys`, so each expected list must keep
        // that order too. Every button has to be visible even when it is disabled.
        for (const QString& key : keys) {
            RibbonIconButton* b = button(&tab, key.toLatin1().constData());
            ASSERT_NE(b, nullptr) << key.toStdString();
            EXPECT_TRUE(b->isVisible()) << key.toStdString();
            if (b->isEnabled()) enabled.append(key);
        }
        EXPECT_EQ(enabled, row.enabled);
        // This action stays on in a read-only session, so its callback is expected in both rows
        // that have actions. In the first row the button is disabled and the press does nothing.
        button(&tab, "act_manage_bindings")->click();
        settle();
        EXPECT_EQ(called, row.withActions ? QStringList{"onManageBindings"} : QStringList{});
        EXPECT_TRUE(commandPayloads(session).empty());
    }
}

TEST(RibbonTabContextualScreenshotTest, DialogsAndShadingInEitherApplicationLanguage) {
    testing::ScreenshotLook look;
    for (const char* language : testing::kApplicationLanguages) {
        // Declared before the tabs, so the session and its controller are destroyed after the
        // widgets that use them.
        RibbonScreenshotRound round(language);
        round.session.select(Json::object(), kInTable);
        RibbonTabContextualTable table(round.session.controller, {});
        table.show();
        settle();
        table.shading()->click();
        settle();
        ASSERT_NE(table.shading()->palette(), nullptr);
        round.save(table.shading()->palette(), QStringLiteral("palette_tableShading"));
        // The palette is closed without a pick, so no shading command is sent and it does not stay
        // open over the picture dialogs.
        table.shading()->palette()->close();
        settle();
        // The picture must be selected before its tab is built and pressed, because the crop and
        // size buttons are hidden without one.
        round.session.select(Json::object(), kOnImage);
        RibbonTabContextualImage image(round.session.controller);
        image.show();
        settle();
        round.saveAndReject(openDialog<ImageCropDialog>(&image, "act_img_crop"), QStringLiteral("dialog_image_crop"));
        round.saveAndReject(openDialog<ImageDimensionsDialog>(&image, "act_img_width"), QStringLiteral("dialog_image_size"));
        // Opening, rejecting and closing must leave the document alone in each language.
        EXPECT_TRUE(commandPayloads(round.session).empty());
    }
}

}  // namespace
}  // namespace nuvra::documents::contextual_tabs_test
