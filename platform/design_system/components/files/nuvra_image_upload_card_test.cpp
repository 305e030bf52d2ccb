#include "platform/design_system/components/files/nuvra_image_upload_card.h"

#include "core/config/nuvra_app_config.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/files/files_test_fixture.h"
#include "platform/design_system/support/image_loader.h"
#include "platform/network/client_test_support.h"
#include "platform/network/session_source.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"
#include "testing/screenshots.h"

#include <QLabel>

namespace nuvra::design {
namespace {

using nuvra::testing::runTask;
using nuvra::testing::waitUntil;

QByteArray squarePng() { return solidPng({64, 64}, QColor(200, 60, 40)); }

// Answers every address with a green square, except those it is told to fail.
class RecordingLoader final : public ImageLoader {
public:
    QList<QUrl> urls;
    bool fail = false;
    QCoro::Task<std::optional<QImage>> load(QUrl url) override {
        urls << url;
        if (fail) co_return std::nullopt;
        QImage image(8, 8, QImage::Format_ARGB32);
        image.fill(Qt::green);
        co_return image;
    }
};

class ImageUploadCardTest : public testsupport::FilesFixture {
protected:
    void SetUp() override {
        FilesFixture::SetUp();
        loader = std::make_shared<RecordingLoader>();
        ImageLoader::setShared(loader);
        previousOrigin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, "https://api.test");
    }
    void TearDown() override {
        ImageLoader::setShared(nullptr);
        qputenv(kApiOriginVariable, previousOrigin);
        FilesFixture::TearDown();
    }
    NuvraImageUploadCard* makeCard(std::optional<QString> imageUrl = std::nullopt, bool uploading = false) {
        NuvraImageUploadCardParams params;
        params.title = QStringLiteral("Official Enterprise Logo");
        params.imageUrl = std::move(imageUrl);
        params.allowedExtensions = {"png", "svg", "jpg", "jpeg", "webp", "ico"};
        params.recommendedSize = QStringLiteral("512x512 PNG / SVG");
        params.onImagePicked = [this](const NuvraPickedImageData& data) { picks.push_back(data); };
        params.onRemove = [this] { ++removes; };
        params.isUploading = uploading;
        auto* card = place(new NuvraImageUploadCard(params));
        card->resize(640, card->sizeHint().height());
        return card;
    }
    QString text(const char* arabic, const char* english) const {
        return rtl() ? QString::fromUtf8(arabic) : QString::fromUtf8(english);
    }

    std::shared_ptr<RecordingLoader> loader;
    QByteArray previousOrigin;
    std::vector<NuvraPickedImageData> picks;
    int removes = 0;
};

TEST_P(ImageUploadCardTest, PlaceholderAndExampleAddressesCountAsNoImage) {
    struct Case {
        const char* name;
        std::optional<QString> url;
        bool hasImage;
    };
    const std::vector<Case> cases{
        {"nothing", std::nullopt, false},
        {"placeholder", QStringLiteral("/media/placeholder.png"), false},
        {"example domain", QStringLiteral("https://example.com/logo.png"), false},
        {"stored logo", QStringLiteral("/media/logo.png"), true},
    };
    for (const Case& c : cases) {
        NuvraImageUploadCard* card = makeCard(c.url);
        EXPECT_EQ(card->hasImage(), c.hasImage) << c.name;
        EXPECT_EQ(card->removeButton()->isVisibleTo(card), c.hasImage) << c.name;
        EXPECT_EQ(card->mainButton()->params().label, c.hasImage ? text("تغيير", "Change") : text("رفع صورة", "Upload"))
            << c.name;
        EXPECT_EQ(card->findChild<QLabel*>(QStringLiteral("image_card_caption"))->text(),
                  text("الأبعاد الموصى بها: ", "Recommended: ") + "512x512 PNG / SVG");
        delete card;
    }
    // The stored logo loaded through the origin.
    ASSERT_FALSE(loader->urls.isEmpty());
    EXPECT_EQ(loader->urls.last().toString(), "https://api.test/media/logo.png");
}

TEST_P(ImageUploadCardTest, PickingHandsTheImageOverAndShowsIt) {
    NuvraImageUploadCard* card = makeCard();
    shot(card, QStringLiteral("image_upload_card_empty"));
    EXPECT_EQ(card->thumbnail()->content(), ImageThumbnail::Content::empty);

    dialogs->openAnswers.push_back({{"Favicon.ICO", "/tmp/Favicon.ICO", squarePng()}});
    runTask(card->pickImage());
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].fileName, "Favicon.ICO");
    EXPECT_EQ(picks[0].mimeType, "image/x-icon");
    EXPECT_EQ(picks[0].base64, QString::fromLatin1(squarePng().toBase64()));
    EXPECT_FALSE(dialogs->openRequests[0].multiple);
    EXPECT_EQ(dialogs->openRequests[0].extensions, card->params().allowedExtensions);
    EXPECT_EQ(card->pickedFileName(), QString("Favicon.ICO"));
    EXPECT_EQ(card->thumbnail()->content(), ImageThumbnail::Content::picked);
    EXPECT_TRUE(card->hasImage());
    EXPECT_EQ(card->mainButton()->params().label, text("تغيير", "Change"));
    shot(card, QStringLiteral("image_upload_card_picked"));

    // The owner uploads: the button loads, the remove button is disabled and a press picks nothing.
    NuvraImageUploadCardParams params = card->params();
    params.isUploading = true;
    card->setParams(params);
    EXPECT_TRUE(card->mainButton()->params().isLoading);
    EXPECT_FALSE(card->removeButton()->isEnabled());
    EXPECT_TRUE(card->thumbnail()->uploading());
    runTask(card->pickImage());
    EXPECT_EQ(dialogs->openRequests.size(), 1u);
    shot(card, QStringLiteral("image_upload_card_uploading"));

    params.isUploading = false;
    card->setParams(params);
    card->removeButton()->click();
    EXPECT_EQ(removes, 1);
    EXPECT_FALSE(card->pickedFileName().has_value());
    EXPECT_FALSE(card->hasImage());
}

