/*
 * Renders a planned label sheet as one HTML document with its style sheet and the codes as inline
 * SVG. generateLabelsHtml() plans the sheet first and hands it to labelsHtml(), which can also
 * take a sheet planned elsewhere. Labels come out in sheet order, and labels with the same artwork
 * reuse one piece of markup.
 */
#include "platform/identifications/presentation/barcode_physical_label_printer.h"

#include "platform/common/numbers.h"
#include "platform/identifications/codecs/platform_code128.h"
#include "platform/identifications/codecs/platform_qr_codec.h"

#include <QHash>

namespace nuvra::identifications {
namespace {

// The page and the label box get the same size in millimetres and the page has no margin, so a
// label fills one page. With border-box sizing the padding counts inside that size: a 50 mm label
// keeps 47 mm for its content. The last label drops its page break so that no empty page is asked
// for after it. The grey background, dashed border and shadow apply on screen and stay out of the
// print.
QString styleSheet(double widthMm, double heightMm) {
    const QString w = shortestNumberTextWithPoint(widthMm);
    const QString h = shortestNumberTextWithPoint(heightMm);
    return QStringLiteral(
               "@page { size: %1mm %2mm; margin: 0; }\n"
               "*, *:before, *:after { box-sizing: border-box; -webkit-print-color-adjust: exact; "
               "print-color-adjust: exact; }\n"
               "html, body { margin: 0; padding: 0; background: #ffffff; font-family: -apple-system, "
               "BlinkMacSystemFont, \"Segoe UI\", Roboto, \"Helvetica Neue\", Arial, sans-serif; color: #000000; "
               "-webkit-font-smoothing: antialiased; }\n"
               ".label-wrapper { width: %1mm; max-width: %1mm; height: %2mm; max-height: %2mm; padding: 1mm 1.5mm; "
               "margin: 0 auto; page-break-after: always; display: flex; flex-direction: column; gap: 0.6mm; "
               "overflow: hidden; background: #ffffff; }\n"
               ".label-wrapper:last-child { page-break-after: auto; }\n"
               ".label-header { display: flex; justify-content: space-between; align-items: center; gap: 2mm; "
               "border-bottom: 0.25mm solid #000000; padding-bottom: 0.5mm; line-height: 1; flex: 0 0 auto; }\n"
               ".label-title { flex: 1; min-width: 0; font-size: 7pt; font-weight: bold; overflow: hidden; "
               "text-overflow: ellipsis; white-space: nowrap; }\n"
               ".label-code { flex: 0 0 auto; font-size: 8pt; font-weight: 800; font-family: \"Courier New\", "
               "Courier, monospace; letter-spacing: 0.5px; direction: ltr; }\n"
               ".label-body { flex: 1; min-height: 0; display: flex; flex-direction: row; align-items: stretch; "
               "gap: 1mm; }\n"
               ".label-qr-col { flex: 0 0 auto; height: 100%; aspect-ratio: 1 / 1; }\n"
               ".label-qr-col svg { display: block; width: 100%; height: 100%; }\n"
               ".label-barcode-col { flex: 1; min-width: 0; padding: 0 1.8mm; /* Code 128 needs a quiet zone of at "
               "least 10 modules on both sides. */ }\n"
               ".label-barcode-col svg { display: block; width: 100%; height: 100%; }\n"
               ".label-footer { flex: 0 0 auto; display: flex; justify-content: space-between; align-items: center; "
               "font-size: 5.5pt; color: #333333; border-top: 0.2mm solid #cccccc; padding-top: 0.4mm; "
               "line-height: 1; }\n"
               "@media screen {\n"
               "body { background: #e2e8f0; padding: 10mm; }\n"
               ".label-wrapper { border: 1px dashed #94a3b8; box-shadow: 0 2px 8px rgba(0,0,0,0.1); "
               "margin-bottom: 5mm; }\n"
               "}\n")
        .arg(w, h);
}

}  // namespace

// The ampersand must go first, or the entities made by the later steps would be escaped again: "<"
// would end up as "&amp;lt;". With this order "a<b&c" gives "a&lt;b&amp;c".
QString BarcodePhysicalLabelPrinter::escapeHtml(const QString& text) {
    QString out = text;
    out.replace(QLatin1Char('&'), QLatin1String("&amp;"));
    out.replace(QLatin1Char('<'), QLatin1String("&lt;"));
    out.replace(QLatin1Char('>'), QLatin1String("&gt;"));
    out.replace(QLatin1Char('"'), QLatin1String("&quot;"));
    return out;
}

QString BarcodePhysicalLabelPrinter::generateLabelsHtml(int copies, const QStringList& displayCodes, const QString& title,
                                                        const LabelTemplateDTO& labelTemplate, const QStringList& tokens,
                                                        const QDateTime& now) {
    // Planning does the checks and throws on bad input, so no HTML is built from a refused
    // request.
    return labelsHtml(planLabelSheet(copies, displayCodes, title, labelTemplate, tokens, now));
}

QString BarcodePhysicalLabelPrinter::labelsHtml(const LabelSheet& sheet) {
    const QString title = escapeHtml(sheet.title);
    QHash<const LabelArtwork*, QString> bodies;  // the copies of a token share their codes
    QString blocks;
    for (const LabelBlock& label : sheet.labels) {
        // The lookup inserts an empty string for a new artwork, and an empty string means that the
        // body is not built yet. The key is the artwork's address, so two equal artworks held
        // separately are drawn separately. Six labels over two artworks build two bodies. The
        // reference stays valid for this pass because nothing else is inserted before the next
        // lookup.
        QString& body = bodies[label.artwork.get()];
        if (body.isEmpty()) {
            // The QR code is drawn from the finished matrix and the bars from the artwork's token,
            // not from the display code in the header. The fluid form leaves out the pixel size,
            // so the style sheet scales it to the column.
            body = QStringLiteral(
                       "<div class=\"label-body\"><div class=\"label-qr-col\">%1</div>"
                       "<div class=\"label-barcode-col\">%2</div></div>")
                       .arg(PlatformQrCodec::matrixToSvg(*label.artwork->qr, {.fluid = true, .quietZone = 2}),
                            PlatformCode128::toSvg(label.artwork->token));
        }
        // The four texts go in with one arg() call, which fills the places in a single pass. With
        // chained calls, a title that contains "%2" would have that part replaced by the next
        // value.
        blocks += QStringLiteral(
                      "<div class=\"label-wrapper\"><div class=\"label-header\"><span class=\"label-title\">"
                      "%1</span><span class=\"label-code\">%2</span></div>%3<div class=\"label-footer\">"
                      "<span>ملصق عينة معتمدة</span><span>%4</span></div></div>\n")
                      .arg(title, escapeHtml(label.code), body, sheet.stamp);
    }
    // Again a single pass: percent signs and digits inside the labels are not read as places to
    // fill.
    return QStringLiteral(
               "<!DOCTYPE html>\n<html dir=\"rtl\" lang=\"ar\">\n<head>\n<meta charset=\"utf-8\">\n"
               "<title>طباعة ملصق العينة</title>\n<style>\n%1</style>\n</head>\n<body>\n%2</body>\n"
               "</html>\n")
        .arg(styleSheet(sheet.widthMm, sheet.heightMm), blocks);
}

}  // namespace nuvra::identifications
