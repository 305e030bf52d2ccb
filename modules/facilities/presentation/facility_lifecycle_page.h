#pragma once

#include <QWidget>

namespace nuvra::facilities {

// A fixed page that explains where the facility lifecycle events are
// audited; it loads nothing and offers no action.
class FacilityLifecyclePage : public QWidget {
    Q_OBJECT
public:
    explicit FacilityLifecyclePage(QWidget* parent = nullptr);
};

}  // namespace nuvra::facilities
