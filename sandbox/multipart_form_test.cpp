/*
 * Checks the multipart parser on whole bodies written out byte for byte. One test covers the
 * normal shapes of fields and files, one covers data that resembles a delimiter, one runs a table
 * of malformed input, and one covers the limit on parts. The bodies spell out each CRLF because
 * the parser's result depends on them.
 */
#include "sandbox/multipart_form.h"

#include "sandbox/api_error.h"

#include <gtest/gtest.h>

namespace nuvra::sandbox {
namespace {

const QByteArray type = "multipart/form-data; boundary=XyZ";

// One body holds a preamble, a text field, a file with a quoted name, a file with an encoded name,
// and an epilogue. The quoted name contains a semicolon and escaped quotes, so both the splitting
// and the unquoting must work for it to come out right.
TEST(MultipartForm, ReadsFieldsAndFiles) {
    const QByteArray body =
        "preamble to ignore\r\n"
        "--XyZ\r\n"
        "Content-Disposition: form-data; name=\"sheet_name\"\r\n\r\n"
        "Students\r\n"
        "--XyZ\r\n"
        "Content-Disposition: form-data; name=\"file\"; filename=\"a;b \\\"c\\\".xlsx\"\r\n"
        "Content-Type: application/vnd.openxmlformats-officedocument.spreadsheetml.sheet\r\n\r\n"
        "PK\x03\x04\r\nbinary\r\n"
        "--XyZ\r\n"
        "content-disposition: form-data; name=\"note\"; filename*=UTF-8''%D9%85%D9%84%D9%81.txt\r\n\r\n"
        "\r\n"
        "--XyZ--\r\nepilogue";
    const MultipartForm form = parseMultipartForm(type, body);
    ASSERT_EQ(form.parts.size(), 3u);
    EXPECT_EQ(form.field("sheet_name"), QStringLiteral("Students"));
    const FormPart* file = form.file("file");
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->fileName, QStringLiteral("a;b \"c\".xlsx"));
    EXPECT_EQ(file->contentType, "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet");
    // The CRLF in the middle of the data survives, while the one before the next delimiter is cut
    // off.
    EXPECT_EQ(file->data, QByteArray("PK\x03\x04\r\nbinary"));
    const FormPart* note = form.file("note");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->fileName, QStringLiteral("ملف.txt"));
    // The only CRLF after the blank line is the one that belongs to the closing delimiter, so
    // nothing is left for the data.
    EXPECT_EQ(note->data, "");
    EXPECT_EQ(note->contentType, "text/plain");
    EXPECT_EQ(form.field("file"), std::nullopt);  // a file is not a text field
}

TEST(MultipartForm, BoundaryLookAlikesInsideDataStayData) {
    // Only CRLF "--XyZ" followed by "--" or by blanks and CRLF delimits.
    const QByteArray data = "--XyZ at the start\r\n--XyZnot-a-delimiter\r\nmid --XyZ-- line\r\n--XyZ x\r\n--XyZx";
    const QByteArray body = "--XyZ\r\nContent-Disposition: form-data; name=\"f\"; filename=\"x.bin\"\r\n\r\n" + data +
                            "\r\n--XyZ  \r\nContent-Disposition: form-data; name=\"g\"\r\n\r\nG\r\n--XyZ--";
    // The boundary is quoted here and must come out without its quotes. The real delimiter in the
    // body is followed by two blanks, which count as padding.
    const MultipartForm form = parseMultipartForm("multipart/form-data; boundary=\"XyZ\"", body);
    ASSERT_EQ(form.parts.size(), 2u);
    EXPECT_EQ(form.parts[0].data, data);
    EXPECT_EQ(form.field("g"), QStringLiteral("G"));
}

TEST(MultipartForm, RefusesBadInput) {
    struct Case {
        const char* why;
        QByteArray contentType;
        QByteArray body;
    };
    const QByteArray okPart = "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n1\r\n";
    // Each row is meant to break one rule. The long boundary has 71 characters, one above the
    // limit, and the part without headers fails because no blank line is left once the delimiter's
    // own CRLF is taken.
    const std::vector<Case> cases = {
        {"not multipart", "application/json", okPart + "--XyZ--"},
        {"no boundary", "multipart/form-data", okPart + "--XyZ--"},
        {"boundary too long", "multipart/form-data; boundary=" + QByteArray(71, 'b'), okPart},
        {"boundary absent from body", type, "just text"},
        {"no closing delimiter", type, okPart},
        {"truncated part", type, "--XyZ\r\nContent-Disposition: form-data; name=\"a\"\r\n\r\n12"},
        {"part without name", type, "--XyZ\r\nContent-Disposition: form-data\r\n\r\n1\r\n--XyZ--"},
        {"part without headers", type, "--XyZ\r\n\r\n1\r\n--XyZ--"},
        {"not form-data", type, "--XyZ\r\nContent-Disposition: attachment; name=\"a\"\r\n\r\n1\r\n--XyZ--"},
        {"garbage after delimiter", type, "--XyZjunk\r\n"},
        {"bad header line", type, "--XyZ\r\nno colon here\r\n\r\n1\r\n--XyZ--"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        try {
            parseMultipartForm(c.contentType, c.body);
            // Reached only when the parser returned without throwing, which is the failure this
            // table looks for.
            ADD_FAILURE() << "accepted";
        } catch (const ApiError& e) {
            EXPECT_EQ(e.status(), 400);
            EXPECT_EQ(e.code(), "INVALID_MULTIPART");
        }
    }
}

TEST(MultipartForm, LimitsThePartCount) {
    QByteArray body;
    for (int i = 0; i < 5; ++i) body += "--XyZ\r\nContent-Disposition: form-data; name=\"p\"\r\n\r\nv\r\n";
    body += "--XyZ--";
    // The same five parts pass at a limit of exactly five and fail at four, which pins down both
    // sides of the limit.
    EXPECT_EQ(parseMultipartForm(type, body, 5).parts.size(), 5u);
    EXPECT_THROW(parseMultipartForm(type, body, 4), ApiError);
}

}  // namespace
}  // namespace nuvra::sandbox
