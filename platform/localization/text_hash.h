#pragma once

#include <QHashFunctions>
#include <QString>
#include <QStringView>

#include <cstddef>
#include <unordered_map>

namespace nuvra {

// Lets hash maps keyed by QString be searched with a QStringView, so a
// lookup never builds a temporary string.
struct TextHash {
    using is_transparent = void;
    std::size_t operator()(QStringView text) const noexcept { return qHash(text); }
};

struct TextEqual {
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

template <typename V>
using TextMap = std::unordered_map<QString, V, TextHash, TextEqual>;

}  // namespace nuvra
