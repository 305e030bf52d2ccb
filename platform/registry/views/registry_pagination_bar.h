#pragma once

#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

namespace nuvra {

// "Page N (Total: T)" at the start, cut when too long; previous and next at
// the end, each enabled only when that page exists.
class RegistryPaginationBar : public QWidget {
    Q_OBJECT
public:
    RegistryPaginationBar(int page, qint64 totalCount, bool hasPrevious, bool hasNext, std::function<void(int)> onPageChanged,
                          QWidget* parent = nullptr);

    design::NuvraButton* previousButton() const { return previous_; }
    design::NuvraButton* nextButton() const { return next_; }
    design::LineLimitedLabel* label() const { return label_; }

private:
    design::LineLimitedLabel* label_;
    design::NuvraButton* previous_;
    design::NuvraButton* next_;
};

}  // namespace nuvra
