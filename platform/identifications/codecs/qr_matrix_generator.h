#pragma once

#include "platform/identifications/codecs/qr_matrix.h"

#include <QByteArray>

#include <stdexcept>

namespace nuvra::identifications {

// The generator could not make a symbol (for example, data beyond version 40).
class QrGenerationError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One byte-mode segment of `bytes`, level M, the smallest version that holds
// it, the mask the standard's penalty rule picks.
QrMatrix generateQrMatrix(const QByteArray& bytes);

}  // namespace nuvra::identifications
