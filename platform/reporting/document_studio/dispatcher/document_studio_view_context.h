#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <utility>

namespace nuvra::reporting {

// Where the studio's dialogs open, and whether the page is still shown: the
// page's widget alive and, when the page gives one, its own test passing
// (for example "it is still the current page").
struct DocumentStudioViewContext {
    QPointer<QWidget> widget;
    std::function<bool()> isCurrent{};

    DocumentStudioViewContext() = default;
    explicit DocumentStudioViewContext(QWidget* page, std::function<bool()> current = {})
        : widget(page), isCurrent(std::move(current)) {}

    bool isShown() const { return !widget.isNull() && (!isCurrent || isCurrent()); }
};

}  // namespace nuvra::reporting
