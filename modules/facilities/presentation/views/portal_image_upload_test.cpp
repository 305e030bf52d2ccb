/*
 * Checks the two steps that need neither dialog nor network: recognising an image by its bytes,
 * and turning a picked file into a ready, empty or refused pick. Both tests run through tables
 * whose row names appear when an expectation on the outcome fails.
 */
#include "modules/facilities/presentation/views/portal_image_upload.h"

#include <gtest/gtest.h>

namespace nuvra::facilities {
namespace {

const QByteArray kPng = QByteArray::fromHex("89504E470D0A1A0A0000000D49484452");
const QByteArray kJpeg = QByteArray::fromHex("FFD8FFE000104A464946");
// The length is given because the text holds zero bytes: without it QByteArray would stop at the
// first one and keep 5 bytes instead of 16.
const QByteArray kWebp = QByteArray("RIFF\x10\x00\x00\x00WEBPVP8 ", 16);

TEST(PortalImageUpload, TheTypeComesFromTheFirstBytes) {
    struct Case {
        const char* name;
        QByteArray bytes;
        std::optional<QString> mime;
    };
    // The last three rows guard against loose matching: a RIFF container of another format, markup
    // without a signature, and only four of the eight PNG signature bytes.
    const Case cases[] = {{"png", kPng, QStringLiteral("image/png")},
                          {"jpeg", kJpeg, QStringLiteral("image/jpeg")},
                          {"webp", kWebp, QStringLiteral("image/webp")},
                          {"riff that is no webp", QByteArray("RIFF\x10\x00\x00\x00WAVEfmt ", 16), std::nullopt},
                          {"text", QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"), std::nullopt},
                          {"short png start", QByteArray::fromHex("89504E47"), std::nullopt}};
    for (const Case& c : cases) EXPECT_EQ(portalImageMimeType(c.bytes), c.mime) << c.name;
}

TEST(PortalImageUpload, PickedFilesAreCheckedBeforeTheyAreSent) {
    using Outcome = PortalImagePick::Outcome;
    struct Case {
        const char* name;
        PickedFile file;
        Outcome outcome;
        const char* mime;
        const char* reason;
    };
    // The fourth value of a file states its size apart from its bytes, so the limit is tested on
    // both sides without building 5 MiB of data.
    const Case cases[] = {
        // A PNG signature under a .jpg name is sent as what it is.
        {"named jpg, really png", {QStringLiteral("photo.jpg"), {}, kPng}, Outcome::ready, "image/png", ""},
        {"webp", {QStringLiteral("a.webp"), {}, kWebp}, Outcome::ready, "image/webp", ""},
        {"empty", {QStringLiteral("a.png"), {}, {}}, Outcome::empty, "", ""},
        {"too large, bytes not read",
         {QStringLiteral("big.png"), {}, {}, kPortalImageMaxBytes + 1},
         Outcome::refused,
         "",
         "حجم الصورة أكبر من 5 ميغابايت"},
        {"exactly the limit", {QStringLiteral("edge.png"), {}, kPng, kPortalImageMaxBytes}, Outcome::ready, "image/png", ""},
        {"wrong signature",
         {QStringLiteral("x.png"), {}, QByteArray("GIF89a....")},
         Outcome::refused,
         "",
         "الملف ليس صورة PNG أو JPEG أو WebP"},
    };
    for (const Case& c : cases) {
        const PortalImagePick pick = preparePortalImage(c.file);
        EXPECT_EQ(pick.outcome, c.outcome) << c.name;
        EXPECT_EQ(pick.reason, QString::fromUtf8(c.reason)) << c.name;
        // Only a ready pick has an image to compare.
        if (c.outcome != Outcome::ready) continue;
        EXPECT_EQ(pick.image.mimeType, QString::fromUtf8(c.mime)) << c.name;
        EXPECT_EQ(pick.image.fileName, c.file.name);
        // Decoding the text again shows that the encoded form carries exactly the picked bytes.
        EXPECT_EQ(QByteArray::fromBase64(pick.image.base64.toLatin1()), c.file.bytes);
    }
}

}  // namespace
}  // namespace nuvra::facilities
