#pragma once

#include "modules/person/registry/person_badge_look.h"

#include <QWidget>

#include <functional>

namespace nuvra::person_registry {

// A status or account pill as a widget, restyled with the theme.
class PersonBadge : public QWidget {
public:
    using LookOf = std::function<BadgeLook(const design::ControlTheme&)>;
    explicit PersonBadge(LookOf lookOf, QWidget* parent = nullptr);

    QString text() const { return look_.text; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void restyle();

    LookOf lookOf_;
    design::ControlTheme theme_;
    BadgeLook look_;
};

}  // namespace nuvra::person_registry
