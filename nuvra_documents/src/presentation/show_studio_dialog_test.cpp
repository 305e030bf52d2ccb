/*
 * Runs showStudioDialog against a real window through four ways of closing the dialog: accepting,
 * Escape, rejecting and a press on the backdrop. Each row opens a fresh dialog, closes it, then
 * takes the task's result, with the modal flag checked before and after.
 */
#include "nuvra_documents/src/presentation/show_studio_dialog.h"

#include "testing/run_task.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace nuvra::documents {
namespace {

QDialog* nameDialog(QWidget* parent) {
    auto* dialog = new QDialog(parent);
    auto* layout = new QVBoxLayout(dialog);
    auto* name = new QLineEdit(dialog);
    name->setObjectName(QStringLiteral("name"));
    name->setText(QStringLiteral("Quarterly report"));
    layout->addWidget(name);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    layout->addWidget(buttons);
    return dialog;
}

// Looks the field up by the name nameDialog gave it, so it fits just dialogs built there. The text
// is returned by value and stays valid after the dialog is deleted.
std::optional<QString> nameOf(QDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("name"))->text(); }

TEST(ShowStudioDialogTest, ModalFlagFollowsTheDialogAndEscapeOrAPressOutsideGivesNothing) {
    QWidget window;
    window.resize(400, 300);
    window.show();
    DocumentStudioController controller(true);
    // Made before the first row, so it counts the flag's changes over the whole loop.
    QSignalSpy flag(&controller.bridge().modalActiveFlag(), &ObservableFlag::changed);

    struct Row {
        const char* name;
        std::function<void(QDialog*)> close;
        std::optional<QString> expected;
    };
    const std::vector<Row> rows = {
        {"accepted", [](QDialog* dialog) { dialog->accept(); }, QStringLiteral("Quarterly report")},
        {"Escape", [](QDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }, std::nullopt},
        {"cancelled", [](QDialog* dialog) { dialog->reject(); }, std::nullopt},
        {"pressed outside",
         [&window](QDialog*) {
             // Looked up at closing time, because the backdrop is there while a dialog is open and
             // gone afterwards, as the last check confirms.
             auto* backdrop = window.findChild<QWidget*>(QStringLiteral("nuvra_dialog_backdrop"));
             ASSERT_NE(backdrop, nullptr);
             QTest::mouseClick(backdrop, Qt::LeftButton, {}, QPoint(3, 3));
         },
         std::nullopt},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QDialog* shown = nullptr;
        auto task = showStudioDialog<QString>(
            &window, controller,
            [&](QWidget* parent) {
                shown = nameDialog(parent);
                return shown;
            },
            nameOf);
        // The task runs eagerly up to its first suspension, so the builder has already been called
        // and the dialog is open before anything waits on the task.
        ASSERT_NE(shown, nullptr);
        EXPECT_TRUE(shown->isVisible());
        EXPECT_TRUE(controller.bridge().modalActive());
        row.close(shown);
        EXPECT_EQ(testing::runTask(std::move(task)), row.expected);
        EXPECT_FALSE(controller.bridge().modalActive());
    }
    // Four rows, and in each the flag goes up once and down once: 4 × 2 = 8.
    EXPECT_EQ(flag.count(), 8);
    EXPECT_EQ(window.findChild<QWidget*>(QStringLiteral("nuvra_dialog_backdrop")), nullptr);
}

}  // namespace
}  // namespace nuvra::documents
