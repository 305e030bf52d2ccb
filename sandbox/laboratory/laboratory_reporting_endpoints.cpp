/*
 * Serves the report template routes of a catalog version and two reporting routes, analytics over
 * a chosen range and a command center of current figures. One ReportingStandIn is shared by the
 * handlers and works on the server's stored rows, keeping no figures between requests. Template
 * requests first check the right, then that the version belongs to the caller's organization, and
 * then reach the stored row. Analytics builds the same figures for the range and for the equally
 * long one before it, and compares them. The command center instead walks requests, samples, tests
 * and result sets once each for its counts and average times.
 */
#include "sandbox/laboratory/laboratory_route_families.h"

#include "sandbox/access_guard.h"
#include "sandbox/api_error.h"
#include "sandbox/laboratory/laboratory_access.h"
#include "sandbox/laboratory/laboratory_catalog_seed.h"
#include "sandbox/laboratory/laboratory_demo_seed.h"
#include "sandbox/laboratory/laboratory_report_placeholders.h"
#include "sandbox/laboratory/laboratory_report_template_demo.h"
#include "sandbox/laboratory/laboratory_stage_performance.h"
#include "sandbox/multipart_form.h"
#include "sandbox/route_table.h"
#include "sandbox/sandbox_request.h"
#include "sandbox/sandbox_server.h"
#include "sandbox/security/security_store.h"
#include "sandbox/word/word_reader.h"
#include "sandbox/word/word_writer.h"

#include <QDateTime>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QTimeZone>

#include <algorithm>
#include <memory>

namespace nuvra::sandbox::laboratory {
namespace {

// A text that does not parse gives an invalid time, so callers that compare or subtract have to
// check isValid first.
QDateTime instant(const Json& json, std::string_view key) {
    return QDateTime::fromString(readString(json, key), Qt::ISODateWithMs).toUTC();
}

// Counts in whole seconds, so 5400 seconds give 1.5 hours; the result is negative when `to` lies
// before `from`.
double hoursBetween(const QDateTime& from, const QDateTime& to) { return double(from.secsTo(to)) / 3600.0; }

// The value at `share` (0..1) of the sorted list; null when it is empty.
Json percentile(std::vector<double> values, double share) {
    // The list is taken by value because it is sorted here; the caller's order stays as it was.
    if (values.empty()) return nullptr;
    std::sort(values.begin(), values.end());
    // Picks the nearest element instead of interpolating. With 4 values and share 0.5 the position
    // is 0.5 * 3 + 0.5 = 2, the third value; with 10 values and 0.9 it is 8.6, cut to 8, the
    // ninth. The minimum keeps the index inside the list.
    return values[size_t(std::min<double>(double(values.size() - 1), share * double(values.size() - 1) + 0.5))];
}

// Hours from `from` to `to` of a record, when it holds both in that order.
void addHours(std::vector<double>& into, const Json& record, std::string_view from, std::string_view to) {
    const QDateTime start = instant(record, from);
    const QDateTime end = instant(record, to);
    // Equal moments count as zero hours. A record that lacks a moment or holds them in reverse
    // adds nothing, so it does not pull the average down.
    if (start.isValid() && end.isValid() && start <= end) into.push_back(hoursBetween(start, end));
}

double averageOf(const std::vector<double>& values) {
    // Gives 0 for an empty list where percentile gives null, so an average of 0 hours can also
    // mean that no record had both moments.
    if (values.empty()) return 0.0;
    double sum = 0;
    for (const double v : values) sum += v;
    return sum / double(values.size());
}

// The most buckets one analytics answer holds (over five years of days).
constexpr qint64 kMaxBuckets = 2000;

// The demo laboratory's zone: buckets are its calendar days.
const QTimeZone& facilityZone() {
    // Built once on the first call and then shared, since the zone is needed for each moment put
    // into a bucket.
    static const QTimeZone zone("Asia/Baghdad");
    return zone;
}

// A share in percent (96.5); null when there is nothing to share.
Json percentOf(qint64 part, qint64 whole) { return whole == 0 ? Json(nullptr) : Json(100.0 * double(part) / double(whole)); }

class ReportingStandIn {
public:
    // Keeps a reference, so the server has to outlive this object.
    explicit ReportingStandIn(SandboxServer& server) : server_(server) {}

