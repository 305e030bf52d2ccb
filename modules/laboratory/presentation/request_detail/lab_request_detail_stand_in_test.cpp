#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen.h"

#include "modules/laboratory/presentation/request_detail/lab_request_detail_screen_loader.h"
#include "modules/laboratory/presentation/request_detail/request_detail_header.h"
#include "modules/laboratory/presentation/request_document/lab_request_document_html.h"
#include "modules/laboratory/presentation/request_document/request_document_printer.h"
#include "modules/laboratory/presentation/shell/frame/lab_stand_in_shell_test.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/localization/localization_extension.h"

#include <QTest>

#include <gtest/gtest.h>

namespace nuvra::lab {
namespace {

using nuvra::testing::waitUntil;

const QString kPending = QStringLiteral("6f1c2a10-0000-4000-8000-00000000a002");

// Keeps what it was asked to print.
class RecordingDocumentPrinter final : public RequestDocumentPrinter {
public:
    QCoro::Task<bool> print(QWidget*, RequestDocument document) override {
        documents.push_back(std::move(document));
        co_return true;
    }
    std::vector<RequestDocument> documents;
};

class LabRequestDetailStandInTest : public LabStandInShellTest {
protected:
    void TearDown() override {
        RequestDocumentPrinter::setCurrent(nullptr);
        LabStandInShellTest::TearDown();
    }

    LabRequestDetailScreen* openByKey(const QString& key) {
        LaboratoryShell& frame = openShell();
        frame.state().navigateTo(QStringLiteral("lab.requests.detail"), QVariantMap{{QStringLiteral("requestUuid"), key}});
        QCoreApplication::processEvents();
        LabRequestDetailScreenLoader* loader = nullptr;
        EXPECT_TRUE(waitUntil(
            [&] {
                loader = shell->currentPage() ? shell->currentPage()->findChild<LabRequestDetailScreenLoader*>() : nullptr;
                if (!loader) loader = qobject_cast<LabRequestDetailScreenLoader*>(shell->currentPage());
                return loader && !loader->isLoading();
            },
            std::chrono::seconds(10)));
        return loader ? loader->detail() : nullptr;
    }
};

TEST_F(LabRequestDetailStandInTest, ARequestNumberOpensTheDetailWhichPrintsItsDocument) {
    auto printer = std::make_shared<RecordingDocumentPrinter>();
    RequestDocumentPrinter::setCurrent(printer);
    LabRequestDetailScreen* screen = openByKey(QStringLiteral("  lab-2026-0002 "));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->controller().request().id, kPending);
    RequestDetailHeader* header = screen->header();
    EXPECT_TRUE(header->acceptButton()->isVisibleTo(header));
    save(QStringLiteral("request_detail_en"));

    header->printButton()->click();
    ASSERT_TRUE(waitUntil([&] { return !printer->documents.empty(); }, std::chrono::seconds(10)));
    const RequestDocument& document = printer->documents.front();
    EXPECT_EQ(document.title, labDocumentTitle(screen->controller().request()));
    EXPECT_TRUE(document.html.contains(QStringLiteral("LAB-2026-0002")));
    EXPECT_FALSE(document.qr.isNull());
    EXPECT_FALSE(document.logo.isNull());
}

TEST_F(LabRequestDetailStandInTest, PrintDataThatCannotBeReadEndsInAToastAndPrintsNothing) {
    auto printer = std::make_shared<RecordingDocumentPrinter>();
    RequestDocumentPrinter::setCurrent(printer);
    LabRequestDetailScreen* screen = openByKey(kPending);
    ASSERT_NE(screen, nullptr);
    LaboratoryRequestDTO unknown = screen->controller().request();
    unknown.id = QStringLiteral("6f1c2a10-0000-4000-8000-000000073099");
    screen->setRequest(unknown);
    design::NuvraToastHost toasts(shell.get());
    screen->header()->printButton()->click();
    ASSERT_TRUE(waitUntil([&] { return toasts.current() != nullptr; }, std::chrono::seconds(10)));
    EXPECT_EQ(toasts.current()->type(), design::NuvraSnackBarType::error);
    EXPECT_FALSE(toasts.current()->message().isEmpty());
    QTest::qWait(100);
    EXPECT_TRUE(printer->documents.empty());
}

TEST_F(LabRequestDetailStandInTest, InArabicTheDetailReadsRightToLeft) {
    useLanguage(QStringLiteral("ar"));
    LabRequestDetailScreen* screen = openByKey(kPending);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->layoutDirection(), Qt::RightToLeft);
    EXPECT_FALSE(screen->header()->isCompact());
    save(QStringLiteral("request_detail_ar"));
}

TEST_F(LabRequestDetailStandInTest, AnUnknownKeyShowsNotFoundWithRetry) {
    LaboratoryShell& frame = openShell();
    frame.state().navigateTo(QStringLiteral("lab.requests.detail"),
                             QVariantMap{{QStringLiteral("requestUuid"), QStringLiteral("LAB-2099-0001")}});
    LabRequestDetailScreenLoader* loader = nullptr;
    ASSERT_TRUE(waitUntil(
        [&] {
            loader = qobject_cast<LabRequestDetailScreenLoader*>(shell->currentPage());
            if (!loader && shell->currentPage()) loader = shell->currentPage()->findChild<LabRequestDetailScreenLoader*>();
            return loader && !loader->isLoading();
        },
        std::chrono::seconds(10)));
    EXPECT_EQ(loader->errorText(), nuvra::tr("msg_request_not_found", {}, "laboratory"));
    auto* empty = loader->findChild<design::NuvraEmptyState*>(QStringLiteral("lab.request_detail.load_error"));
    ASSERT_NE(empty, nullptr);
    ASSERT_NE(empty->actionButton(), nullptr);
    empty->actionButton()->click();
    EXPECT_TRUE(loader->isLoading());
    ASSERT_TRUE(waitUntil([&] { return !loader->isLoading(); }, std::chrono::seconds(10)));
    EXPECT_EQ(loader->detail(), nullptr);
}

}  // namespace
}  // namespace nuvra::lab
