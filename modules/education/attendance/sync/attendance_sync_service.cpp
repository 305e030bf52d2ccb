/*
 * Sends pending evidence to the server batch by batch and stores the verdicts that come back.
 * flush() admits one run at a time and run() does the work: it opens the store, takes a list of
 * what is pending, and for each batch uploads, collects the verdicts and marks them before the
 * next batch goes out. A failure in a later batch therefore leaves the earlier verdicts stored.
 */
#include "modules/education/attendance/sync/attendance_sync_service.h"

#include "modules/education/attendance/data/evidence_store.h"
#include "modules/education/attendance/infrastructure/education_api.h"
#include "modules/education/attendance/infrastructure/education_readers.h"
#include "platform/attendance_crypto/attendance_errors.h"
#include "platform/errors/nuvra_api_exception.h"

#include <QHash>
#include <QLoggingCategory>

namespace nuvra::attendance {

namespace {

Q_LOGGING_CATEGORY(lcSync, "nuvra.education.sync")

// Clears the busy flag however the flush ends.
struct BusyGuard {
    bool& busy;
    explicit BusyGuard(bool& flag) : busy(flag) { busy = true; }
    ~BusyGuard() { busy = false; }
};

}  // namespace

AttendanceSyncService::AttendanceSyncService(EducationApi& api, EvidenceStore& evidence, int batchSize)
    : api_(api), evidence_(evidence), batchSize_(batchSize) {}

QCoro::Task<SyncReport> AttendanceSyncService::flush() {
    // The zero returned here means only that this call sent nothing, not that the store is empty.
    if (busy_) co_return SyncReport{};
    const BusyGuard guard(busy_);
    auto running = run();
    co_return co_await std::move(running);
}

QCoro::Task<SyncReport> AttendanceSyncService::run() {
    auto opening = evidence_.open();
    co_await std::move(opening);
    // A snapshot: evidence appended while the uploads run waits for the next flush.
    const QList<EvidenceEnvelope> pending = evidence_.pending();
    const int count = int(pending.size());
    // With 450 pending and batches of 200 the offsets are 0, 200 and 400, and the last batch holds
    // 50. The batch size must be above zero for the loop to advance.
    for (int offset = 0; offset < count; offset += batchSize_) {
        QList<Json> batch;
        for (int i = offset; i < std::min(count, offset + batchSize_); ++i) batch.append(pending[i].toWire());
        QList<Json> results;
        try {
            auto sending = api_.syncEvidence(std::move(batch));
            results = co_await std::move(sending);
        } catch (const NuvraApiException& error) {
            qCInfo(lcSync) << "Evidence upload stopped:" << error.error().code;
            // The failed batch counts as unsent: if the second of those batches fails, 450 - 200 =
            // 250 remain.
            co_return SyncReport{count - offset};
        } catch (const EducationFormatError& error) {
            qCInfo(lcSync) << "Evidence upload stopped:" << error.what();
            co_return SyncReport{count - offset};
        }
        // One write for the whole answer: the results are merged first.
        QList<std::pair<QString, Json>> verdicts;
        for (const Json& result : results) {
            const auto uuid = result.find("event_uuid");
            // A result without an id matches no envelope, so its evidence stays pending even
            // though the flush may report 0 remaining.
            if (uuid == result.end() || uuid->is_null()) continue;
            // Thrown outside the try block, so it leaves flush() as an exception, before any
            // verdict of this answer is stored.
            if (!uuid->is_string()) throw FormatError("a sync result's event_uuid is not a text");
            verdicts.append({toQString(uuid->get<std::string>()), result});
        }
        auto marking = evidence_.markSyncedAll(std::move(verdicts));
        co_await std::move(marking);
    }
    co_return SyncReport{0};
}

}  // namespace nuvra::attendance
