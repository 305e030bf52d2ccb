#pragma once

#include <QCoro/QCoroTask>

namespace nuvra::attendance {

class EducationApi;
class EvidenceStore;

struct SyncReport {
    // Pending envelopes this flush did not get to send.
    int remaining = 0;
};

// Uploads the evidence the server has not answered for, in batches, and keeps
// each verdict on its envelope. Network and server failures end a flush with
// what is left; they never escape it.
class AttendanceSyncService {
public:
    static constexpr int kDefaultBatchSize = 200;

    // Both must outlive the service.
    AttendanceSyncService(EducationApi& api, EvidenceStore& evidence, int batchSize = kDefaultBatchSize);

    // A flush while one runs returns at once with nothing remaining.
    QCoro::Task<SyncReport> flush();
    bool isBusy() const { return busy_; }

private:
    QCoro::Task<SyncReport> run();

    EducationApi& api_;
    EvidenceStore& evidence_;
    int batchSize_;
    bool busy_ = false;
};

}  // namespace nuvra::attendance