    // The right is checked before the version, so a caller without it gets the same refusal
    // whether or not the version exists. Without a stored template, existing_template stays null
    // and the placeholders are still listed.
    HttpReply templateFields(const Caller& caller, const QString& versionId) const {
        requireRight(server_, caller, caller.facility, "laboratory.report.template");
        requireOwnVersion(caller, versionId);
        const auto stored = storedTemplate(caller, versionId);
        Json existing = nullptr;
        if (stored) {
            const Json& t = stored->document;
            existing = {{"template_uuid", toStdString(stored->id)},
                        {"template_name", t.value("template_name", "")},
                        {"version_number", t.value("version_number", 1)},
                        {"status", t.value("status", "PUBLISHED")},
                        {"file_name", t.value("file_name", "")},
                        {"file_size", t.value("file_size", 0)},
                        {"has_file", true},
                        {"detected_placeholders", t.value("detected_placeholders", Json::array())}};
        }
        return HttpReply::envelope({{"test_version_uuid", toStdString(versionId)},
                                    {"placeholders", reportPlaceholders(catalogVersion(caller, versionId))},
                                    {"existing_template", existing}});
    }

    // Runs as a chain in which a missing file, a renderer that is down or an unreadable document
    // throws. Once the document can be scanned the answer is a verdict, also when it is negative;
    // a row is written just for a positive one.
    HttpReply uploadTemplate(const SandboxRequest& request, const Caller& caller, const QString& versionId) const {
        requireRight(server_, caller, caller.facility, "laboratory.report.template");
        requireOwnVersion(caller, versionId);
        const MultipartForm form = parseMultipartForm(request.header("content-type"), request.body);
        const FormPart* file = form.file(QStringLiteral("template_file"));
        // A part that is present but empty is treated like a missing one.
        if (file == nullptr || file->data.isEmpty()) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("template_file is required."));
        }
        // A demo switch: the renderer that would check the template is down.
        if (qEnvironmentVariableIsSet("NUVRA_SANDBOX_REPORT_RENDERER_DOWN")) {
            throw ApiError(503, QStringLiteral("REPORT_RENDERER_UNAVAILABLE"),
                           QStringLiteral("The report renderer is not available."));
        }
        const word::DocxScan scan = word::scanDocx(file->data);
        // The scan's own code and message reach the client, so INVALID_DOCX and FILE_TOO_LARGE
        // both arrive as a bad request.
        if (!scan.errorCode.isEmpty()) throw ApiError::badRequest(scan.errorCode, scan.message);
        // The same placeholder list that templateFields shows, so what the client was offered is
        // what an upload is measured against.
        const QStringList offered = offeredTokens(reportPlaceholders(catalogVersion(caller, versionId)));
        Json found = Json::array();
        Json invalid = Json::array();
        for (const QString& token : scan.placeholders) {
            found.push_back(toStdString(token));
            // Whole tokens are compared, braces and case included. An unknown token is listed in
            // both arrays, since `found` holds whatever the scan detected.
            if (!offered.contains(token)) invalid.push_back(toStdString(token));
        }
        // A document without any token is not published either: the verdict is then INVALID with
        // an empty list of invalid placeholders.
        const bool canPublish = !found.empty() && invalid.empty();
        if (canPublish) {
            // Read before the old row is removed, because the new version number is one more than
            // its number; without a previous row it starts at 1.
            const auto previous = storedTemplate(caller, versionId);
            // Stored under an id of ours; the client's file name is metadata only.
            Json document{
                {"uuid", toStdString(newUuid())},
                {"version_id", toStdString(versionId)},
                {"template_name", toStdString(form.field(QStringLiteral("name")).value_or(QStringLiteral("Report template")))},
                {"file_name", toStdString(file->fileName.value_or(QStringLiteral("template.docx")))},
                {"file_size", file->data.size()},
                {"version_number", previous ? previous->document.value("version_number", 1) + 1 : 1},
                {"status", "PUBLISHED"},
                {"detected_placeholders", found},
                {"content_base64", file->data.toBase64().toStdString()},
                {"created_at", toStdString(server_.resources().timestampNow())}};
            // The new row has a new id and would not overwrite the old one. Removing the old row
            // keeps one template per version and facility, which storedTemplate relies on when it
            // takes the first match.
            if (previous)
                server_.resources().remove(QLatin1String(kTemplates), previous->id, facilityScope(caller, caller.facility));
            insertRow(server_, kTemplates, caller, caller.facility, document);
        }
        return HttpReply::envelope({{"status", canPublish ? "VALID" : "INVALID"},
                                    {"detected_placeholders", found},
                                    {"invalid_placeholders", invalid},
                                    {"can_publish", canPublish},
                                    {"suggestions", Json::object()}});
    }

