#pragma once

#include <vector>

namespace nuvra::identifications {

// A square QR symbol: size x size modules, row by row.
class QrMatrix {
public:
    QrMatrix(int version, int size, std::vector<bool> darkModules);

    int version() const { return version_; }
    int size() const { return size_; }
    bool isDark(int row, int column) const { return dark_[std::size_t(row) * std::size_t(size_) + std::size_t(column)]; }

    bool operator==(const QrMatrix&) const = default;

private:
    int version_;
    int size_;
    std::vector<bool> dark_;
};

}  // namespace nuvra::identifications
