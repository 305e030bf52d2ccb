/*
 * Turns PDF bytes into an image, plain text or placed words by running poppler's command-line
 * tools on a temporary copy. Each public function supplies the tool's name, its options and a
 * reader to one shared helper, which writes the PDF, runs the tool and calls the reader while the
 * output still exists. A failure at any step reaches the reader as a false flag and comes back as
 * an empty result.
 */
#include "testing/pdf_page_image.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace nuvra::testing {

namespace {

// Runs a poppler tool on the PDF written to a private folder; the folder
// holds the tool's output files until `read` has taken them.
template <typename Read>
auto withPopplerTool(const QByteArray& pdf, const QString& tool, const QStringList& arguments, Read read) {
    QTemporaryDir folder;
    QFile input(folder.filePath(QStringLiteral("document.pdf")));
    bool ready = folder.isValid() && input.open(QIODevice::WriteOnly) && input.write(pdf) == pdf.size();
    // Closing flushes the buffered bytes, so the tool, a separate process, finds the whole PDF on
    // disk.
    input.close();
    if (ready) {
        QProcess running;
        // Both tools take their options first, then the input path, then the output path.
        running.start(tool, QStringList(arguments) << input.fileName() << folder.filePath(QStringLiteral("out")));
        ready = running.waitForFinished(30000) && running.exitStatus() == QProcess::NormalExit && running.exitCode() == 0;
    }
    // The reader runs on failure too, so each caller picks its own empty value. It must load what
    // it needs before returning, since the folder is deleted with this scope.
    return read(ready, folder);
}

}  // namespace

QImage pdfPageImage(const QByteArray& pdf, int dotsPerInch, int page) {
    return withPopplerTool(pdf, QStringLiteral("pdftoppm"),
                           {QStringLiteral("-png"), QStringLiteral("-r"), QString::number(dotsPerInch), QStringLiteral("-f"),
                            QString::number(page), QStringLiteral("-l"), QString::number(page), QStringLiteral("-singlefile")},
                           [](bool ready, const QTemporaryDir& folder) {
                               // pdftoppm adds the extension to the output name itself, and
                               // -singlefile keeps a page number out of it.
                               return ready ? QImage(folder.filePath(QStringLiteral("out.png"))) : QImage();
                           });
}

QString pdfText(const QByteArray& pdf) {
    return withPopplerTool(pdf, QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8")},
                           [](bool ready, const QTemporaryDir& folder) {
                               QFile text(folder.filePath(QStringLiteral("out")));
                               return ready && text.open(QIODevice::ReadOnly) ? QString::fromUtf8(text.readAll()) : QString();
                           });
}

QList<PdfWord> pdfWords(const QByteArray& pdf) {
    return withPopplerTool(
        pdf, QStringLiteral("pdftotext"),
        {QStringLiteral("-bbox"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1")},
        [](bool ready, const QTemporaryDir& folder) {
            QList<PdfWord> words;
            QFile page(folder.filePath(QStringLiteral("out")));
            if (!ready || !page.open(QIODevice::ReadOnly)) return words;
            static const QRegularExpression word(
                QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
            for (const auto& match : word.globalMatch(QString::fromUtf8(page.readAll()))) {
                // The corners are absolute: xMin 72, yMin 90, xMax 100, yMax 102 give a box at
                // (72, 90), 28 wide and 12 high.
                const QPointF from(match.captured(1).toDouble(), match.captured(2).toDouble());
                const QPointF to(match.captured(3).toDouble(), match.captured(4).toDouble());
                words << PdfWord{match.captured(5), QRectF(from, to)};
            }
            return words;
        });
}

}  // namespace nuvra::testing
