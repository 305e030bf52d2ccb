#pragma once

#include <QWidget>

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
};

}  // namespace nuvra::attendance
