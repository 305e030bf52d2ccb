#pragma once

// Visits built from JSON as the back end sends them, and a visit
// repository whose answers the test scripts and releases.

#include "modules/laboratory/contracts/collection_visits/collection_visit_repository.h"
#include "modules/laboratory/contracts/errors/lab_domain_exception.h"
#include "platform/common/async.h"

#include <deque>
#include <memory>

namespace nuvra::lab::test {

inline CollectionVisitRequestDTO visitOf(Json json) { return CollectionVisitRequestDTO::fromJson(json); }

// A visit with an appointment starting at `start` (a JSON text or null).
inline CollectionVisitRequestDTO scheduledAt(const char* uuid, const char* start, const char* status = "SCHEDULED") {
    Json appointments = Json::array();
    if (start) appointments.push_back({{"scheduled_start", start}, {"status", "CONFIRMED"}});
    return visitOf({{"uuid", uuid}, {"visit_number", uuid}, {"status", status}, {"appointments", appointments}});
}

// Each fetch waits for release() and then answers with the next scripted
// outcome: visits, or a failure when the list is empty and failing is set.
class ScriptedVisitRepository final : public ICollectionVisitRepository {
public:
    struct Answer {
        std::vector<CollectionVisitRequestDTO> visits;
        bool fail = false;
    };

    std::deque<Answer> answers;
    std::vector<std::shared_ptr<detail::Wakeup>> waiting;
    bool holdAnswers = false;
    int fetches = 0;
    std::vector<LabVisitScope> scopes;
    std::vector<int> windows;

    // Releases the oldest held fetch.
    void releaseOldest() {
        auto wakeup = waiting.front();
        waiting.erase(waiting.begin());
        wakeup->wake();
    }
    void releaseNewest() {
        auto wakeup = waiting.back();
        waiting.pop_back();
        wakeup->wake();
    }

    QCoro::Task<std::vector<CollectionVisitRequestDTO>> fetchCollectionVisits(LabVisitScope scope, int days) override {
        ++fetches;
        scopes.push_back(scope);
        windows.push_back(days);
        Answer answer = answers.empty() ? Answer{} : answers.front();
        if (!answers.empty()) answers.pop_front();
        if (holdAnswers) {
            auto wakeup = std::make_shared<detail::Wakeup>();
            waiting.push_back(wakeup);
            co_await detail::WakeupAwaiter{wakeup.get()};
        }
        if (answer.fail) throw LabDomainRuleException(QStringLiteral("boom"), QStringLiteral("HTTP_ERROR"));
        co_return answer.visits;
    }
    QCoro::Task<CollectionVisitRequestDTO> scheduleAppointment(LabVisitScope, LabAppointmentInput) override {
        throw LabDomainRuleException(QStringLiteral("not scripted"), QStringLiteral("HTTP_ERROR"));
        co_return {};
    }
    QCoro::Task<CollectionVisitRequestDTO> transitionTask(LabVisitScope, LabTaskTransitionInput) override {
        throw LabDomainRuleException(QStringLiteral("not scripted"), QStringLiteral("HTTP_ERROR"));
        co_return {};
    }
};

}  // namespace nuvra::lab::test
