// The metadata studio through the compiled application against the stand-in
// back end: the platform administrator adds a facility attribute in the catalog, saves
// and publishes it, sees it counted as published after the reload, types into
// the live form, then removes it, saves, and it stays gone after a refresh.
// Then the field builder, opened from the studio's header, adds a select
// field with two options, saves and publishes it; the builder closes and the
// studio, reading the workspace again, shows the field as published.

#include "apps/e2e/road_fixture.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>

#include "platform/design_system/components/feedback/nuvra_snack_bar.h"

namespace {

using namespace nuvra::e2e;

const QString kCode = QStringLiteral("road_wing");

class MetadataRoad : public RoadFixture {
protected:
    MetadataRoad() : RoadFixture("metadata/e2e") {}

    QString metric(const char* name) {
        auto* label = waitFor<QLabel>(name, 5s);
        return label ? label->text() : QString();
    }
    // The catalog row whose code chip reads `code`.
    QWidget* catalogRow(const QString& code, std::chrono::milliseconds limit = 15s) {
        QLabel* chip = shownWithText("catalog_row_code", code, limit);
        return chip ? chip->parentWidget() : nullptr;
    }
    bool loaded() {
        return waitUntil(
            [&] {
                auto* add = waitFor<QAbstractButton>("catalog_add_field", 100ms);
                auto* save = waitFor<QAbstractButton>("forms_studio_save_draft", 100ms);
                return add && save && save->isEnabled();
            },
            20s);
    }
    // The field dialog just opened: never one that was already answered.
    QDialog* freshDialog() {
        QDialog* found = nullptr;
        waitUntil(
            [&] {
                found = shownAnywhere<QDialog>("forms_studio_field_dialog");
                return found != nullptr && !wasAnswered(found);
            },
            10s);
        if (found == nullptr || wasAnswered(found)) return nullptr;
        // Typed into only once it is the active window.
        found->activateWindow();
        waitUntil([&] { return QApplication::activeWindow() == found->window(); }, 2s);
        QTest::qWait(150);
        return found;
    }
    // Adds a field through the catalog's dialog.
    void addField(const QString& code, const QString& english) {
        waitFor<QAbstractButton>("catalog_add_field")->click();
        auto* dialog = freshDialog();
        ASSERT_NE(dialog, nullptr);
        type(dialog->findChild<QWidget*>(QStringLiteral("field_code")), code);
        type(dialog->findChild<QWidget*>(QStringLiteral("field_name_en")), english);
        EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("field_code"))->findChild<QLineEdit*>()->text(), code);
        saveDialog(dialog);
        if (HasFatalFailure()) return;
        ASSERT_NE(catalogRow(code), nullptr) << "the page took the answer";
    }
    // The page takes a dialog's answer once the dialog has closed, a turn of its events later:
    // the next step waits until the row shows it.
    bool rowReads(const QString& code, const QString& name) {
        return waitUntil([&] { return labelReading(catalogRow(code, 100ms), name) != nullptr; }, 10s);
    }
    void saveDialog(QDialog* dialog) {
        // The dialog takes what was typed once its events have run.
        QTest::qWait(150);
        answered.append(dialog);
        QPointer<QDialog> open(dialog);
        dialog->findChild<QAbstractButton*>(QStringLiteral("field_dialog_save"))->click();
        ASSERT_TRUE(waitUntil([&] { return open.isNull() || !open->isVisible(); }, 10s));
    }
    // Saves the draft and waits for the studio's answer, a toast of its own.
    QString saveDraft() {
        const QPointer<nuvra::design::NuvraToast> before = shownAnywhere<nuvra::design::NuvraToast>("");
        waitFor<QAbstractButton>("forms_studio_save_draft")->click();
        QString said;
        waitUntil(
            [&] {
                auto* toast = shownAnywhere<nuvra::design::NuvraToast>("");
                if (toast == nullptr || toast == before.data()) return false;
                said = toast->message();
                return true;
            },
            20s);
        loaded();
        return said;
    }
    void refresh() {
        waitFor<QAbstractButton>("forms_studio_refresh")->click();
        ASSERT_TRUE(loaded());
    }
    // The codes of the catalog's rows, top to bottom.
    QStringList catalogCodes() {
        QStringList codes;
        for (QLabel* chip : root()->findChildren<QLabel*>(QStringLiteral("catalog_row_code"))) {
            if (chip->isVisible()) codes << chip->text();
        }
        return codes;
    }
    // Guarded: a dialog made after an answered one was deleted may take its address.
    bool wasAnswered(const QDialog* dialog) const {
        return std::any_of(answered.begin(), answered.end(), [dialog](const QPointer<QDialog>& one) { return one == dialog; });
    }
    QList<QPointer<QDialog>> answered;

    void selectTab(int index) {
        auto* tabs = waitFor<QTabWidget>("forms_studio_tabs");
        ASSERT_NE(tabs, nullptr);
        tabs->setCurrentIndex(index);
        QTest::qWait(50);
    }
};

