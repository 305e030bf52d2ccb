#pragma once

#include <QImage>
#include <QString>

#include <vector>

namespace nuvra::identifications {

enum class BarcodeSymbology { qrCode, code128 };

struct DecodedBarcode {
    BarcodeSymbology symbology = BarcodeSymbology::qrCode;
    QString text;

    bool operator==(const DecodedBarcode&) const = default;
};

// Every QR code found in the image, then the Code 128 barcode found there.
// An empty or unreadable image gives none.
std::vector<DecodedBarcode> readBarcodes(const QImage& image);

}  // namespace nuvra::identifications
