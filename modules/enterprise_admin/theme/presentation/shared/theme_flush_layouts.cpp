#include "modules/enterprise_admin/theme/presentation/shared/theme_flush_layouts.h"

#include <QBoxLayout>

namespace nuvra {

namespace {

template <typename Layout>
Layout* flushLayout(QWidget* holder, int spacing) {
    auto* layout = new Layout(holder);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    return layout;
}

}  // namespace

QVBoxLayout* flushColumn(QWidget* holder, int spacing) { return flushLayout<QVBoxLayout>(holder, spacing); }

QHBoxLayout* flushRow(QWidget* holder, int spacing) { return flushLayout<QHBoxLayout>(holder, spacing); }

}  // namespace nuvra
