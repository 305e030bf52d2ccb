/*
 * Runs libqrencode on the bytes and copies its result into a QrMatrix, turning a failure into
 * QrGenerationError.
 */
#include "platform/identifications/codecs/qr_matrix_generator.h"

#include <qrencode.h>

#include <cerrno>
#include <memory>

namespace nuvra::identifications {

QrMatrix generateQrMatrix(const QByteArray& bytes) {
    // Cleared so that an ERANGE left by an earlier call is not taken for a payload that is too
    // long.
    errno = 0;
    // The pointer frees the library's symbol on every way out, including a throw while the matrix
    // is built. Version 0 lets the library pick the smallest version that fits.
    std::unique_ptr<QRcode, decltype(&QRcode_free)> code(
        QRcode_encodeData(int(bytes.size()), reinterpret_cast<const unsigned char*>(bytes.constData()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!code) {
        throw QrGenerationError(errno == ERANGE ? "QR payload is too long for version 40 at level M"
                                                : "QR code generation failed");
    }
    const int size = code->width;
    std::vector<bool> dark(std::size_t(size) * std::size_t(size));
    // Bit 0 of a module byte is its colour; the other bits hold the library's own marks and are
    // masked off.
    for (std::size_t i = 0; i < dark.size(); ++i) dark[i] = (code->data[i] & 1) != 0;
    return QrMatrix(code->version, size, std::move(dark));
}

}  // namespace nuvra::identifications
