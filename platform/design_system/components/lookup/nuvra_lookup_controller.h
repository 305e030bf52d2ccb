/*
 * Keeps the state of one lookup field and reports its changes through a single changed() signal.
 * Typed text passes a debounce timer into a provider search, whose answer lands in the results or
 * the error. Resolving by id and creating an entity are separate coroutines that can set the
 * value. All three operations raise their own busy flag and clear the shared error when they
 * start. A generation counter, raised by each new search and each clear, decides whether a search
 * answer may still be applied.
 */
#pragma once

#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/lookup/nuvra_lookup_types.h"

#include <QObject>
#include <QPointer>

#include <chrono>
#include <exception>
#include <memory>

namespace nuvra::design {

// The signal half of the controller (a template cannot carry Q_OBJECT).
class NuvraLookupControllerSignal : public QObject {
    Q_OBJECT
signals:
    void changed();
};

template <typename T>
struct NuvraLookupControllerOptions {
    std::shared_ptr<NuvraLookupProvider<T>> provider;
    std::optional<NuvraLookupScope> scope;
    QVariantMap filters;
    // Compared with the trimmed text: with 2, " a " has length 1 and clears the results instead of
    // searching.
    int minQueryLength = 0;
    std::optional<NuvraSelectedEntity<T>> initialValue;
    std::chrono::milliseconds debounce{300};
    Clock* clock = nullptr;  // the system clock when none
};

// The state behind one lookup field: debounced searches where only the
// newest one applies its answer, resolves by id and a create action.
template <typename T>
class NuvraLookupController : public NuvraLookupControllerSignal {
public:
    using Value = NuvraAutocompleteValue<T>;
    using CreateFn = std::function<QCoro::Task<std::optional<T>>(QString)>;

    // clock_ is read from options_, not from the moved-from parameter, so options_ has to stay
    // declared before clock_.
    explicit NuvraLookupController(NuvraLookupControllerOptions<T> options)
        : options_(std::move(options)), clock_(options_.clock ? options_.clock : &SystemClock::instance()) {
        if (options_.initialValue) value_ = Value(*options_.initialValue);
    }
    ~NuvraLookupController() override { cancelTimer(); }

    const std::optional<Value>& value() const { return value_; }
    const QString& query() const { return query_; }
    const std::vector<T>& results() const { return results_; }
    bool isSearching() const { return isSearching_; }
    bool isResolving() const { return isResolving_; }
    bool isCreating() const { return isCreating_; }
    bool isBusy() const { return isSearching_ || isResolving_ || isCreating_; }
    const std::optional<QString>& error() const { return error_; }
    int minQueryLength() const { return options_.minQueryLength; }
    const std::optional<NuvraLookupScope>& scope() const { return options_.scope; }
    const QVariantMap& filters() const { return options_.filters; }

    void onQueryChanged(const QString& text, bool forceImmediate = false) {
        query_ = text;
        // Each call restarts the wait: with 300 ms, "a" at 0, "ab" at 100 and "abc" at 200 give
        // one search, at 500 ms, for "abc".
        cancelTimer();
        const QString trimmed = text.trimmed();
        if (trimmed.size() < options_.minQueryLength) {
            clearResults();
            return;
        }
        if (forceImmediate) {
            executeSearch(trimmed);
            return;
        }
        timer_ = clock_->callAfter(options_.debounce, this, [this, trimmed] {
            // The call has fired, so its id is dropped and cancelTimer will not cancel it later.
            timer_.reset();
            executeSearch(trimmed);
        });
    }

    void executeSearch(const QString& trimmedText) {
        // Takes the number that runSearch compares after its await, which outdates the searches
        // started earlier.
        const int generation = ++generation_;
        isSearching_ = true;
        error_.reset();
        emit changed();
        NuvraLookupQuery query{trimmedText, options_.scope, 1, 20, options_.filters};
        fireAndForget(runSearch(std::move(query), generation), QStringLiteral("lookup search"));
    }

