// The laboratory administrator gives a catalog test its Word report template,
// through the compiled application against the stand-in process: a test
// chosen, a loop placeholder copied, a template with placeholders the test
// does not offer refused, a valid one published as the next version and then
// downloaded.

#include "apps/e2e/laboratory_road_fixture.h"
#include "modules/laboratory/presentation/report_builder/placeholder_card_delegate.h"
#include "modules/laboratory/presentation/report_builder/placeholder_list_model.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QFile>
#include <QListView>

namespace {

using namespace nuvra::e2e;
using nuvra::lab::report_builder::PlaceholderCardDelegate;
using nuvra::lab::report_builder::PlaceholderListModel;

class ReportBuilderRoad : public LaboratoryRoad {
protected:
    QString visibleLabel(const char* name) {
        auto* label = waitFor<QLabel>(name, 10s);
        return label ? label->text() : QString();
    }

    // Picks the file and presses the upload button; `withNote`: waits for the validation note.
    void uploadTemplate(const QString& path, bool withNote) {
        attachThroughPicker(waitFor("reportBuilderPicker"), path);
        if (HasFatalFailure()) return;
        QAbstractButton* upload = nullptr;
        ASSERT_TRUE(waitUntil(
            [&] {
                upload = waitFor<QAbstractButton>("reportBuilderUpload", 100ms);
                return upload && upload->isEnabled();
            },
            10s))
            << "the picked file enables the upload";
        upload->click();
        if (withNote) {
            ASSERT_NE(waitFor("reportBuilderValidation", 15s), nullptr);
        }
    }
};

// Run in a process of its own (see CMakeLists.txt).
TEST_F(ReportBuilderRoad, TheAdministratorCopiesAPlaceholderUploadsTemplatesAndDownloadsOne) {
    openLaboratoryInEnglishAs(QStringLiteral("lab.admin@demo.nuvra.local"), QStringLiteral("lab.dynamic_report_builder"));
    if (HasFatalFailure()) return;

    // The cube test, found by its code.
    takeFirstSuggestion("reportBuilderTestPicker", QStringLiteral("CONC-CUBE-COMP"), "the cube test is suggested", 1);
    if (HasFatalFailure()) return;
    ASSERT_EQ(visibleLabel("reportBuilderTemplateVersion"), "v1");
    screenshot("report_builder_01_template");

    // The loop placeholder, copied from its card.
    auto* list = waitFor<QListView>("placeholdersList");
    ASSERT_NE(list, nullptr);
    QModelIndex loop;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        const QModelIndex index = list->model()->index(row, 0);
        if (index.data(PlaceholderListModel::ClosingTokenRole).isValid()) loop = index;
    }
    ASSERT_TRUE(loop.isValid());
    list->scrollTo(loop);
    const QRect button = PlaceholderCardDelegate::copyButtonRect(list->visualRect(loop), list->layoutDirection());
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, button.center());
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "{{#samples}}\n{{/samples}}");

    // A template with placeholders the test does not offer stays unpublished.
    auto* replace = waitFor<QAbstractButton>("reportBuilderToggleReplace");
    ASSERT_NE(replace, nullptr);
    replace->click();
    uploadTemplate(data.filePath(QStringLiteral("demo-template-invalid.docx")), true);
    if (HasFatalFailure()) return;
    EXPECT_TRUE(visibleLabel("reportBuilderInvalid").contains("{{customer.phone}}"));
    screenshot("report_builder_02_invalid");

    // The valid one, after removing the first from the list, is published as v2; replacing, the
    // upload section closes at once.
    QWidget* attachments = waitFor("reportBuilderPicker");
    ASSERT_NE(attachments, nullptr);
    auto* remove = attachments->findChild<QAbstractButton*>(QStringLiteral("attachment_picker_remove"));
    ASSERT_NE(remove, nullptr) << "the picked file can be removed";
    remove->click();
    uploadTemplate(data.filePath(QStringLiteral("demo-template-valid.docx")), false);
    if (HasFatalFailure()) return;
    ASSERT_TRUE(waitUntil([&] { return visibleLabel("reportBuilderTemplateVersion") == QLatin1String("v2"); }, 15s));
    screenshot("report_builder_03_published");

    // And downloaded through the save dialog, under the published file's name.
    const QString target = output.filePath(QStringLiteral("demo-template-valid.docx"));
    auto* download = waitFor<QAbstractButton>("reportBuilderDownload");
    ASSERT_NE(download, nullptr);
    download->click();
    answerFileDialog(target);
    const bool written = waitUntil([&] { return QFile(target).size() > 0; }, 15s);
    if (!written) screenshot("report_builder_download_unwritten");
    ASSERT_TRUE(written) << QDir(output.path()).entryList(QDir::Files).join(",").toStdString();
    QFile saved(target);
    QFile original(data.filePath(QStringLiteral("demo-template-valid.docx")));
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), original.readAll());
}

}  // namespace
