/*
 * Builds the widget for a screen code and falls back to a plain message page when the code has no
 * contract or its contract has no builder.
 */
#include "core/workspace/widgets/screen_not_registered_view.h"

#include "core/workspace/screen_runtime_registry.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

ScreenNotRegisteredView::ScreenNotRegisteredView(const QString& code, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("screen_not_registered"));
    auto* layout = new QVBoxLayout(this);
    auto* label = new QLabel(messageFor(code), this);
    label->setObjectName(QStringLiteral("screen_not_registered_message"));
    // The code may come from data: never rich text.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label, 1, Qt::AlignCenter);
}

QString ScreenNotRegisteredView::messageFor(const QString& code) {
    return QStringLiteral("Screen not registered in runtime: ") + code;
}

QWidget* ScreenRuntimeRegistry::buildScreenWidget(QWidget* parent, const QString& code) {
    // The contract is tested before its builder, so an unknown code never reaches the dereference.
    if (auto contract = screen(code); contract && contract->builder) return contract->builder(parent);
    // The fallback page is created without the given parent, so the caller has to place or delete
    // it.
    return new ScreenNotRegisteredView(code);
}

}  // namespace nuvra