    // Unlike templateFields, which answers null for a version without a template, this throws not
    // found, as there are no bytes to send.
    HttpReply downloadTemplate(const Caller& caller, const QString& versionId) const {
        requireRight(server_, caller, caller.facility, "laboratory.report.template");
        requireOwnVersion(caller, versionId);
        const auto stored = storedTemplate(caller, versionId);
        if (!stored) throw ApiError::notFound(QStringLiteral("No template is stored for this version."));
        // The file is stored as Base64 text inside the JSON row, so it is decoded here to give
        // back the uploaded bytes.
        HttpReply reply =
            HttpReply::bytes(QByteArray::fromBase64(QByteArray::fromStdString(stored->document.value("content_base64", ""))),
                             "application/vnd.openxmlformats-officedocument.wordprocessingml.document");
        reply.headers.append(
            qMakePair(QByteArray("Content-Disposition"), attachmentDisposition(readString(stored->document, "file_name"))));
        // Tells browsers to keep to the declared content type instead of guessing one from the
        // bytes.
        reply.headers.append(qMakePair(QByteArray("X-Content-Type-Options"), QByteArray("nosniff")));
        return reply;
    }

    // The checks run from cheap to costly: right, dataset, range and bucket count come before any
    // rows are read. The summary is compared with the previous period, while series, distribution
    // and test rows describe the current one alone.
    HttpReply analytics(const SandboxRequest& request, const Caller& caller) const {
        const Json body = request.jsonObjectBody();
        requireReportingRight(caller, "laboratory.report.view");
        if (readString(body, "dataset") != QLatin1String("laboratory.overview")) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("Unknown dataset."));
        }
        const QDateTime from = instant(body, "date_from");
        const QDateTime to = instant(body, "date_to");
        // Equal dates pass; as the end is exclusive, such a range counts no records.
        if (!from.isValid() || !to.isValid() || to < from) {
            throw ApiError::badRequest(QStringLiteral("VALIDATION_ERROR"), QStringLiteral("date_from and date_to form a range."));
        }
        const Json filters = readObject(body, "filters");
        // A filter that is left out reads as an empty text, which restricts nothing.
        const Filters chosen{readString(filters, "project_name"), readString(filters, "test_definition_code")};
        const QString granularity = readString(body, "granularity");
        // A range of more buckets than a chart can draw is refused before any is made.
        const qint64 days = from.date().daysTo(to.date()) + 1;
        // An estimate from above for months, as it divides by the shortest month: 365 days give
        // 365 / 28 + 1 = 14 months, or 365 / 7 + 1 = 53 weeks. Any other granularity counts as
        // days, in step with bucketOf and nextBucket.
        const qint64 bucketCount = granularity == QLatin1String("MONTH")  ? days / 28 + 1
                                   : granularity == QLatin1String("WEEK") ? days / 7 + 1
                                                                          : days;
        if (bucketCount > kMaxBuckets) {
            throw ApiError::badRequest(
                QStringLiteral("RANGE_TOO_LARGE"),
                QStringLiteral(
                    "The range holds about %1 buckets; at most %2 are answered. Choose a shorter range or larger buckets.")
                    .arg(bucketCount)
                    .arg(kMaxBuckets));
        }
        const Period current = periodOf(caller, from, to, chosen);
        // The previous period of equal length, for the change of every figure.
        const Period previous = periodOf(caller, from.addMSecs(-from.msecsTo(to)), from, chosen);
        Json comparison = Json::object();
        for (const auto& [key, value] : current.summary.items()) {
            const Json& before = previous.summary.contains(key) ? previous.summary.at(key) : Json(nullptr);
            // A figure that is null in either period, or was 0 before, has no percentage and is
            // answered as null. A count going from 10 to 12 gives 100 * 2 / 10 = 20.
            const bool comparable = value.is_number() && before.is_number() && before.get<double>() != 0;
            comparison[key] =
                comparable ? Json(100.0 * (value.get<double>() - before.get<double>()) / before.get<double>()) : Json(nullptr);
        }
        // Every bucket of the range, the empty ones as zeros; the end is exclusive,
        // so a period ending at midnight has no bucket for the day it ends on.
        QMap<QDate, std::array<qint64, 3>> buckets;
        const QDate last = bucketOf(to.addMSecs(-1), granularity);
        // Starts at the beginning of the bucket that holds `from`, not at `from` itself: with
        // months, a range from 15 January opens with the bucket of 1 January. That bucket still
        // counts just the records inside the range.
        for (QDate day = bucketOf(from, granularity); day <= last; day = nextBucket(day, granularity)) buckets[day] = {0, 0, 0};
        // periodOf keeps only moments inside the range, so these lookups hit buckets made above. A
        // moment outside it would silently add a bucket of its own.
        for (const QDateTime& at : current.requestTimes) buckets[bucketOf(at, granularity)][0] += 1;
        for (const QDateTime& at : current.receptionTimes) buckets[bucketOf(at, granularity)][1] += 1;
        for (const QDateTime& at : current.completionTimes) buckets[bucketOf(at, granularity)][2] += 1;
        Json series = Json::array();
        for (auto it = buckets.cbegin(); it != buckets.cend(); ++it) {
            // The label is the bucket's first day in the laboratory's zone, written without an
            // offset; the map's order makes the series run by date.
            series.push_back({{"period", toStdString(it.key().toString(QStringLiteral("yyyy-MM-ddT00:00:00")))},
                              {"requests", it.value()[0]},
                              {"received_samples", it.value()[1]},
                              {"completed_tests", it.value()[2]}});
        }
        return HttpReply::envelope({{"as_of", toStdString(server_.resources().timestampNow())},
                                    {"summary", current.summary},
                                    {"comparison_percent", comparison},
                                    {"series", series},
                                    {"status_distribution", current.distribution},
                                    {"test_performance", current.performance}});
    }

    HttpReply commandCenter(const SandboxRequest& request, const Caller& caller) const {
        requireReportingRight(caller, "laboratory.dashboard.view");
        const auto organization = request.queryValue(QStringLiteral("organization_id"));
        // The parameter is optional and an empty one passes, but it cannot be used to look into
        // another organization.
        if (organization && !organization->isEmpty() && *organization != caller.organization) {
            throw ApiError::forbidden(QStringLiteral("Only the organization of the session."));
        }
        const ResourceScope scope = facilityScope(caller, caller.facility);
        QMap<QString, qint64> requests;
        qint64 approvedWithoutSamples = 0;
        for (const ResourceRow& row : rowsIn(server_, kRequests, scope)) {
            // Counts by whatever status the rows hold. A status that no row has is missing from
            // the map and reads as 0 in the answer below.
            requests[readString(row.document, "intake_status")] += 1;
            if (readString(row.document, "intake_status") == QLatin1String("APPROVED") &&
                readString(row.document, "processing_status") == QLatin1String("NOT_RECEIVED")) {
                ++approvedWithoutSamples;
            }
        }
        QMap<QString, qint64> samples;
        std::vector<double> collectionToReception, receptionToAcceptance, acceptanceToMeasurement, scheduledToMeasurement,
            entryToVerification;
        for (const ResourceRow& row : rowsIn(server_, kSamples, scope)) {
            samples[readString(row.document, "status")] += 1;
            // Works on a copy, so that the acceptance time can be added for addHours without
            // touching the row.
            Json moments = row.document;
            for (const Json& log : readArray(row.document, "custody_logs")) {
                // A sample's acceptance is read from its custody log; when it holds several
                // ACCEPTED entries, the last one in the list counts.
                if (readString(log, "action") == QLatin1String("ACCEPTED")) moments["accepted_at"] = log.value("timestamp", "");
            }
            addHours(collectionToReception, moments, "collected_at", "received_at");
            addHours(receptionToAcceptance, moments, "received_at", "accepted_at");
        }
        QMap<QString, qint64> tests;
        qint64 overdue = 0;
        // The store's clock is the reference for overdue work and for the weekly trend, so both
        // agree with the timestamps the store gives out.
        const QDateTime now = QDateTime::fromString(server_.resources().timestampNow(), Qt::ISODateWithMs).toUTC();
        std::vector<Json> testDocuments;
        for (const ResourceRow& row : rowsIn(server_, kTests, scope)) {
            tests[readString(row.document, "status")] += 1;
            if (isOverdueAt(row.document, now)) ++overdue;
            // Finished work carries every moment of its way.
            addHours(acceptanceToMeasurement, row.document, "accepted_at", "measured_at");
            addHours(scheduledToMeasurement, row.document, "scheduled_at", "measured_at");
            // Tests add their time from measurement to verification here, and result sets add
            // theirs from entry below. Both go into one list, so the average weighs each record
            // alike.
            addHours(entryToVerification, row.document, "measured_at", "verified_at");
            testDocuments.push_back(row.document);
        }
        QMap<QString, qint64> results;
        for (const ResourceRow& row : rowsIn(server_, kResultSets, scope)) {
            results[readString(row.document, "status")] += 1;
            addHours(entryToVerification, row.document, "entered_at", "verified_at");
        }
        // The two windows are seven days each and meet at now minus seven days. The end is
        // exclusive, so a request created at that moment counts in the current window alone.
        const qint64 current = countCreatedBetween(scope, now.addDays(-7), now);
        const qint64 previous = countCreatedBetween(scope, now.addDays(-14), now.addDays(-7));
        // With no requests in the earlier week the change is given as 0, not null as in analytics.
        // Going from 4 to 6 gives 50.
        const double change = previous == 0 ? 0.0 : 100.0 * double(current - previous) / double(previous);
        const QString asOf = server_.resources().timestampNow();
        return HttpReply::envelope({{"operational_kpis",
                                     {{"as_of", toStdString(asOf)},
                                      {"organization_approval_pending_requests", requests.value("PENDING_APPROVAL")},
                                      {"approved_requests_pending_sample", approvedWithoutSamples},
                                      {"samples_awaiting_reception_count", samples.value("COLLECTED")},
                                      {"samples_rejected_count", samples.value("REJECTED")},
                                      {"scheduled_work_items_count", tests.value("WAITING_SAMPLE")},
                                      {"pending_work_items_count", tests.value("READY_FOR_EXECUTION")},
                                      {"in_progress_work_items_count", tests.value("IN_PROGRESS")},
                                      {"measured_work_items_count", results.value("READY_FOR_REVIEW")},
                                      {"overdue_work_items_count", overdue},
                                      {"results_awaiting_verification_count", results.value("READY_FOR_REVIEW")},
                                      {"corrected_results_count", 0}}},
                                    {"turnaround_times",
                                     {{"collection_to_reception_avg_hours", averageOf(collectionToReception)},
                                      {"reception_to_acceptance_avg_hours", averageOf(receptionToAcceptance)},
                                      {"acceptance_to_measurement_avg_hours", averageOf(acceptanceToMeasurement)},
                                      {"scheduled_to_measurement_avg_hours", averageOf(scheduledToMeasurement)},
                                      {"result_entry_to_verification_avg_hours", averageOf(entryToVerification)}}},
                                    {"stage_performance", stagePerformanceOf(testDocuments, now)},
                                    {"trends",
                                     {{"current_period_value", current},
                                      {"previous_period_value", previous},
                                      {"change_absolute", current - previous},
                                      {"change_percent", change},
                                      {"trend_direction", current > previous ? "UP" : (current < previous ? "DOWN" : "FLAT")}}},
                                    {"as_of", toStdString(asOf)}});
    }