    void clearResults() {
        cancelTimer();
        // A search still running now holds an old number, so its answer cannot refill the list.
        ++generation_;
        results_.clear();
        isSearching_ = false;
        error_.reset();
        emit changed();
    }

    void selectValue(std::optional<Value> value) {
        value_ = std::move(value);
        emit changed();
    }

    // Whether a resolve makes its entity the value.
    enum class ResolveEffect { select, keepValue };

    QCoro::Task<std::optional<T>> resolveById(QString id, ResolveEffect effect = ResolveEffect::select) {
        isResolving_ = true;
        error_.reset();
        emit changed();
        QPointer<QObject> self(this);
        // The local copy keeps the provider alive during the await, even if the controller is
        // destroyed meanwhile.
        auto provider = options_.provider;
        std::optional<T> found;
        std::exception_ptr failure;
        try {
            auto resolving = provider->resolveById(std::move(id));
            found = co_await std::move(resolving);
        } catch (...) {
            failure = std::current_exception();
        }
        // The controller can be gone once the await ends, so members are touched only after this
        // check. Storing the exception lets success and failure share it.
        if (!self) co_return std::nullopt;
        isResolving_ = false;
        if (failure) {
            error_ = errorText(failure);
            emit changed();
            co_return std::nullopt;
        }
        // An id that finds nothing leaves the current value in place.
        if (found && effect == ResolveEffect::select) value_ = Value(NuvraSelectedEntity<T>{*found});
        emit changed();
        co_return found;
    }

    // The callable is taken by value, so its closure lives in this coroutine's frame while the
    // task is awaited. An empty answer or a failure keeps the value and the results.
    QCoro::Task<std::optional<T>> executeCreate(CreateFn create) {
        isCreating_ = true;
        error_.reset();
        emit changed();
        QPointer<QObject> self(this);
        std::optional<T> created;
        std::exception_ptr failure;
        try {
            auto creating = create(query_.trimmed());
            created = co_await std::move(creating);
        } catch (...) {
            failure = std::current_exception();
        }
        if (!self) co_return std::nullopt;
        isCreating_ = false;
        if (failure) {
            error_ = errorText(failure);
            emit changed();
            co_return std::nullopt;
        }
        if (created) {
            // Set before clearResults, whose changed() then announces the value and the emptied
            // list together.
            value_ = Value(NuvraSelectedEntity<T>{*created});
            clearResults();
        } else {
            emit changed();
        }
        co_return created;
    }

    // Ends a pending debounce and detaches the listeners of changed(). A search already sent is
    // not stopped and may still update the state.
    void dispose() {
        cancelTimer();
        disconnect(this, &NuvraLookupControllerSignal::changed, nullptr, nullptr);
    }

private:
    QCoro::Task<> runSearch(NuvraLookupQuery query, int generation) {
        QPointer<QObject> self(this);
        auto provider = options_.provider;
        std::optional<NuvraLookupPage<T>> page;
        std::exception_ptr failure;
        try {
            auto searching = provider->search(std::move(query));
            page = co_await std::move(searching);
        } catch (...) {
            failure = std::current_exception();
        }
        // self is tested first because generation_ is a member. If "ab" took 1 and "abc" took 2,
        // the answer to "ab" stops here and leaves isSearching_ to the newer search.
        if (!self || generation != generation_) co_return;
        isSearching_ = false;
        if (failure) {
            results_.clear();
            error_ = errorText(failure);
        } else {
            results_ = std::move(page->items);
        }
        emit changed();
    }

    void cancelTimer() {
        if (timer_) clock_->cancelCall(*timer_);
        timer_.reset();
    }

    NuvraLookupControllerOptions<T> options_;
    Clock* clock_;
    std::optional<Value> value_;
    QString query_;
    std::vector<T> results_;
    bool isSearching_ = false;
    bool isResolving_ = false;
    bool isCreating_ = false;
    std::optional<QString> error_;
    std::optional<Clock::CallId> timer_;
    int generation_ = 0;
};

}  // namespace nuvra::design