TEST_P(ImageUploadCardTest, CancelledEmptyAndUndrawablePicks) {
    NuvraImageUploadCard* card = makeCard();
    runTask(card->pickImage());  // cancelled
    dialogs->openAnswers.push_back({{"empty.png", "/tmp/empty.png", QByteArray()}});
    runTask(card->pickImage());
    EXPECT_TRUE(picks.empty());
    EXPECT_EQ(toastText(), QString());

    dialogs->openAnswers.push_back({{"logo", "/tmp/logo", "not an image"}});
    runTask(card->pickImage());
    ASSERT_EQ(picks.size(), 1u);
    EXPECT_EQ(picks[0].mimeType, "image/png");
    EXPECT_EQ(card->thumbnail()->content(), ImageThumbnail::Content::brokenPicked);

    installDialogs(nullptr);
    runTask(card->pickImage());
    EXPECT_TRUE(toastText().startsWith(text("تعذر اختيار الصورة: ", "Failed to pick image: "))) << toastText().toStdString();
}

TEST_P(ImageUploadCardTest, CompactBelowTheWidthLimit) {
    NuvraImageUploadCard* card = makeCard(QStringLiteral("/media/logo.png"));
    card->resize(400, 200);
    EXPECT_TRUE(card->isCompact());
    card->resize(700, 120);
    EXPECT_FALSE(card->isCompact());
}

TEST_P(ImageUploadCardTest, PreviewsFallBackToThePlaceholder) {
    loader->fail = true;
    auto* broken =
        NuvraImageUploadCard::buildImagePreview(new QLabel(QStringLiteral("none")), QStringLiteral("data:image/png;base64,@@@"));
    place(broken);
    ASSERT_TRUE(waitUntil([&] { return !loader->urls.isEmpty(); }));
    EXPECT_EQ(loader->urls.last().toString(), "data:image/png;base64,@@@");
    EXPECT_FALSE(broken->showsImage());
    EXPECT_TRUE(broken->placeholder()->isVisibleTo(broken));

    auto* fromBytes = place(NuvraImageUploadCard::buildImagePreview(new QLabel, std::nullopt, {squarePng(), ImageFit::contain}));
    EXPECT_TRUE(fromBytes->showsImage());
    EXPECT_FALSE(fromBytes->placeholder()->isVisibleTo(fromBytes));
    auto* placeholder = place(NuvraImageUploadCard::buildImagePreview(new QLabel, QStringLiteral("/x/placeholder.svg")));
    EXPECT_FALSE(placeholder->showsImage());
    EXPECT_EQ(loader->urls.size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Directions, ImageUploadCardTest, ::testing::Values(Qt::LeftToRight, Qt::RightToLeft),
                         testsupport::directionLabel);

class UploadBrandingAssetTest : public ::testing::Test {
protected:
    void SetUp() override {
        backend.start();
        previousOrigin = qgetenv(kApiOriginVariable);
        qputenv(kApiOriginVariable, backend.baseUrl().toString().toUtf8());
        session = std::make_shared<nuvra::testing::FakeSession>(SystemClock::instance());
        session->token = QStringLiteral("token-9");
        session->organization = QStringLiteral("org-1");
        SessionSource::setCurrent(session);
    }
    void TearDown() override {
        SessionSource::setCurrent(nullptr);
        qputenv(kApiOriginVariable, previousOrigin);
        backend.stop();
    }
    nuvra::testing::TestBackend backend;
    QByteArray previousOrigin;
    std::shared_ptr<nuvra::testing::FakeSession> session;
};

TEST_F(UploadBrandingAssetTest, AnySuccessWithAnAddressAnswersItAndEverythingElseNone) {
    const QString path = QStringLiteral("/api/v1/files/attachments/");
    struct Case {
        const char* name;
        int status;
        Json body;
        std::optional<QString> expected;
    };
    const std::vector<Case> cases{
        {"created",
         201,
         {{"uuid", "u1"}, {"download_url", "/api/v1/files/attachments/u1/download/"}},
         QStringLiteral("/api/v1/files/attachments/u1/download/")},
        {"ok with the address in data", 200, {{"data", {{"download_url", "/d/2/"}}}}, QStringLiteral("/d/2/")},
        {"created without an address", 201, {{"uuid", "u3"}}, std::nullopt},
        {"server error", 500, {{"detail", "boom"}}, std::nullopt},
        {"refused", 400, {{"code", "VALIDATION_ERROR"}}, std::nullopt},
    };
    for (const Case& c : cases) {
        backend.on("POST", path).reply(c.status, c.body);
        const auto answer = runTask(NuvraImageUploadCard::uploadBrandingAsset(pickedImageData("logo.png", squarePng())));
        EXPECT_EQ(answer, c.expected) << c.name;
    }
    const auto& request = backend.requests().front();
    EXPECT_EQ(request.header("authorization"), "Bearer token-9");
    EXPECT_TRUE(request.header("content-type").startsWith("multipart/form-data"));
    EXPECT_TRUE(request.body.contains("name=\"category\"\r\n\r\nbranding"));
    EXPECT_TRUE(request.body.contains("name=\"file\"; filename=\"logo.png\""));
    EXPECT_TRUE(request.body.contains(squarePng()));

    backend.stop();
    EXPECT_EQ(runTask(NuvraImageUploadCard::uploadBrandingAsset(pickedImageData("logo.png", squarePng()))), std::nullopt);
}

}  // namespace
}  // namespace nuvra::design