private:
    // An empty text means that the filter is off.
    struct Filters {
        QString project;
        QString code;
    };

    // The figures of one period: the summary, the distribution and the
    // per-test rows, and the moments the series counts.
    struct Period {
        // Filled last, once the lists and counters it draws on are complete. Each key here also
        // becomes a key of the comparison in analytics.
        Json summary;
        Json distribution = Json::array();
        Json performance = Json::array();
        std::vector<QDateTime> requestTimes, receptionTimes, completionTimes;
    };

    // What a live record belongs to, through its request: the project and the
    // codes of the tests asked for.
    struct RequestFacts {
        QString project;
        // A set, because a request can name the same test several times and the filter asks only
        // whether it is there.
        QSet<QString> codes;
    };

    static RequestFacts factsOf(const Json& request) {
        RequestFacts facts{readString(request, "project_name"), {}};
        // The test codes of a request can stand under either key, so both lists are merged.
        for (const char* list : {"items", "tests"}) {
            for (const Json& entry : readArray(request, list)) facts.codes.insert(readString(entry, "laboratory_test_code"));
        }
        return facts;
    }

    // Every figure of a period counts only what the filters choose; the end is exclusive.
    Period periodOf(const Caller& caller, const QDateTime& from, const QDateTime& to, const Filters& filters) const {
        // An unreadable or missing time is in no period, so such a record is left out instead of
        // counted at a wrong place.
        const auto inRange = [&](const Json& row, std::string_view key) {
            const QDateTime at = instant(row, key);
            return at.isValid() && at >= from && at < to;
        };
        Period period;
        const ResourceScope scope = facilityScope(caller, caller.facility);
        QHash<QString, RequestFacts> requests;  // by id and by number
        for (const ResourceRow& row : rowsIn(server_, kRequests, scope)) {
            // Each request is indexed before the filters and the range apply. Samples and tests of
            // this period may belong to a request created long before it, and they still need its
            // project and codes.
            const RequestFacts facts = factsOf(row.document);
            for (const QString& key : {row.id, readString(row.document, "request_number")}) {
                if (!key.isEmpty()) requests.insert(key, facts);
            }
            if (!filters.project.isEmpty() && facts.project != filters.project) continue;
            if (!filters.code.isEmpty() && !facts.codes.contains(filters.code)) continue;
            if (inRange(row.document, "created_at")) period.requestTimes.push_back(instant(row.document, "created_at"));
        }
        const auto chosen = [&](const Json& record, const QString& ownCode) {
            const QString uuid = readString(record, "request_uuid");
            // The request's id comes first and its number is the fallback. When neither is known
            // the facts are empty, and the project is then taken from the record itself.
            RequestFacts facts = requests.value(requests.contains(uuid) ? uuid : readString(record, "request_number"));
            if (facts.project.isEmpty()) facts.project = readString(record, "project_name");
            if (!filters.project.isEmpty() && facts.project != filters.project) return false;
            if (filters.code.isEmpty()) return true;
            // A test is judged by its own code, a sample by the codes of its request. If a request
            // asks for A and B and the filter is A, its samples count, but its test B does not.
            return ownCode.isEmpty() ? facts.codes.contains(filters.code) : ownCode == filters.code;
        };
        qint64 sampleCount = 0;
        qint64 rejected = 0;
        for (const ResourceRow& row : rowsIn(server_, kSamples, scope)) {
            if (!chosen(row.document, {})) continue;
            // A sample is dated by its reception, or by its creation while it has not been
            // received.
            const char* at = row.document.contains("received_at") ? "received_at" : "created_at";
            if (!inRange(row.document, at)) continue;
            if (row.document.contains("received_at")) period.receptionTimes.push_back(instant(row.document, "received_at"));
            // Includes samples not yet received, so the base of the rejection rate can be larger
            // than received_sample_count.
            ++sampleCount;
            if (readString(row.document, "status") == QLatin1String("REJECTED")) ++rejected;
        }
        std::vector<double> turnaround;
        qint64 withinDue = 0;
        QMap<QString, qint64> statuses;
        QMap<QString, std::pair<Json, std::vector<double>>> perTest;
        const auto countCompleted = [&](const Json& test) {
            period.completionTimes.push_back(instant(test, "completed_at"));
            const double hours = hoursBetween(instant(test, "created_at"), instant(test, "completed_at"));
            turnaround.push_back(hours);
            const QDateTime due = instant(test, "due_at");
            // A test without a readable due time counts as within due. With 4 completed tests, one
            // of them late, the compliance rate is 75.
            if (!due.isValid() || instant(test, "completed_at") <= due) ++withinDue;
            auto& entry = perTest[readString(test, "laboratory_test_code")];
            // The document is kept for the test's names; the last one read for a code supplies
            // them.
            entry.first = test;
            entry.second.push_back(hours);
        };
        for (const ResourceRow& row : rowsIn(server_, kTests, scope)) {
            const Json& test = row.document;
            if (!chosen(test, readString(test, "laboratory_test_code"))) continue;
            // Status and completion are dated differently. A test created in February and
            // completed in March belongs to February's distribution and to March's completions and
            // turnaround.
            if (inRange(test, "created_at")) statuses[readString(test, "status")] += 1;
            if (readString(test, "status") == QLatin1String("COMPLETED") && inRange(test, "completed_at")) countCompleted(test);
        }
        for (auto it = statuses.cbegin(); it != statuses.cend(); ++it)
            period.distribution.push_back({{"status", toStdString(it.key())}, {"count", it.value()}});
        for (auto it = perTest.cbegin(); it != perTest.cend(); ++it) {
            period.performance.push_back({{"code", toStdString(it.key())},
                                          {"name_ar", it.value().first.value("test_name_ar", "")},
                                          {"name_en", it.value().first.value("test_name_en", "")},
                                          {"completed_count", it.value().second.size()},
                                          {"median_tat_hours", percentile(it.value().second, 0.5)}});
        }
        // Median, 90th percentile and both rates are null when nothing was counted, while the
        // counts are 0; the comparison depends on that difference.
        period.summary = {{"request_count", period.requestTimes.size()},
                          {"completed_test_count", turnaround.size()},
                          {"median_tat_hours", percentile(turnaround, 0.5)},
                          {"p90_tat_hours", percentile(turnaround, 0.9)},
                          {"sla_compliance_rate", percentOf(withinDue, qint64(turnaround.size()))},
                          {"sample_rejection_rate", percentOf(rejected, sampleCount)},
                          {"received_sample_count", period.receptionTimes.size()}};
        return period;
    }

    // Has to step along the same grid that bucketOf snaps to. As month buckets start on day 1,
    // adding a month lands on day 1 again and never on a shortened month end.
    static QDate nextBucket(const QDate& day, const QString& granularity) {
        if (granularity == QLatin1String("MONTH")) return day.addMonths(1);
        if (granularity == QLatin1String("WEEK")) return day.addDays(7);
        return day.addDays(1);
    }

    void requireReportingRight(const Caller& caller, const char* right) const {
        if (security::holdsAtFacility(server_, caller.user.id, caller.organization, caller.facility, QLatin1String(right)))
            return;
        throw missingRight(right);
    }

    // The catalog version a template belongs to; null when the id names none.
    Json catalogVersion(const Caller& caller, const QString& versionId) const {
        // The scope names tenant and organization but no facility, so a catalog is shared by an
        // organization's facilities while templates are stored per facility. Versions sit inside
        // their definition's document, hence the walk through both.
        for (const ResourceRow& row : rowsIn(server_, kCatalogDefinitions,
                                             ResourceScope{caller.tenant, caller.organization, std::nullopt, std::nullopt})) {
            for (const Json& version : readArray(row.document, "versions")) {
                if (readString(version, "uuid").compare(versionId, Qt::CaseInsensitive) == 0) return version;
            }
        }
        return nullptr;
    }

    // A version of another organization's catalog is not found here.
    void requireOwnVersion(const Caller& caller, const QString& versionId) const {
        // An id that exists nowhere and one of another organization give the same answer, so the
        // reply does not tell them apart.
        if (catalogVersion(caller, versionId).is_null()) throw ApiError::notFound(QStringLiteral("Catalog version not found."));
    }

    // Searches the caller's facility alone, so another facility of the same organization does not
    // see this template.
    std::optional<ResourceRow> storedTemplate(const Caller& caller, const QString& versionId) const {
        ListQuery query;
        query.collection = QLatin1String(kTemplates);
        query.scope = facilityScope(caller, caller.facility);
        query.conditions = {{QStringLiteral("$.version_id"), versionId}};
        query.limit = 1;
        const auto rows = server_.resources().list(query).rows;
        if (rows.empty()) return std::nullopt;
        return rows.front();
    }

    static QDate bucketOf(const QDateTime& at, const QString& granularity) {
        // The day is taken in the laboratory's zone, not in UTC: 21:30 UTC on 1 March is already 2
        // March in Baghdad, three hours ahead.
        const QDate day = at.toTimeZone(facilityZone()).date();
        if (granularity == QLatin1String("MONTH")) return QDate(day.year(), day.month(), 1);
        // Qt numbers the days from Monday as 1 to Sunday as 7, so weeks start on Monday: a
        // Thursday, 4, goes back 3 days.
        if (granularity == QLatin1String("WEEK")) return day.addDays(-(day.dayOfWeek() - 1));
        return day;
    }

    qint64 countCreatedBetween(const ResourceScope& scope, const QDateTime& from, const QDateTime& to) const {
        qint64 count = 0;
        for (const ResourceRow& row : rowsIn(server_, kRequests, scope)) {
            const QDateTime created = instant(row.document, "created_at");
            if (created.isValid() && created >= from && created < to) ++count;
        }
        return count;
    }

    SandboxServer& server_;
};

}  // namespace

