#pragma once

#include "modules/education/attendance/data/user_scoped_secret_store.h"
#include "platform/common/async.h"

#include <QString>

#include <QCoro/QCoroTask>

#include <functional>
#include <memory>
#include <stdexcept>

namespace nuvra {
class SecureStore;
}  // namespace nuvra

namespace nuvra::attendance {

// The process-wide protected store every education runtime keeps its keys in.
SecureStore& educationKeychain();
// The signed-in user's id; throws when nobody is signed in.
QString signedInUserId();
// Calls `drop` whenever the session is cleared or another user signs in.
void dropOnIdentityChange(const std::function<void()>& drop);

template <typename Runtime>
class UserRuntimeSlot;

// The runtime of the user `setup` names: the slot's, else built from `setup`.
template <typename Runtime, typename Setup>
QCoro::Task<std::shared_ptr<Runtime>> ensureRuntimeFor(UserRuntimeSlot<Runtime>& slot, Setup setup,
                                                       QCoro::Task<std::shared_ptr<Runtime>> (*build)(Setup)) {
    const QString scope = educationUserScope(setup.tenantId, setup.userId);
    auto ensuring = slot.ensure(scope, [setup = std::move(setup), build] { return build(setup); });
    co_return co_await std::move(ensuring);
}

// Where a per-user runtime lives: one at a time, for the user scope it was
// built for. Another scope drops the kept one first; callers during a build
// share it, and a failed build keeps nothing, so the next call builds again.
template <typename Runtime>
class UserRuntimeSlot {
public:
    using Build = std::function<QCoro::Task<std::shared_ptr<Runtime>>()>;
    using Stop = std::function<void(Runtime&)>;

    // `stop` runs on the kept runtime when it is dropped.
    explicit UserRuntimeSlot(Stop stop = {}) : stop_(std::move(stop)) {}

    QCoro::Task<std::shared_ptr<Runtime>> ensure(QString scope, Build build) {
        if (runtime_ && scope_ != scope) drop();
        if (runtime_) {
            // A named copy: the slot must keep its own reference.
            std::shared_ptr<Runtime> kept = runtime_;
            co_return kept;
        }
        auto building = build_.run([this, build = std::move(build), scope]() -> QCoro::Task<std::shared_ptr<Runtime>> {
            auto made = build();
            std::shared_ptr<Runtime> runtime = co_await std::move(made);
            runtime_ = runtime;
            scope_ = scope;
            co_return runtime;
        });
        std::shared_ptr<Runtime> runtime = co_await std::move(building);
        // A build for another user that was joined is not this caller's runtime.
        if (runtime->scope() != scope) throw std::runtime_error("the signed-in user changed while the runtime was built");
        co_return runtime;
    }

    // Watches the identity once, dropping the runtime when the user goes.
    void watchIdentity() {
        if (watchingIdentity_) return;
        watchingIdentity_ = true;
        dropOnIdentityChange([this] { drop(); });
    }

    // Forgets the runtime; holders keep theirs until they let go.
    void drop() {
        if (runtime_ && stop_) stop_(*runtime_);
        runtime_.reset();
        scope_.clear();
    }

private:
    Stop stop_;
    std::shared_ptr<Runtime> runtime_;
    QString scope_;
    SharedTask<std::shared_ptr<Runtime>> build_;
    bool watchingIdentity_ = false;
};

}  // namespace nuvra::attendance
