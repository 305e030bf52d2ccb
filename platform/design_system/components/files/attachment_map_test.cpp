/*
 * Checks the functions that turn picked files into attachment entries, classify those entries and
 * decide how each is downloaded. Entries are built in memory from fileOf() and the fixed
 * kPickedAt, so no disk, dialog or network is involved. Most tests loop over a table of cases and
 * stream the input or the case name into the failure message, which tells the rows apart. The
 * first tests cover the picking side, from size text to appending and removing, and the later ones
 * read entries back for class, media type and download plan.
 */
#include "platform/design_system/components/files/attachment_map.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace nuvra::design {
namespace {

// Carries 321 milliseconds so that the uploaded_at check also proves the fraction is written, as
// 09:05:04.321.
const QDateTime kPickedAt(QDate(2026, 3, 7), QTime(9, 5, 4, 321));

// With withBytes false the bytes stay empty while size keeps its value, which is how a file that
// was measured but not read looks. Otherwise the content is exactly `size` bytes of 'x', so a test
// can rebuild the expected base64 by itself.
PickedFile fileOf(const QString& name, qint64 size, bool withBytes = true) {
    return PickedFile{name, QStringLiteral("/home/u/") + name, withBytes ? QByteArray(size, 'x') : QByteArray(), size};
}

// The unit changes just above 1 MiB, not at it: 1048576 / 1024 still prints as 1024.0 KB, and one
// byte more prints as 1.00 MB. Kilobytes carry one decimal, as 1536 / 1024 = 1.5 shows, and
// megabytes two.
TEST(AttachmentSizeText, KilobytesUpToOneMebibyteThenMegabytes) {
    struct Case {
        qint64 bytes;
        const char* text;
    };
    const Case cases[] = {
        {0, "0.0 KB"}, {1536, "1.5 KB"}, {1048576, "1024.0 KB"}, {1048577, "1.00 MB"}, {5 * 1048576, "5.00 MB"}};
    for (const Case& c : cases) EXPECT_EQ(attachmentSizeText(c.bytes), QString::fromLatin1(c.text)) << c.bytes;
}

TEST(AttachmentFromPickedFile, CarriesContentInlineOnlyFromOneByteToBelowFiveMebibytes) {
    struct Case {
        qint64 size;
        bool inlined;
    };
    // The limit is 5 * 1024 * 1024 = 5242880 and is itself excluded, so 5242879 is the largest
    // size that is inlined. An empty file gets no data_base64 key at all, rather than an empty
    // one.
    const Case cases[] = {{0, false}, {1, true}, {5242879, true}, {5242880, false}};
    for (const Case& c : cases) {
        const Json entry = attachmentFromPickedFile(fileOf(QStringLiteral("scan.png"), c.size), kPickedAt);
        EXPECT_EQ(entry.contains("data_base64"), c.inlined) << c.size;
        EXPECT_EQ(entry["size_bytes"], c.size);
        EXPECT_EQ(entry["size"], attachmentSizeText(c.size).toStdString());
        if (c.inlined) {
            EXPECT_EQ(entry["data_base64"], QByteArray(c.size, 'x').toBase64().toStdString());
        }
    }
}

// The size comes from the measured value and not from the length of the bytes: 40,000,000 /
// 1,048,576 = 38.147, shown as 38.15 MB, although the byte array is empty.
TEST(AttachmentFromPickedFile, ASizeFromMetadataWithoutBytesIsNotInlined) {
    // A large file the dialog measured but did not read.
    const Json entry = attachmentFromPickedFile(fileOf(QStringLiteral("big.pdf"), 40'000'000, false), kPickedAt);
    EXPECT_EQ(entry["size_bytes"], 40'000'000);
    EXPECT_EQ(entry["size"], "38.15 MB");
    EXPECT_FALSE(entry.contains("data_base64"));
}

TEST(AttachmentFromPickedFile, KeysInOrderWithExtensionTypeAndPickTime) {
    const Json entry = attachmentFromPickedFile(fileOf(QStringLiteral("Report.PDF"), 3), kPickedAt);
    // The expected order is not alphabetical, so this check also requires Json to keep keys in the
    // order they were inserted.
    std::vector<std::string> keys;
    for (const auto& item : entry.items()) keys.push_back(item.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"name", "size", "size_bytes", "extension", "type", "path", "data_base64",
                                              "uploaded_at"}));
    EXPECT_EQ(entry["name"], "Report.PDF");
    EXPECT_EQ(entry["extension"], "pdf");
    EXPECT_EQ(entry["type"], "PDF");
    EXPECT_EQ(entry["path"], "/home/u/Report.PDF");
    EXPECT_EQ(entry["uploaded_at"], "2026-03-07T09:05:04.321");

    // A pick without a local path must lack the key altogether; an empty "path" value would fail
    // here.
    PickedFile remote = fileOf(QStringLiteral("a.png"), 2);
    remote.path.clear();
    EXPECT_FALSE(attachmentFromPickedFile(remote, kPickedAt).contains("path"));
}

