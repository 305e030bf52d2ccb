#pragma once

#include "platform/tasks/models/task_lookup_records.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <stdexcept>
#include <utility>

class QWidget;

namespace nuvra {
struct PlatformTaskModel;
struct MyWorkOpenTargetModel;
}  // namespace nuvra

namespace nuvra::lab {

// A record opener without the tenant or facility it needs.
class LaboratoryScopeError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// Makes the laboratory known to the platform once, at start-up: its routes,
// the openers of its records for tasks and My Work, the application and
// screen contracts, and its engine adapter.
class LaboratoryModuleOnboarding {
public:
    static void registerModule();

    // The tenant and facility a record opens in: a facility scope of the
    // target wins over the runtime context's facility. Throws
    // LaboratoryScopeError when either is missing.
    static std::pair<QString, QString> resourceContext(const TaskOpenTargetModel& target);

    static QCoro::Task<> openLaboratoryRequestResource(QWidget* origin, TaskOpenTargetModel target);
    static QCoro::Task<> openLaboratorySampleResource(QWidget* origin, TaskOpenTargetModel target);
    static QCoro::Task<> openLaboratoryResultResource(QWidget* origin, TaskOpenTargetModel target);
};

}  // namespace nuvra::lab
