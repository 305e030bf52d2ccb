#pragma once

#include "platform/common/async.h"

#include <QCoro/QCoroTask>

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>

class QVBoxLayout;

namespace nuvra::attendance {

class TeacherRuntime;

using TeacherPageMaker = std::function<QWidget*(std::shared_ptr<TeacherRuntime>)>;

// A teacher page opened by its page id: it brings up the signed-in teacher's
// runtime, then shows the page made with it, and closes when that page does.
class TeacherRuntimePage : public QWidget {
    Q_OBJECT
public:
    explicit TeacherRuntimePage(TeacherPageMaker make, QWidget* parent = nullptr);
    ~TeacherRuntimePage() override;

    QWidget* page() const { return page_; }
    bool hasError() const { return error_ != nullptr; }

signals:
    void pageShown(QWidget* page);

private:
    QCoro::Task<> start();
    void show(QWidget* content);

    TeacherPageMaker make_;
    QVBoxLayout* column_;
    QPointer<QWidget> content_;
    QPointer<QWidget> page_;
    std::exception_ptr error_;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
