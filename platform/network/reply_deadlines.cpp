#include "platform/network/reply_deadlines.h"

#include <QNetworkReply>
#include <QTimer>

#include <algorithm>
#include <utility>

namespace nuvra {

namespace {

// Set when the thread's keeper is destroyed at the thread's end: a request
// frame destroyed after that (held by a static, say) has nothing to leave.
thread_local bool keeperGone = false;

}  // namespace

HttpFailureKind ReplyWatch::phaseTimeoutKind() const {
    if (sent) return HttpFailureKind::receiveTimeout;
    if (sending) return HttpFailureKind::sendTimeout;
    return HttpFailureKind::connectionTimeout;
}

ReplyWatch::Clock::time_point ReplyWatch::deadline() const {
    return lastActivity + (sent ? receiveLimit : sending ? sendLimit : connectLimit);
}

ReplyDeadlines::Entry::Entry(ReplyDeadlines* keeper, std::shared_ptr<ReplyWatch> watch)
    : keeper_(keeper), watch_(std::move(watch)) {}

ReplyDeadlines::Entry::Entry(Entry&& other) noexcept
    : keeper_(std::exchange(other.keeper_, nullptr)), watch_(std::move(other.watch_)) {}

ReplyDeadlines::Entry::~Entry() {
    if (keeper_ != nullptr && !keeperGone) keeper_->remove(watch_.get());
}

ReplyDeadlines::~ReplyDeadlines() { keeperGone = true; }

ReplyDeadlines& ReplyDeadlines::ofThread(QObject& owner) {
    thread_local ReplyDeadlines keeper(owner);
    if (keeper.owner_ != &owner) {
        // A new manager on this thread: the old timer went with the old one.
        keeper.owner_ = &owner;
        keeper.timer_.clear();
    }
    return keeper;
}

ReplyDeadlines::Entry ReplyDeadlines::add(std::shared_ptr<ReplyWatch> watch) {
    const auto deadline = watch->deadline();
    watches_.push_back(watch);
    if (!timer_ || !timer_->isActive() || deadline < armedFor_) armFor(deadline);
    return Entry(this, std::move(watch));
}

void ReplyDeadlines::noteActivity(ReplyWatch& watch) {
    watch.lastActivity = ReplyWatch::Clock::now();
    // Later deadlines wait for the timer to catch up with them; only an
    // earlier one (a shorter limit in the new phase) moves it.
    const auto deadline = watch.deadline();
    if (deadline < armedFor_ && timer_ && timer_->isActive()) armFor(deadline);
}

void ReplyDeadlines::remove(const ReplyWatch* watch) {
    const auto found = std::find_if(watches_.begin(), watches_.end(), [watch](const auto& kept) { return kept.get() == watch; });
    if (found == watches_.end()) return;
    *found = std::move(watches_.back());
    watches_.pop_back();
    // The timer stays armed: stopping and restarting it per request costs
    // more than one wasted wake-up.
}

void ReplyDeadlines::armFor(ReplyWatch::Clock::time_point deadline) {
    if (!timer_) {
        if (!owner_) return;
        timer_ = new QTimer(owner_.data());
        timer_->setSingleShot(true);
        QObject::connect(timer_.data(), &QTimer::timeout, timer_.data(), [this] { expire(); });
    }
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(deadline - ReplyWatch::Clock::now());
    timer_->start(std::max(wait, std::chrono::milliseconds(0)));
    armedFor_ = deadline;
}

void ReplyDeadlines::expire() {
    const auto now = ReplyWatch::Clock::now();
    std::vector<std::shared_ptr<ReplyWatch>> expired;
    for (auto it = watches_.begin(); it != watches_.end();) {
        if ((*it)->deadline() > now) {
            ++it;
            continue;
        }
        (*it)->timedOut = true;
        (*it)->timeoutKind = (*it)->phaseTimeoutKind();
        expired.push_back(std::move(*it));
        it = watches_.erase(it);
    }
    // Aborting ends a request at once, which can add or remove watches:
    // the list is settled first.
    for (const auto& watch : expired) {
        if (watch->reply) watch->reply->abort();
    }
    if (watches_.empty()) return;
    const auto earliest = std::min_element(watches_.begin(), watches_.end(),
                                           [](const auto& a, const auto& b) { return a->deadline() < b->deadline(); });
    armFor((*earliest)->deadline());
}

}  // namespace nuvra
