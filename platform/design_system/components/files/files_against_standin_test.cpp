// The image card and the attachment download against the stand-in back end
// started as its own process.

#include "platform/design_system/components/files/files_test_fixture.h"
#include "platform/design_system/components/files/nuvra_attachment_list_viewer.h"
#include "platform/design_system/components/files/nuvra_image_upload_card.h"

#include "core/config/nuvra_app_config.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/network/client_test_support.h"
#include "platform/network/session_source.h"
#include "testing/build_file.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QRandomGenerator>

namespace nuvra::design {
namespace {

using namespace std::chrono_literals;
using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

const QString& kDemoTenant = nuvra::testing::demo_ids::tenant;
const QString& kDemoOrganization = nuvra::testing::demo_ids::organization;
const QString& kDemoReport = nuvra::testing::demo_ids::taskReportFile;
const QString& kForeignFile = nuvra::testing::demo_ids::foreignFile;

QString standInProgram() { return nuvra::testing::buildFile(NUVRA_SANDBOX_SERVER); }

QByteArray logoPng() { return solidPng({48, 48}, QColor(20, 140, 90)); }

// Each test gets a new fixture and so its own server process, database file and password. The API
// origin variable, the current session and the shared image loader are global to the process, so
// tests using this fixture cannot run side by side in one process.
class FilesAgainstStandIn : public testsupport::FilesFixture {
protected:
    // The order matters: the server must be running before its origin can be read, and signing in
    // needs the password it was started with. A failed assertion leaves SetUp() early, and the
    // test body is then not run.
    void SetUp() override {
        FilesFixture::SetUp();
        ASSERT_TRUE(QFileInfo::exists(standInProgram())) << standInProgram().toStdString();
        // The random number is written in base 16, so 255 would appear as ff.
        password = QStringLiteral("Files-%1-A1").arg(QRandomGenerator::global()->generate(), 0, 16);
        const QString failure = sandbox.start(root.filePath(QStringLiteral("sandbox.sqlite")), password);
        ASSERT_TRUE(failure.isEmpty()) << failure.toStdString();
        origin = sandbox.origin();
        previousOrigin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, origin.toUtf8());
        session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        session->token = sandbox.signIn(nuvra::testing::demo_ids::emails::administrator, password);
        ASSERT_FALSE(session->token.isEmpty());
        session->organization = kDemoOrganization;
        session->tenant = kDemoTenant;
        SessionSource::setCurrent(session);
        // The loader's callback holds a copy of the token and not the session, so a later change
        // to session->token does not reach image requests.
        const QString token = session->token;
        ImageLoader::setShared(std::make_shared<NetworkImageLoader>(QUrl(origin), [token] { return token; }));
    }

    // Takes the loader and the session away before the server stops, so that neither global still
    // refers to it when the next test begins.
    void TearDown() override {
        ImageLoader::setShared(nullptr);
        SessionSource::setCurrent(nullptr);
        qputenv(kApiOriginVariable, previousOrigin);
        sandbox.stop();
        FilesFixture::TearDown();
    }

    nuvra::testing::StandInProcess sandbox{standInProgram()};
    QString origin;
    QString password;
    QByteArray previousOrigin;
    std::shared_ptr<nuvra::testing::FakeSession> session;
};

// Follows one image through picking, uploading and display by address. The second card starts
// without picked data, so a loaded thumbnail proves that the server stored the bytes and serves
// them again.
TEST_P(FilesAgainstStandIn, APickedBrandingImageIsUploadedAndShownFromItsAddress) {
    std::optional<NuvraPickedImageData> picked;
    NuvraImageUploadCardParams params;
    params.title = QStringLiteral("Official Enterprise Logo");
    params.allowedExtensions = {"png", "svg", "jpg", "jpeg", "webp"};
    // The picked logo is 48x48, so the test also shows that this recommendation does not block a
    // smaller image.
    params.recommendedSize = QStringLiteral("512x512 PNG / SVG");
    params.onImagePicked = [&](const NuvraPickedImageData& data) { picked = data; };
    params.onRemove = [] {};
    auto* card = place(new NuvraImageUploadCard(params));
    // Queued before pickImage(), because the fake dialog takes its answer from this list while the
    // task runs.
    dialogs->openAnswers.push_back({{"brand-logo.png", "/tmp/brand-logo.png", logoPng()}});
    runTask(card->pickImage());
    ASSERT_TRUE(picked.has_value());

    const std::optional<QString> address = runTask(NuvraImageUploadCard::uploadBrandingAsset(*picked));
    ASSERT_TRUE(address.has_value());
    EXPECT_TRUE(address->startsWith("/api/v1/files/branding/")) << address->toStdString();

    // A later visit shows the stored image from the returned address.
    params.imageUrl = address;
    auto* stored = place(new NuvraImageUploadCard(params));
    // Waits for either final state, so a broken address fails at once in the check below instead
    // of using up the ten seconds.
    ASSERT_TRUE(waitUntil(
        [&] {
            return stored->thumbnail()->content() == ImageThumbnail::Content::loaded ||
                   stored->thumbnail()->content() == ImageThumbnail::Content::brokenAddress;
        },
        10s));
    EXPECT_EQ(stored->thumbnail()->content(), ImageThumbnail::Content::loaded);
    EXPECT_TRUE(stored->hasImage());
    shot(stored, QStringLiteral("image_upload_card_stored"));
}

TEST_P(FilesAgainstStandIn, AnAttachmentIsSavedAndAForeignOneEndsInTheErrorToast) {
    QWidget* context = place(new QLabel(QStringLiteral("task files")));
    const QString path = root.filePath(QStringLiteral("saved-report.pdf"));
    // One answer is queued for two downloads. The second must fail before a save dialog opens,
    // which the count of one save request at the end confirms.
    dialogs->saveAnswers.push_back(path);
    // The entry has no inline content and no address, so the plan builds a fetch path from the
    // uuid. That requires an id with a hyphen that does not begin with "att-"; otherwise no
    // request would be made.
    runTask(NuvraAttachmentListViewer::downloadAttachment(context,
                                                          {{"name", "lab-report.pdf"}, {"uuid", kDemoReport.toStdString()}}));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // "%PDF-" is the signature that opens a PDF file, so an error page saved in its place would be
    // noticed.
    EXPECT_TRUE(saved.readAll().startsWith("%PDF-"));

    runTask(
        NuvraAttachmentListViewer::downloadAttachment(context, {{"name", "foreign.pdf"}, {"uuid", kForeignFile.toStdString()}}));
    // Compares just the fixed start of the toast; the rest carries the error's own text.
    EXPECT_TRUE(toastText().startsWith("تعذر تنزيل الملف: ")) << toastText().toStdString();
    EXPECT_EQ(dialogs->saveRequests.size(), 1u);
}

// Runs both tests once per layout direction, which makes four runs, each with its own server
// start.
INSTANTIATE_TEST_SUITE_P(Directions, FilesAgainstStandIn, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         testsupport::directionLabel);

}  // namespace
}  // namespace nuvra::design
