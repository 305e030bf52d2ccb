/*
 * Builds the matrix and refuses a module list that does not fill the square.
 */
#include "platform/identifications/codecs/qr_matrix.h"

#include <stdexcept>

namespace nuvra::identifications {

QrMatrix::QrMatrix(int version, int size, std::vector<bool> darkModules)
    : version_(version), size_(size), dark_(std::move(darkModules)) {
    // The sign is tested first because a negative size would wrap when cast. isDark() relies on
    // this match for its index.
    if (size < 0 || dark_.size() != std::size_t(size) * std::size_t(size)) {
        throw std::invalid_argument("QR matrix size does not match its modules");
    }
}

}  // namespace nuvra::identifications
