/*
 * Checks the private temp folder on the real file system: its mode and owner, the files written
 * into it, and how suggested names are cleaned.
 */
#include "platform/common/private_temp.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <gtest/gtest.h>

using namespace nuvra;

TEST(PrivateTempTest, FolderIsClosedToOthers) {
    const QString folder = privateTempFolder();
    struct stat info {};
    ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &info), 0);
    // The mask keeps the permission bits alone, since st_mode also carries the file type.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_EQ(info.st_uid, ::getuid());
}

TEST(PrivateTempTest, FilesAreNewAndNeverReused) {
    const QByteArray content = "%PDF-1.7 report";
    // The "../../" must not lead out of the folder: the file is expected directly inside it, under
    // a name that still begins with "report".
    const QString first = writePrivateTempFile("../../report.pdf", content);
    const QString second = writePrivateTempFile("report.pdf", "other");
    EXPECT_NE(first, second);
    EXPECT_EQ(QFileInfo(first).absolutePath(), privateTempFolder());
    EXPECT_TRUE(QFileInfo(first).fileName().startsWith("report"));
    EXPECT_TRUE(second.endsWith(".pdf"));
    QFile file(first);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), content);
    EXPECT_EQ(QFileInfo(first).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);
    QFile::remove(first);
    QFile::remove(second);
}

TEST(PrivateTempTest, SafeFileNames) {
    EXPECT_EQ(safeFileName("a/b/c.txt"), "c.txt");
    EXPECT_EQ(safeFileName("..\\..\\evil.exe"), "evil.exe");
    EXPECT_EQ(safeFileName(".hidden"), "hidden");
    EXPECT_EQ(safeFileName(""), "file");
    EXPECT_EQ(safeFileName(".."), "file");
    EXPECT_EQ(safeFileName("a:b*c?.txt"), "a_b_c_.txt");
    EXPECT_EQ(safeFileName(QString::fromUtf8("تقرير.pdf")), QString::fromUtf8("تقرير.pdf"));
    // 300 letters plus ".pdf" make 304 characters. The result must fit in 120 and keep its
    // extension, so the cut falls in the stem.
    EXPECT_LE(safeFileName(QString(300, u'n') + ".pdf").size(), 120);
    EXPECT_TRUE(safeFileName(QString(300, u'n') + ".pdf").endsWith(".pdf"));
}
