#pragma once

#include <QBoxLayout>
#include <QMargins>

#include <optional>

namespace nuvra::design {

// A part's box layout: `margins` around its items (none: the part around it keeps the padding), `spacing`
// between them, else the style's spacing.
template <typename Layout>
Layout* boxLayout(QWidget* holder, const QMargins& margins, std::optional<int> spacing) {
    auto* layout = new Layout(holder);
    layout->setContentsMargins(margins);
    if (spacing) layout->setSpacing(*spacing);
    return layout;
}

inline QVBoxLayout* paddedColumn(QWidget* holder, const QMargins& margins, std::optional<int> spacing = std::nullopt) {
    return boxLayout<QVBoxLayout>(holder, margins, spacing);
}

inline QHBoxLayout* paddedRow(QWidget* holder, const QMargins& margins, std::optional<int> spacing = std::nullopt) {
    return boxLayout<QHBoxLayout>(holder, margins, spacing);
}

inline QVBoxLayout* flushColumn(QWidget* holder = nullptr, std::optional<int> spacing = std::nullopt) {
    return paddedColumn(holder, QMargins(), spacing);
}

inline QHBoxLayout* flushRow(QWidget* holder = nullptr, std::optional<int> spacing = std::nullopt) {
    return paddedRow(holder, QMargins(), spacing);
}

}  // namespace nuvra::design
