/*
 * Checks the image reference functions with tables of inputs and expected results, needing no
 * window, network or files. Where a table is used, each row carries a label or file name that is
 * streamed into the failure message, since all rows run inside one test. The rows also fix the
 * order in which the rules apply, so a changed precedence shows up here first.
 */
#include "platform/design_system/components/files/image_reference.h"

#include <gtest/gtest.h>

namespace nuvra::design {
namespace {

TEST(ResolveImageReference, Table) {
    struct Case {
        const char* name;
        const char* reference;
        const char* origin;
        const char* expected;
    };
    // The rows follow the branches of the function: paths joined to the origin, blanks, data: and
    // blob: left alone, then full addresses. The last five all return their input unchanged or
    // moved depending on the two hosts; an origin that does not parse or has no host must never
    // alter the reference.
    const Case cases[] = {
        {"path", "/media/logo.png", "https://api.test", "https://api.test/media/logo.png"},
        {"path without slash", "media/logo.png", "https://api.test", "https://api.test/media/logo.png"},
        {"origin with trailing slashes", " /media/logo.png ", "https://api.test//", "https://api.test/media/logo.png"},
        {"blank", "   ", "https://api.test", ""},
        {"data uri", "data:image/png;base64,AAAA", "https://api.test", "data:image/png;base64,AAAA"},
        {"blob", "blob:https://x/1", "https://api.test", "blob:https://x/1"},
        {"localhost moved onto the origin", "http://localhost:8000/media/a.png?v=2#top", "https://api.test:8443",
         "https://api.test:8443/media/a.png?v=2#top"},
        {"emulator host moved", "http://10.0.2.2:8000/a.png", "https://api.test", "https://api.test/a.png"},
        {"the origin's own host", "http://localhost:8000/a.png", "http://localhost:9000", "http://localhost:8000/a.png"},
        {"another host", "https://cdn.test/a.png", "https://api.test", "https://cdn.test/a.png"},
        {"unparsable origin", "http://localhost:8000/a.png", "::not a url", "http://localhost:8000/a.png"},
        {"origin without host", "http://localhost:8000/a.png", "file:///x", "http://localhost:8000/a.png"},
    };
    for (const Case& c : cases) {
        // Comparing as QString makes the blank row's null result equal to the empty expected text,
        // as Qt treats the two as equal.
        EXPECT_EQ(resolveImageReference(QString::fromUtf8(c.reference), QString::fromUtf8(c.origin)),
                  QString::fromUtf8(c.expected))
            << c.name;
    }
}

TEST(PickedImageData, MediaTypeFromTheExtension) {
    struct Case {
        const char* name;
        const char* type;
    };
    // Covers upper case, a missing extension, a name that starts with its only dot, and several
    // dots. "photo.JPG" pins that the extension is used as it is, giving "image/jpg".
    const Case cases[] = {{"favicon.ICO", "image/x-icon"}, {"logo.svg", "image/svg+xml"}, {"logo", "image/png"},
                          {"photo.JPG", "image/jpg"},      {".webp", "image/webp"},       {"a.b.png", "image/png"}};
    for (const Case& c : cases) {
        const NuvraPickedImageData data = pickedImageData(QString::fromUtf8(c.name), "abc");
        EXPECT_EQ(data.mimeType, QString::fromUtf8(c.type)) << c.name;
        // Three bytes encode to exactly four characters, so "abc" gives "YWJj" without padding.
        EXPECT_EQ(data.base64, "YWJj");
        EXPECT_EQ(data.fileName, QString::fromUtf8(c.name));
    }
}

TEST(UploadedDownloadUrl, FromTheBodyOrItsData) {
    EXPECT_EQ(uploadedDownloadUrl({{"download_url", "/d/1/"}}), QString("/d/1/"));
    EXPECT_EQ(uploadedDownloadUrl({{"data", {{"download_url", "/d/2/"}}}}), QString("/d/2/"));
    // The member is present but null, which must read as no address rather than as an empty one.
    EXPECT_EQ(uploadedDownloadUrl({{"download_url", nullptr}}), std::nullopt);
    // An answer that is not an object is turned away before any member is looked up.
    EXPECT_EQ(uploadedDownloadUrl(Json::array()), std::nullopt);
    EXPECT_EQ(uploadedDownloadUrl({{"uuid", "x"}}), std::nullopt);
}

TEST(PlanImagePreview, BytesThenDataUriThenAddress) {
    using Kind = ImagePreviewSource::Kind;
    const QString origin = QStringLiteral("https://api.test");
    struct Case {
        const char* name;
        std::optional<QString> reference;
        QByteArray bytes;
        Kind kind;
        QByteArray expectedBytes;
        QString address;
    };
    // In the first row both sources are present and the bytes must win. "aGk=" decodes to "hi",
    // while "@@@" and the URI without a comma cannot be decoded and come back untouched as
    // addresses.
    const std::vector<Case> cases{
        {"bytes win", QStringLiteral("/a.png"), "raw", Kind::bytes, "raw", {}},
        {"data uri", QStringLiteral("data:image/png;base64,aGk="), {}, Kind::bytes, "hi", {}},
        {"broken data uri falls back to the reference",
         QStringLiteral("data:image/png;base64,@@@"),
         {},
         Kind::address,
         {},
         QStringLiteral("data:image/png;base64,@@@")},
        {"data uri without comma", QStringLiteral("data:image/png"), {}, Kind::address, {}, QStringLiteral("data:image/png")},
        {"path", QStringLiteral(" /m/a.png "), {}, Kind::address, {}, QStringLiteral("https://api.test/m/a.png")},
        {"placeholder", QStringLiteral("/img/placeholder.png"), {}, Kind::placeholder, {}, {}},
        {"example domain", QStringLiteral("https://example.com/a.png"), {}, Kind::placeholder, {}, {}},
        {"blank", QStringLiteral("  "), {}, Kind::placeholder, {}, {}},
        {"nothing", std::nullopt, {}, Kind::placeholder, {}, {}},
    };
    for (const Case& c : cases) {
        const ImagePreviewSource source = planImagePreview(c.reference, c.bytes, origin);
        EXPECT_EQ(source.kind, c.kind) << c.name;
        // Bytes and address are checked on every row, so a plan that fills the field of another
        // kind fails too.
        EXPECT_EQ(source.bytes, c.expectedBytes) << c.name;
        EXPECT_EQ(source.address, c.address) << c.name;
    }
}

}  // namespace
}  // namespace nuvra::design
