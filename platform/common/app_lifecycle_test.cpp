/*
 * Feeds each Qt state into the lifecycle object and compares the sequence an observer records with
 * the expected one.
 */
#include "platform/common/app_lifecycle.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace nuvra {
namespace {

TEST(AppLifecycle, ApplicationStatesReachObservers) {
    struct Row {
        Qt::ApplicationState state;
        AppLifecycleState expected;
    };
    const std::vector<Row> rows{{Qt::ApplicationActive, AppLifecycleState::resumed},
                                {Qt::ApplicationInactive, AppLifecycleState::inactive},
                                {Qt::ApplicationHidden, AppLifecycleState::hidden},
                                {Qt::ApplicationSuspended, AppLifecycleState::paused}};
    std::vector<AppLifecycleState> seen;
    // The connection is kept because the lifecycle object outlives this test while the lambda
    // refers to the local `seen`.
    const auto connection = QObject::connect(&AppLifecycle::instance(), &AppLifecycle::stateChanged,
                                             [&seen](AppLifecycleState state) { seen.push_back(state); });
    // The mapping is checked directly and then through the slot, which is private and so is called
    // by name. A direct connection runs it before the call returns, which keeps `seen` in row
    // order.
    for (const Row& row : rows) {
        EXPECT_EQ(AppLifecycle::fromApplicationState(row.state), row.expected);
        // The slot the application's own signal is joined to.
        QMetaObject::invokeMethod(&AppLifecycle::instance(), "onApplicationStateChanged", Qt::DirectConnection,
                                  Q_ARG(Qt::ApplicationState, row.state));
    }
    // detached has no row above because no Qt state produces it.
    AppLifecycle::instance().emitState(AppLifecycleState::detached);
    // Has to happen before `seen` goes out of scope; a later emission would write to a dead
    // vector.
    QObject::disconnect(connection);
    EXPECT_EQ(seen,
              (std::vector<AppLifecycleState>{AppLifecycleState::resumed, AppLifecycleState::inactive, AppLifecycleState::hidden,
                                              AppLifecycleState::paused, AppLifecycleState::detached}));
}

}  // namespace
}  // namespace nuvra