TEST_F(MetadataRoad, AFacilityFieldIsAddedPublishedTriedAndRemovedForGood) {
    // The GLOBAL workspace is the platform's: its administrator edits it.
    QPointer<QWidget> frame = openEnterpriseFrameAs(QStringLiteral("platform.admin@demo.nuvra.local"));
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.studios"), QStringLiteral("enterprise.studios.metadata"));
    if (HasFatalFailure()) return;
    ASSERT_NE(waitFor("DynamicFormsStudioPage"), nullptr);
    ASSERT_TRUE(loaded());
    ASSERT_NE(catalogRow(QStringLiteral("license_number")), nullptr);
    // The platform's own fields only: the tenant's lie below this workspace.
    EXPECT_EQ(metric("metric_total"), QStringLiteral("5"));
    screenshot("01_catalog");

    // A new field, named in the dialog.
    waitFor<QAbstractButton>("catalog_add_field")->click();
    auto* dialog = waitAnywhere<QDialog>("forms_studio_field_dialog");
    ASSERT_NE(dialog, nullptr);
    auto* code = dialog->findChild<QWidget*>(QStringLiteral("field_code"));
    auto* english = dialog->findChild<QWidget*>(QStringLiteral("field_name_en"));
    ASSERT_TRUE(code && english);
    type(code, kCode);
    type(english, QStringLiteral("Road Wing"));
    screenshotOf(dialog, "02_dialog");
    QPointer<QDialog> open(dialog);
    dialog->findChild<QAbstractButton*>(QStringLiteral("field_dialog_save"))->click();
    ASSERT_TRUE(waitUntil([&] { return open.isNull() || !open->isVisible(); }, 10s));
    ASSERT_NE(catalogRow(kCode), nullptr);
    EXPECT_EQ(metric("metric_drafts"), QStringLiteral("1"));

    // Publishing saves the draft first; the reload counts the field as published.
    waitFor<QAbstractButton>("forms_studio_publish")->click();
    ASSERT_TRUE(waitUntil([&] { return metric("metric_total") == u"6" && metric("metric_drafts") == u"0"; }, 20s))
        << metric("metric_total").toStdString() << " " << metric("metric_drafts").toStdString();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(metric("metric_published"), QStringLiteral("6"));
    ASSERT_NE(catalogRow(kCode), nullptr);
    screenshot("03_published");

    // The live form: the new field comes last, in its own section.
    selectTab(2);
    auto* form = waitFor("playground_form");
    ASSERT_NE(form, nullptr);
    const auto edits = form->findChildren<QLineEdit*>();
    ASSERT_FALSE(edits.isEmpty());
    type(edits.last(), QStringLiteral("North"));
    auto* output = waitFor<QPlainTextEdit>("playground_output");
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(output->toPlainText().contains(QStringLiteral("\"road_wing\": \"North\",")))
        << output->toPlainText().toStdString();
    screenshot("04_playground");

    // Removed, saved, and still gone after a refresh.
    selectTab(0);
    QWidget* row = catalogRow(kCode);
    ASSERT_NE(row, nullptr);
    row->findChild<QAbstractButton*>(QStringLiteral("catalog_row_delete"))->click();
    waitFor<QAbstractButton>("forms_studio_save_draft")->click();
    ASSERT_TRUE(waitUntil([&] { return metric("metric_total") == u"5"; }, 20s));
    ASSERT_TRUE(loaded());
    waitFor<QAbstractButton>("forms_studio_refresh")->click();
    ASSERT_TRUE(loaded());
    ASSERT_NE(catalogRow(QStringLiteral("license_number")), nullptr);
    EXPECT_EQ(catalogRow(kCode, 1s), nullptr);
    EXPECT_EQ(metric("metric_total"), QStringLiteral("5"));
    screenshot("05_removed");

    // The field builder over the studio: the facility workspace's own fields (the tenant's lie below it).
    waitFor<QAbstractButton>("studio_open_field_builder")->click();
    QPointer<QWidget> builder = waitFor("DynamicFieldBuilderScreen");
    ASSERT_NE(builder, nullptr);
    auto* canvas = waitFor<QListView>("builder_canvas_list");
    ASSERT_NE(canvas, nullptr);
    ASSERT_TRUE(waitUntil([&] { return canvas->model()->rowCount() == 5; }, 15s)) << canvas->model()->rowCount();
    waitFor<QAbstractButton>("builder_library_SELECT")->click();
    ASSERT_TRUE(waitUntil([&] { return canvas->model()->rowCount() == 6; }, 5s));
    type(waitFor("builder_input_code"), QStringLiteral("road_gate"));
    type(waitFor("builder_input_name_en"), QStringLiteral("Road Gate"));
    auto* options = waitFor("builder_input_options")->findChild<QPlainTextEdit*>();
    ASSERT_NE(options, nullptr);
    options->setFocus();
    options->selectAll();
    QTest::keyClicks(options, QStringLiteral("East"));
    QTest::keyClick(options, Qt::Key_Return);
    QTest::keyClicks(options, QStringLiteral("West"));
    screenshot("06_field_builder");

    // Saved: the new card loses its draft badge.
    const auto newCard = [&] {
        QWidget* card = canvas->indexWidget(canvas->model()->index(5, 0));
        return card ? card->findChild<nuvra::design::NuvraBadge*>(QStringLiteral("builder_badge_draft")) : nullptr;
    };
    ASSERT_NE(newCard(), nullptr);
    EXPECT_TRUE(newCard()->isVisible());
    waitFor<QAbstractButton>("builder_save_draft")->click();
    ASSERT_TRUE(waitUntil([&] { return newCard() && !newCard()->isVisible(); }, 15s));

    // Published: the builder closes and the studio reads its workspace again.
    waitFor<QAbstractButton>("builder_publish")->click();
    ASSERT_TRUE(waitUntil([&] { return builder.isNull(); }, 20s));
    ASSERT_TRUE(waitUntil([&] { return metric("metric_total") == u"6"; }, 20s)) << metric("metric_total").toStdString();
    ASSERT_TRUE(loaded());
    EXPECT_EQ(metric("metric_published"), QStringLiteral("6"));
    EXPECT_EQ(metric("metric_drafts"), QStringLiteral("0"));
    QWidget* gate = catalogRow(QStringLiteral("ROAD_GATE"));
    ASSERT_NE(gate, nullptr);
    screenshot("07_published_from_builder");

    // The live form offers its two options.
    selectTab(2);
    auto* live = waitFor("playground_form");
    ASSERT_NE(live, nullptr);
    bool offered = false;
    for (auto* choice : live->findChildren<nuvra::design::DropdownView*>()) {
        offered = offered || choice->viewParams().optionLabels == QStringList{QStringLiteral("East"), QStringLiteral("West")};
    }
    EXPECT_TRUE(offered);
    screenshot("08_builder_field_live");
}

