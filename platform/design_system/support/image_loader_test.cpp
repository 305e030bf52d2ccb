/*
 * Checks the decoders directly and the network loader against two local test servers, one playing
 * the API origin and one a foreign origin. Both serve the same picture, so a difference between
 * their recorded requests comes from the origin alone. The decoder tests need no server. The
 * shared-loader test also changes process-wide state (an environment variable, the session and the
 * loader) and puts it back before its request checks.
 */
#include "platform/design_system/support/image_loader.h"

#include "core/config/nuvra_app_config.h"
#include "platform/design_system/support/solid_png.h"
#include "platform/network/client_test_support.h"
#include "testing/backend/test_backend.h"
#include "testing/run_task.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

QByteArray pngBytes() { return solidPng(QSize(4, 3), Qt::red); }

TEST(DecodeBase64Image, FromAfterTheLastComma) {
    const QString plain = QString::fromLatin1(pngBytes().toBase64());
    EXPECT_EQ(decodeBase64Image(plain)->size(), QSize(4, 3));
    EXPECT_EQ(decodeBase64Image("data:image/png;base64," + plain)->size(), QSize(4, 3));
    // "@" is outside the base64 alphabet, so decoding stops there instead of skipping it.
    EXPECT_FALSE(decodeBase64Image("data:image/png;base64,@@not base64@@"));
    EXPECT_FALSE(decodeBase64Image("   "));
    // Valid base64, but the bytes it holds are no image, so the refusal comes from
    // decodeImageBytes.
    EXPECT_FALSE(decodeBase64Image(QString::fromLatin1(QByteArray("plain text").toBase64())));
}

TEST(DecodeDataImageUri, OnlyImageDataUris) {
    const QString payload = QString::fromLatin1(pngBytes().toBase64());
    EXPECT_TRUE(decodeDataImageUri("data:image/png;base64," + payload));
    // The payload is the same good PNG as above; only the media type causes the refusal.
    EXPECT_FALSE(decodeDataImageUri("data:text/html;base64," + payload));
    EXPECT_FALSE(decodeDataImageUri("https://example.com/a.png"));
}

class NetworkImageLoaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        api.start();
        other.start();
        api.on("GET", "/avatar.png").replyRaw(200, pngBytes(), "image/png");
        other.on("GET", "/avatar.png").replyRaw(200, pngBytes(), "image/png");
        api.on("GET", "/missing.png").replyEmpty(404);
    }
    testing::TestBackend api;
    testing::TestBackend other;
};

TEST_F(NetworkImageLoaderTest, CredentialsOnlyToTheApiOrigin) {
    NetworkImageLoader loader(api.baseUrl(), [] { return QStringLiteral("secret-token"); });
    EXPECT_TRUE(testing::runTask(loader.load(api.url("/avatar.png"))));
    EXPECT_TRUE(testing::runTask(loader.load(other.url("/avatar.png"))));
    // An assertion rather than an expectation, because the lines below index the first request.
    ASSERT_EQ(api.requests().size(), 1u);
    ASSERT_EQ(other.requests().size(), 1u);
    EXPECT_EQ(api.requests()[0].header("authorization"), QByteArray("Bearer secret-token"));
    EXPECT_FALSE(other.requests()[0].hasHeader("authorization"));
}

