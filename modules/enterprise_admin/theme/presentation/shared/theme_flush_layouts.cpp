#include "modules/enterprise_admin/theme/presentation/shared/theme_flush_layouts.h"

#include <QBoxLayout>

namespace nuvra {

namespace {

template <typename Layout>
Layout* flushLayout(QWidget* holder) {
    auto* layout = new Layout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    return layout;
}

template <typename Layout>
Layout* flushLayout(QWidget* holder, int spacing) {
    Layout* layout = flushLayout<Layout>(holder);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace

QVBoxLayout* flushColumn(QWidget* holder, int spacing) { return flushLayout<QVBoxLayout>(holder, spacing); }

QHBoxLayout* flushRow(QWidget* holder, int spacing) { return flushLayout<QHBoxLayout>(holder, spacing); }

QVBoxLayout* flushColumn(QWidget* holder) { return flushLayout<QVBoxLayout>(holder); }

QHBoxLayout* flushRow(QWidget* holder) { return flushLayout<QHBoxLayout>(holder); }

}  // namespace nuvra
