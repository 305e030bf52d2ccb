#pragma once

#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QVBoxLayout>
#include <QWidget>

#include <utility>

namespace nuvra::attendance {

// What the teacher's pages share: their widgets built again in place on a
// language change, and a signal once a load or an action has been shown.
class TeacherPage : public QWidget {
    Q_OBJECT
public:
    using QWidget::QWidget;

signals:
    void settled();

protected:
    // Shows the page's current state in its widgets.
    virtual void rebuild() = 0;
    void changeEvent(QEvent* event) override;

    // Lays the page out as its top bar over a body of that type, made in that
    // order (the focus goes through the top bar first).
    template <typename Body>
    std::pair<design::NuvraUniversalTopBar*, Body*> topBarOver() {
        auto* column = design::flushColumn(this, 0);
        auto* topBar = new design::NuvraUniversalTopBar({}, this);
        column->addWidget(topBar);
        auto* body = new Body(this);
        column->addWidget(body, 1);
        return {topBar, body};
    }
};

}  // namespace nuvra::attendance