// The administrator's own ORGANIZATION workspace: fields of that level are the workspace's own,
// so they are changed, reordered and removed, and every change is read back after a reload.
TEST_F(MetadataRoad, AnOrganizationFieldIsChangedReorderedAndRemovedAndReadBack) {
    startClient();
    reachHomeInEnglishAs(QString::fromLatin1(kDemoEmail));
    if (HasFatalFailure()) return;
    QPointer<QWidget> frame = openEnterpriseFrame();
    ASSERT_NE(frame, nullptr);
    openFrameEntry(QStringLiteral("enterprise.studios"), QStringLiteral("enterprise.studios.metadata"));
    if (HasFatalFailure()) return;
    ASSERT_TRUE(loaded());
    chooseInDropdown("forms_studio_scope", {QStringLiteral("ORGANIZATION"), QStringLiteral("Organization")});
    ASSERT_TRUE(loaded());
    ASSERT_NE(catalogRow(QStringLiteral("license_number")), nullptr);
    const int inherited = metric("metric_inherited").toInt();
    EXPECT_EQ(inherited, metric("metric_total").toInt()) << "nothing of the organization's own yet";

    addField(QStringLiteral("road_bay"), QStringLiteral("Road Bay"));
    if (HasFatalFailure()) return;
    addField(QStringLiteral("road_dock"), QStringLiteral("Road Dock"));
    if (HasFatalFailure()) return;
    const QString first = saveDraft();
    EXPECT_TRUE(first.contains(QStringLiteral("Draft saved")) || first.contains(QStringLiteral("تم حفظ"))) << first.toStdString();
    refresh();
    if (HasFatalFailure()) return;
    QStringList codes = catalogCodes();
    ASSERT_EQ(codes.size(), inherited + 2) << codes.join(u' ').toStdString();
    EXPECT_EQ(codes.mid(inherited), (QStringList{QStringLiteral("road_bay"), QStringLiteral("road_dock")}))
        << codes.join(u' ').toStdString();
    QWidget* bay = catalogRow(QStringLiteral("road_bay"));
    ASSERT_NE(bay, nullptr);
    EXPECT_EQ(metric("metric_inherited").toInt(), inherited) << "the organization's fields are its own";
    ASSERT_NE(bay->findChild<QAbstractButton*>(QStringLiteral("catalog_row_delete")), nullptr) << "an own field can be removed";
    screenshot("09_organization_fields");

    // Changed: a new English name, saved, and read back after a reload.
    bay->findChild<QAbstractButton*>(QStringLiteral("catalog_row_edit"))->click();
    QDialog* dialog = freshDialog();
    ASSERT_NE(dialog, nullptr);
    auto* code = dialog->findChild<QWidget*>(QStringLiteral("field_code"));
    ASSERT_NE(code, nullptr);
    EXPECT_FALSE(code->findChild<QLineEdit*>()->isReadOnly()) << "an own field's code is not locked as inherited";
    type(dialog->findChild<QWidget*>(QStringLiteral("field_name_en")), QStringLiteral("Loading Bay"));
    saveDialog(dialog);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rowReads(QStringLiteral("road_bay"), QStringLiteral("Loading Bay")));
    const QString said = saveDraft();
    EXPECT_TRUE(said.contains(QStringLiteral("Draft saved")) || said.contains(QStringLiteral("تم حفظ"))) << said.toStdString();
    refresh();
    if (HasFatalFailure()) return;
    ASSERT_TRUE(rowReads(QStringLiteral("road_bay"), QStringLiteral("Loading Bay")));
    bay = catalogRow(QStringLiteral("road_bay"));
    ASSERT_NE(bay, nullptr);
    bay->findChild<QAbstractButton*>(QStringLiteral("catalog_row_edit"))->click();
    dialog = freshDialog();
    ASSERT_NE(dialog, nullptr);
    answered.append(dialog);
    EXPECT_EQ(dialog->findChild<QWidget*>(QStringLiteral("field_name_en"))->findChild<QLineEdit*>()->text(),
              QStringLiteral("Loading Bay"));
    QMetaObject::invokeMethod(dialog, "reject", Qt::DirectConnection);

    // Reordered in the builder tab, as a drop moves a row: the dock goes before the bay and stays there.
    selectTab(1);
    auto* list = waitFor<QListWidget>("builder_list");
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->model()->moveRow(QModelIndex(), list->count() - 1, QModelIndex(), list->count() - 2));
    QTest::qWait(100);
    selectTab(0);
    saveDraft();
    refresh();
    if (HasFatalFailure()) return;
    codes = catalogCodes();
    ASSERT_EQ(codes.size(), inherited + 2) << codes.join(u' ').toStdString();
    EXPECT_EQ(codes.mid(inherited), (QStringList{QStringLiteral("road_dock"), QStringLiteral("road_bay")}))
        << codes.join(u' ').toStdString();
    screenshot("10_reordered");

    // Removed, saved, and gone after a reload; the other stays.
    catalogRow(QStringLiteral("road_bay"))->findChild<QAbstractButton*>(QStringLiteral("catalog_row_delete"))->click();
    saveDraft();
    refresh();
    if (HasFatalFailure()) return;
    EXPECT_EQ(catalogRow(QStringLiteral("road_bay"), 1s), nullptr);
    EXPECT_NE(catalogRow(QStringLiteral("road_dock")), nullptr);
    screenshot("11_removed");
}

}  // namespace
