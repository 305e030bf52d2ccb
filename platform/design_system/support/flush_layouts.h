#pragma once

#include <QBoxLayout>

#include <optional>

namespace nuvra::design {

// Layouts of nested parts: no margins of their own (the part around them keeps the padding), `spacing` between
// their items, else the style's spacing.
template <typename Layout>
Layout* flushLayout(QWidget* holder, std::optional<int> spacing) {
    auto* layout = new Layout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    if (spacing) layout->setSpacing(*spacing);
    return layout;
}

inline QVBoxLayout* flushColumn(QWidget* holder = nullptr, std::optional<int> spacing = std::nullopt) {
    return flushLayout<QVBoxLayout>(holder, spacing);
}

inline QHBoxLayout* flushRow(QWidget* holder = nullptr, std::optional<int> spacing = std::nullopt) {
    return flushLayout<QHBoxLayout>(holder, spacing);
}

}  // namespace nuvra::design
