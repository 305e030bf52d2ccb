/*
 * Prints planned sheets to PDF files in a temporary folder and reads page count and page size back
 * from the raw PDF text.
 */
#include "platform/identifications/presentation/label_printer.h"

#include "testing/run_task.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace nuvra::identifications {
namespace {

TEST(QtLabelPrinterTest, WritesOnePageOfTheLabelSizePerLabel) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    struct Case {
        double w, h;
        int copies;
    };
    // The width also names the file, so the two cases write labels_50.pdf and labels_70.pdf.
    for (const Case c : {Case{50, 25, 3}, Case{70, 35, 1}}) {
        const QString path = folder.filePath(QStringLiteral("labels_%1.pdf").arg(c.w));
        LabelTemplateDTO labelTemplate;
        labelTemplate.widthMm = c.w;
        labelTemplate.heightMm = c.h;
        const LabelSheet sheet = planLabelSheet(c.copies, {}, QStringLiteral("Lab"), labelTemplate,
                                                {QStringLiteral("T1"), QStringLiteral("T2")}, QDateTime::currentDateTime());
        auto printer = QtLabelPrinter::toPdfFile(path);
        // Without a dialog the choice is accepted at once, so no parent widget is needed.
        EXPECT_TRUE(nuvra::testing::runTask(printer->choosePrinter(nullptr, QSizeF(c.w, c.h))));
        nuvra::testing::runTask(printer->print(sheet));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // Latin-1 maps each byte to one character, so binary parts of the file do not upset the
        // search.
        const QString pdf = QString::fromLatin1(file.readAll());
        // The word boundary keeps the page tree's "/Pages" out of the count. Two tokens with 3
        // copies give 6 pages.
        EXPECT_EQ(pdf.count(QRegularExpression(QStringLiteral("/Type\\s*/Page\\b"))), 2 * c.copies);
        // MediaBox in points: millimetres x 72 / 25.4.
        const QRegularExpression box(QStringLiteral("/MediaBox\\s*\\[\\s*0\\s+0\\s+([\\d.]+)\\s+([\\d.]+)\\s*\\]"));
        const auto match = box.match(pdf);
        ASSERT_TRUE(match.hasMatch());
        // 50 mm is about 141.7 points; the tolerance of one point allows for rounding in the file.
        EXPECT_NEAR(match.captured(1).toDouble(), c.w * 72 / 25.4, 1.0);
        EXPECT_NEAR(match.captured(2).toDouble(), c.h * 72 / 25.4, 1.0);
    }
}

}  // namespace
}  // namespace nuvra::identifications