// Branding and other pictures of the API origin are its members' only.
TEST_F(NetworkImageLoaderTest, TheSharedLoaderSendsTheSessionsTokenToTheApiOrigin) {
    // qgetenv gives an empty array both for an unset and for an empty variable, so the restoring
    // code below unsets it in either case.
    const QByteArray previous = qgetenv(kApiOriginVariable);
    qputenv(kApiOriginVariable, api.baseUrl().toString().toUtf8());
    // Drops any loader built earlier, which would still hold the previous API address; the next
    // shared() call builds one with the address set above.
    ImageLoader::setShared(nullptr);
    SessionSource::setCurrent(std::make_shared<testing::FixedSession>(QStringLiteral("session-token")));
    EXPECT_TRUE(testing::runTask(ImageLoader::shared().load(api.url("/avatar.png"))));
    EXPECT_TRUE(testing::runTask(ImageLoader::shared().load(other.url("/avatar.png"))));
    SessionSource::setCurrent(nullptr);
    // The loader just used points at this test's server, which goes away with the fixture, so
    // later tests must not find it.
    ImageLoader::setShared(nullptr);
    if (previous.isEmpty())
        qunsetenv(kApiOriginVariable);
    else
        qputenv(kApiOriginVariable, previous);
    // A failing ASSERT leaves the function at once, so it comes after the session, loader and
    // variable have been put back.
    ASSERT_EQ(api.requests().size(), 1u);
    EXPECT_EQ(api.requests()[0].header("authorization"), QByteArray("Bearer session-token"));
    EXPECT_FALSE(other.requests()[0].hasHeader("authorization"));
}

TEST_F(NetworkImageLoaderTest, FailuresAndRefusedSchemesGiveNoImage) {
    NetworkImageLoader loader(api.baseUrl());
    EXPECT_FALSE(testing::runTask(loader.load(api.url("/missing.png"))));
    EXPECT_FALSE(testing::runTask(loader.load(QUrl("file:///etc/passwd"))));
    EXPECT_FALSE(testing::runTask(loader.load(QUrl("ftp://example.com/a.png"))));
    const QString data = "data:image/png;base64," + QString::fromLatin1(pngBytes().toBase64());
    EXPECT_TRUE(testing::runTask(loader.load(QUrl(data))));
    // Only the missing picture reached the server; the data URI was decoded without a request to
    // it.
    EXPECT_EQ(api.requests().size(), 1u);
}

TEST_F(NetworkImageLoaderTest, SizeLimitAppliesToDownloadsAndDataUris) {
    // The zero bytes follow a complete PNG: they raise the byte count past 4000 while the picture
    // still decodes as 4x3.
    const QByteArray big = pngBytes() + QByteArray(4000, '\0');
    api.on("GET", "/big.png").replyRaw(200, big, "image/png");
    NetworkImageLoader loader(api.baseUrl());
    EXPECT_TRUE(testing::runTask(loader.loadWithin(api.url("/big.png"), big.size())));
    // Exactly big.size() bytes are accepted above; a limit one byte lower refuses the same
    // download.
    EXPECT_FALSE(testing::runTask(loader.loadWithin(api.url("/big.png"), big.size() - 1)));
    const QString data = "data:image/png;base64," + QString::fromLatin1(big.toBase64());
    EXPECT_TRUE(testing::runTask(loader.loadWithin(QUrl(data), big.size())));
    // Over 4000 bytes make more than 5300 base64 characters, beyond the 333 * 4 + 1024 = 2356 that
    // a limit of 1000 lets through.
    EXPECT_FALSE(testing::runTask(loader.loadWithin(QUrl(data), 1000)));
}

TEST(DecodeImageBytes, SvgIsDrawnAndBrokenSvgGivesNothing) {
    const QByteArray svg =
        "<?xml version=\"1.0\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"8\">"
        "<rect width=\"16\" height=\"8\" fill=\"#00ff00\"/></svg>";
    const std::optional<QImage> image = decodeImageBytes(svg);
    ASSERT_TRUE(image);
    // 16x8 is scaled by 16 so that its longer side is 256; the pixel checked next is the centre of
    // the result.
    EXPECT_EQ(image->size(), QSize(256, 128));
    EXPECT_EQ(image->pixelColor(128, 64), QColor(0, 255, 0));
    const QString data = "data:image/svg+xml;base64," + QString::fromLatin1(svg.toBase64());
    EXPECT_TRUE(decodeDataImageUri(data));
    // The opening tag sends this to the SVG renderer, which rejects the unfinished document; the
    // next text has no such tag and fails in QImage.
    EXPECT_FALSE(decodeImageBytes("<svg xmlns=\"http://www.w3.org/2000/svg\"><rect"));
    EXPECT_FALSE(decodeImageBytes("not an image"));
}

}  // namespace
}  // namespace nuvra::design