TEST(AttachmentExtensionAndType, Table) {
    struct Case {
        const char* name;
        const char* extension;
        const char* type;
    };
    // A leading dot counts as the last dot, so ".bashrc" has the extension "bashrc", while
    // "archive.tar.gz" gives just "gz". A dot at the end gives the same empty extension as no dot,
    // and both end as DOCUMENT.
    const Case cases[] = {
        {"Report.PDF", "pdf", "PDF"},         {".bashrc", "bashrc", "DOCUMENT"}, {"photo.webp", "webp", "IMAGE"},
        {"anim.GIF", "gif", "IMAGE"},         {"scan.jpeg", "jpeg", "IMAGE"},    {"notes", "", "DOCUMENT"},
        {"archive.tar.gz", "gz", "DOCUMENT"}, {"trailing.", "", "DOCUMENT"},     {"letter.docx", "docx", "DOCUMENT"},
    };
    for (const Case& c : cases) {
        const QString extension = attachmentExtension(QString::fromUtf8(c.name));
        EXPECT_EQ(extension, QString::fromUtf8(c.extension)) << c.name;
        EXPECT_EQ(attachmentTypeFor(extension), QString::fromUtf8(c.type)) << c.name;
    }
}

TEST(AppendPickedFiles, SkipsNamesAlreadyListedOrPickedEarlierInTheSamePick) {
    // The list starts with a.pdf, so the picked a.pdf is dropped. The first b.png goes in with 5
    // bytes and then blocks the 9-byte one, and A.pdf counts as a new name: 1 + 2 = 3 entries.
    const Json current = Json::array({Json{{"name", "a.pdf"}, {"size", "1.0 KB"}}});
    const Json next =
        appendPickedFiles(current, {fileOf("a.pdf", 5), fileOf("b.png", 5), fileOf("b.png", 9), fileOf("A.pdf", 2)}, kPickedAt);
    ASSERT_EQ(next.size(), 3u);
    EXPECT_EQ(next[0], current[0]);
    EXPECT_EQ(next[1]["name"], "b.png");
    EXPECT_EQ(next[1]["size_bytes"], 5);
    EXPECT_EQ(next[2]["name"], "A.pdf");  // names compare exactly

    // Every file already present: an equal new list.
    EXPECT_EQ(appendPickedFiles(current, {fileOf("a.pdf", 1)}, kPickedAt), current);
    // Removing index 1 takes b.png out and moves A.pdf from index 2 to 1. The second call starts
    // from `next` again, so removal must leave its input unchanged.
    EXPECT_EQ(removeAttachmentAt(next, 1).size(), 2u);
    EXPECT_EQ(removeAttachmentAt(next, 1)[1]["name"], "A.pdf");
}

