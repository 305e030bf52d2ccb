#include "platform/identifications/codecs/barcode_reader.h"

// Results give their text as UTF-8.
#define ZX_USE_UTF8 1
#include <ReadBarcode.h>

namespace nuvra::identifications {

std::vector<DecodedBarcode> readBarcodes(const QImage& image) {
    std::vector<DecodedBarcode> found;
    if (image.isNull()) return found;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    // QR codes and the barcode are read in separate passes: zxing-cpp 1.4
    // asserts when it merges results of a linear code found on several
    // lines with results of other formats.
    ZXing::DecodeHints qrHints;
    qrHints.setFormats(ZXing::BarcodeFormat::QRCode);
    for (const ZXing::Result& result : ZXing::ReadBarcodes(view, qrHints)) {
        if (result.isValid()) found.push_back({BarcodeSymbology::qrCode, QString::fromStdString(result.text())});
    }
    ZXing::DecodeHints barHints;
    barHints.setFormats(ZXing::BarcodeFormat::Code128);
    const ZXing::Result bar = ZXing::ReadBarcode(view, barHints);
    if (bar.isValid()) found.push_back({BarcodeSymbology::code128, QString::fromStdString(bar.text())});
    return found;
}

}  // namespace nuvra::identifications
