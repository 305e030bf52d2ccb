#pragma once

#include "platform/design_system/design_forward.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace nuvra::attendance {

// A page's action controls while a write runs: buttons lose their handler
// (and so are disabled), tags lose their delete mark; afterwards they get
// them back. Changed in place, so nothing is rebuilt for it.
class DepartmentBusyControls {
public:
    // Each control keeps the handler it was built with; one added while busy
    // starts disabled.
    void add(design::NuvraButton* button);
    void add(design::NuvraIconButton* button);
    void add(design::NuvraChip* tag);

    bool isBusy() const { return busy_; }
    void setBusy(bool busy);

private:
    template <typename Control>
    struct Held {
        QPointer<Control> control;
        std::function<void()> handler;
    };
    void apply(Held<design::NuvraButton>& held) const;
    void apply(Held<design::NuvraIconButton>& held) const;
    void apply(design::NuvraChip* tag) const;
    void forget();

    bool busy_ = false;
    QList<Held<design::NuvraButton>> buttons_;
    QList<Held<design::NuvraIconButton>> iconButtons_;
    QList<QPointer<design::NuvraChip>> tags_;
};

}  // namespace nuvra::attendance