// A stored type decides before the extension. A bare "webp" therefore counts as a document,
// although attachmentTypeFor() calls it an image at pick time; an entry that loses its "type" can
// change class. The extension is matched without regard to case, as the "PDF" row shows.
TEST(AttachmentClass, FromTypeOrTheThreeKnownExtensions) {
    struct Case {
        Json entry;
        AttachmentClass kind;
        const char* word;
    };
    const std::vector<Case> cases{
        {{{"type", "PDF"}}, AttachmentClass::pdf, "PDF"},
        {{{"extension", "PDF"}}, AttachmentClass::pdf, "PDF"},
        {{{"type", "IMAGE"}, {"extension", "webp"}}, AttachmentClass::image, "IMAGE"},
        {{{"extension", "webp"}}, AttachmentClass::document, "DOC"},
        {{{"extension", "jpg"}}, AttachmentClass::image, "IMAGE"},
        {{{"extension", "docx"}}, AttachmentClass::document, "DOC"},
        {Json::object(), AttachmentClass::document, "DOC"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(attachmentClassOf(c.entry), c.kind) << c.entry.dump();
        EXPECT_EQ(attachmentClassWord(attachmentClassOf(c.entry)), QString::fromLatin1(c.word));
    }
}

TEST(AttachmentMediaType, GivenTypeElseByExtension) {
    struct Case {
        Json entry;
        const char* type;
    };
    // An empty mime_type is not the same as a null one. The empty one ends the search, so
    // sheet.xlsx takes its type from the extension in spite of the text/csv beside it, while null
    // lets content_type answer. An extension that is not recognised, such as zip, falls back to
    // application/octet-stream.
    const std::vector<Case> cases{
        {{{"name", "sheet.xlsx"}, {"mime_type", ""}, {"content_type", "text/csv"}},
         "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {{{"name", "a.bin"}, {"content_type", "text/csv"}}, "text/csv"},
        {{{"name", "a.bin"}, {"mime_type", nullptr}, {"content_type", "text/csv"}}, "text/csv"},
        {{{"filename", "scan.JPG"}}, "image/jpeg"},
        {{{"name", "x"}, {"extension", "png"}}, "image/png"},
        {{{"name", "r.pdf"}}, "application/pdf"},
        {{{"name", "w.docx"}}, "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {{{"name", "z.zip"}}, "application/octet-stream"},
    };
    for (const Case& c : cases) EXPECT_EQ(attachmentMediaType(c.entry), QString::fromLatin1(c.type)) << c.entry.dump();
}

TEST(PlanAttachmentDownload, DecisionTable) {
    using Route = AttachmentDownloadPlan::Route;
    struct Case {
        const char* name;
        Json entry;
        Route route;
        QByteArray bytes;
        QString path;
        QString url;
    };
    // Rows with several sources pin down the order of choice. Inline content wins over a uuid, but
    // a byte list holding 300 does not fit a byte, so the whole list is passed over and the uuid
    // is used. A download_url that is present but empty still rules the uuid out and leaves just
    // "url". In ids, "/" becomes %2F and "?" becomes %3F, so the id stays one path segment.
    const std::vector<Case> cases{
        {"inline base64", {{"name", "a.txt"}, {"data_base64", "aGk="}, {"uuid", "a1-b2"}}, Route::inlineBytes, "hi", {}, {}},
        {"legacy base64 key", {{"base64_data", "aGk="}}, Route::inlineBytes, "hi", {}, {}},
        {"byte list", {{"bytes", {104, 105}}, {"uuid", "a1-b2"}}, Route::inlineBytes, "hi", {}, {}},
        {"byte list with a bad value",
         {{"bytes", {104, 300}}, {"uuid", "a1-b2"}},
         Route::fetch,
         {},
         "/api/v1/files/attachments/a1-b2/download/",
         {}},
        {"relative download url", {{"download_url", "/media/x.pdf"}, {"uuid", "a1-b2"}}, Route::fetch, {}, "/media/x.pdf", {}},
        {"absolute download url", {{"download_url", "https://cdn.test/x.pdf"}}, Route::browser, {}, {}, "https://cdn.test/x.pdf"},
        {"empty download url ignores the uuid",
         {{"download_url", ""}, {"uuid", "a1-b2"}, {"url", "http://h.test/y"}},
         Route::browser,
         {},
         {},
         "http://h.test/y"},
        {"empty download url and nothing else", {{"download_url", ""}, {"uuid", "a1-b2"}}, Route::none, {}, {}, {}},
        {"uuid with a hyphen", {{"uuid", "a1-b2"}}, Route::fetch, {}, "/api/v1/files/attachments/a1-b2/download/", {}},
        {"id with a hyphen", {{"id", "c3-d4"}}, Route::fetch, {}, "/api/v1/files/attachments/c3-d4/download/", {}},
        {"id that needs encoding",
         {{"id", "a-b/../c?x"}},
         Route::fetch,
         {},
         "/api/v1/files/attachments/a-b%2F..%2Fc%3Fx/download/",
         {}},
        {"client-side uuid", {{"name", "x"}, {"uuid", "att-x"}}, Route::none, {}, {}, {}},
        {"id without hyphen", {{"id", 42}}, Route::none, {}, {}, {}},
        {"url", {{"url", "https://files.test/a"}}, Route::browser, {}, {}, "https://files.test/a"},
        {"nothing", {{"name", "x"}}, Route::none, {}, {}, {}},
        {"file scheme download url", {{"download_url", "file:///etc/passwd"}}, Route::none, {}, {}, {}},
        {"protocol-relative download url", {{"download_url", "//evil.test/x"}}, Route::none, {}, {}, {}},
        {"file scheme url", {{"url", "file:///etc/passwd"}}, Route::none, {}, {}, {}},
        {"custom scheme url", {{"url", "smb://share/x"}}, Route::none, {}, {}, {}},
    };
    // All four outputs are compared in each row, so a plan must also leave the fields of the other
    // routes empty. A default QUrl prints as an empty string, and null and empty strings compare
    // equal in Qt, which is why {} works as the expected value.
    for (const Case& c : cases) {
        const AttachmentDownloadPlan plan = planAttachmentDownload(c.entry);
        EXPECT_EQ(plan.route, c.route) << c.name;
        EXPECT_EQ(plan.bytes, c.bytes) << c.name;
        EXPECT_EQ(plan.path, c.path) << c.name;
        EXPECT_EQ(plan.url.toString(), c.url) << c.name;
    }
}

// A null name is skipped in favour of the next key, whereas a number is turned into text, so 7
// becomes "7". Broken base64 throws instead of moving on to another source.
TEST(PlanAttachmentDownload, NamesTheFileAndRefusesBrokenInlineContent) {
    EXPECT_EQ(planAttachmentDownload({{"file_name", "f.txt"}}).fileName, "f.txt");
    EXPECT_EQ(planAttachmentDownload({{"name", nullptr}, {"filename", "g.txt"}}).fileName, "g.txt");
    EXPECT_EQ(planAttachmentDownload({{"name", 7}}).fileName, "7");
    EXPECT_EQ(planAttachmentDownload(Json::object()).fileName, "attachment");
    EXPECT_THROW(planAttachmentDownload({{"data_base64", "%%%not base64"}}), std::invalid_argument);
}

}  // namespace
}  // namespace nuvra::design