void registerReportingEndpoints(SandboxServer& server) {
    // Each handler captures this pointer, which keeps the object alive for as long as one of the
    // routes exists.
    auto lab = std::make_shared<ReportingStandIn>(server);
    seedReportTemplateDemo(server);
    auto& routes = server.routes();
    const QString versions = QStringLiteral("/api/v1/laboratory/catalog/versions/{id}/report-template/");
    const QString reports = QStringLiteral("/api/v1/laboratory/reports/");
    const ScopeRule facilityWide = ScopeRule::facilityWide();
    const auto id = [](const PathParams& params) { return params.value(QStringLiteral("id")); };
    routes.addHandler("GET", versions, facilityWide, [lab, id](const SandboxRequest&, const Caller& c, const PathParams& p) {
        return lab->templateFields(c, id(p));
    });
    // The last argument adds 64 KiB to the document limit, as room for the boundaries, part
    // headers and name field that a multipart body carries beside the file.
    routes.addHandler(
        "POST", versions, facilityWide,
        [lab, id](const SandboxRequest& r, const Caller& c, const PathParams& p) { return lab->uploadTemplate(r, c, id(p)); },
        word::kMaxDocxBytes + 64 * 1024);
    routes.addHandler(
        "GET", versions + "download/", facilityWide,
        [lab, id](const SandboxRequest&, const Caller& c, const PathParams& p) { return lab->downloadTemplate(c, id(p)); });
    routes.addHandler("POST", reports + "analytics-query/", facilityWide,
                      [lab](const SandboxRequest& r, const Caller& c, const PathParams&) { return lab->analytics(r, c); });
    routes.addHandler("GET", reports + "command-center/", facilityWide,
                      [lab](const SandboxRequest& r, const Caller& c, const PathParams&) { return lab->commandCenter(r, c); });
}

}  // namespace nuvra::sandbox::laboratory
