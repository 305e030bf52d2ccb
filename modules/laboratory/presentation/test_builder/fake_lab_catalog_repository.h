/*
 * Stands in for the catalog so that tests can read back which calls were made, in what order and
 * with which ids. The save, publish, rename and lifecycle operations share one sequence: record
 * the call, throw if the operation is listed in failing, then answer. Because recording comes
 * first, a refused call still appears in the log. The log belongs jointly to the test and the
 * fake, so several fakes can write into one sequence.
 */
#pragma once

// A catalog repository kept in memory for tests of the builder's host: every
// call is written to a shared log, and any operation can be made to fail.

#include "modules/laboratory/contracts/catalog/lab_catalog_repository.h"
#include "modules/laboratory/contracts/errors/lab_domain_exception.h"

#include <QSet>
#include <QStringList>

#include <memory>

namespace nuvra::lab::testing {

class FakeLabCatalogRepository final : public ILabCatalogRepository {
public:
    explicit FakeLabCatalogRepository(std::shared_ptr<QStringList> log) : log_(std::move(log)) {}

    // Operations ("save", "publish", "rename", "deprecate", "reactivate") that throw.
    QSet<QString> failing;
    // Drafts that were accepted; a refused save is logged but not added here.
    std::vector<LabTestVersionDTO> saved;

    // The two fetches are recorded but never consult failing, and answer with an empty list or a
    // default version.
    QCoro::Task<std::vector<LabTestVersionDTO>> fetchDefinitions(QString, std::optional<QString>) override {
        record(QStringLiteral("fetch"));
        co_return {};
    }
    QCoro::Task<LabTestVersionDTO> fetchVersion(QString, QString versionId) override {
        record(QStringLiteral("version ") + versionId);
        co_return {};
    }
    QCoro::Task<LabTestVersionDTO> saveDraftDefinition(LabTestVersionDTO draft, QString tenantId) override {
        record(QStringLiteral("save ") + draft.testDefinitionId + QStringLiteral(" @") + tenantId);
        failIf(QStringLiteral("save"));
        saved.push_back(draft);
        LabTestVersionDTO answer = draft;
        // The answer's id differs from the draft's, so a test can tell which of the two a later
        // publish used: a draft for GLU comes back as server-GLU.
        answer.id = QStringLiteral("server-") + draft.testDefinitionId;
        co_return answer;
    }
    QCoro::Task<LabTestVersionDTO> publishDraftDefinition(QString tenantId, QString versionId) override {
        record(QStringLiteral("publish ") + versionId + QStringLiteral(" @") + tenantId);
        failIf(QStringLiteral("publish"));
        co_return {};
    }
    QCoro::Task<Json> reactivateDefinition(QString id, QString tenantId, std::optional<QString> facilityId) override {
        record(QStringLiteral("reactivate ") + id + where(tenantId, facilityId));
        failIf(QStringLiteral("reactivate"));
        co_return Json::object();
    }
    QCoro::Task<Json> deprecateDefinition(QString id, QString tenantId, std::optional<QString> facilityId) override {
        record(QStringLiteral("deprecate ") + id + where(tenantId, facilityId));
        failIf(QStringLiteral("deprecate"));
        co_return Json::object();
    }
    QCoro::Task<Json> renameDefinition(QString id, QString nameAr, QString nameEn, QString tenantId,
                                       std::optional<QString> facilityId) override {
        record(QStringLiteral("rename ") + id + QLatin1Char(' ') + nameAr + QLatin1Char('/') + nameEn +
               where(tenantId, facilityId));
        failIf(QStringLiteral("rename"));
        co_return Json::object();
    }
    // These three neither log nor fail; they answer with an empty object.
    QCoro::Task<Json> importTemplate(std::optional<QString>, QString, QString, QString) override { co_return Json::object(); }
    QCoro::Task<Json> checkCanDeleteDefinition(QString, std::optional<QString>, QString) override { co_return Json::object(); }
    QCoro::Task<Json> deleteDefinition(QString, std::optional<QString>, QString) override { co_return Json::object(); }

private:
    void record(const QString& call) { log_->append(call); }
    // Thrown inside a coroutine, the exception is held by the task and surfaces where the task is
    // awaited. The message ends with the operation, as in "The catalog refused the save", and
    // tests compare it.
    void failIf(const QString& operation) const {
        if (failing.contains(operation))
            throw LabDomainRuleException(QStringLiteral("The catalog refused the ") + operation, QStringLiteral("REFUSED"), 409);
    }
    // Gives " @tenant-7/fac-7" with a facility and " @tenant-7" without one.
    static QString where(const QString& tenantId, const std::optional<QString>& facilityId) {
        return QStringLiteral(" @") + tenantId + (facilityId ? QStringLiteral("/") + *facilityId : QString());
    }

    std::shared_ptr<QStringList> log_;
};

}  // namespace nuvra::lab::testing
