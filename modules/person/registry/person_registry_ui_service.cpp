/*
 * Runs the loads and saves behind the registry page and keeps filter, page, loading flag and error
 * text in step, announcing changes through changed(). The filter and page setters all go through
 * applyFilter, which stores the filter and starts a load without waiting; a successful save ends
 * in a load as well. loadGeneration_ ties the loads together: each takes a new number, and one
 * that finds the counter moved on after its wait drops its answer.
 */
#include "modules/person/registry/person_registry_ui_service.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"

#include <QPointer>

namespace nuvra {

PersonRegistryUiService::PersonRegistryUiService(std::shared_ptr<PersonApiClient> client, QObject* parent)
    : QObject(parent), client_(std::move(client)) {
    // The task runs up to its first suspension right here, so the first changed() is emitted
    // before a caller has been able to connect.
    fireAndForget(loadPersons(), QStringLiteral("person registry load"));
}

void PersonRegistryUiService::beginBusy() {
    isLoading_ = true;
    errorMessage_.reset();
    emit changed();
}

QCoro::Task<> PersonRegistryUiService::loadPersons() {
    const quint64 generation = ++loadGeneration_;
    beginBusy();
    // The service may be deleted during the request: QPointer then turns null, and the frame's own
    // client pointer stays valid.
    QPointer<PersonRegistryUiService> self(this);
    auto client = client_;
    std::optional<PaginationResponse<PersonDTO>> answer;
    QString failure;
    try {
        auto requesting = client->getPersonsRegistry(filter_);
        answer = co_await std::move(requesting);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // A newer load owns the state now.
    if (!self || generation != loadGeneration_) co_return;
    if (answer) {
        pagination_ = std::move(*answer);
        persons_ = pagination_.items;
    } else {
        errorMessage_ = QStringLiteral("Failed to load persons: ") + failure;
    }
    isLoading_ = false;
    emit changed();
}

void PersonRegistryUiService::applyFilter(PersonFilterDTO filter) {
    filter_ = std::move(filter);
    fireAndForget(loadPersons(), QStringLiteral("person registry load"));
}

void PersonRegistryUiService::setStatusFilter(std::optional<QString> status) {
    // copyWith keeps a value that is not passed, so an empty status needs the clear flag to remove
    // the old one.
    const bool clear = !status.has_value();
    applyFilter(filter_.copyWith(1, {.status = std::move(status), .clearStatus = clear}));
}

void PersonRegistryUiService::setHasAccountFilter(std::optional<bool> hasAccount) {
    const bool clear = !hasAccount.has_value();
    applyFilter(filter_.copyWith(1, {.hasAccount = hasAccount, .clearHasAccount = clear}));
}

void PersonRegistryUiService::setSearchQuery(const QString& text) {
    PersonFilterDTO next = filter_.copyWith(1);
    next.search = text.isEmpty() ? std::nullopt : std::optional<QString>(text);
    applyFilter(std::move(next));
}

void PersonRegistryUiService::clearFilters() { applyFilter(PersonFilterDTO{}); }

void PersonRegistryUiService::setPage(int page) {
    if (page <= 0) return;
    // totalPages is 0 until a load succeeds, and any positive page passes then; with 3 known
    // pages, 4 is dropped.
    if (pagination_.totalPages >= 1 && page > pagination_.totalPages) return;
    applyFilter(filter_.copyWith(page));
}

QCoro::Task<bool> PersonRegistryUiService::save(QCoro::Task<PersonDTO> saving, QString failurePrefix) {
    beginBusy();
    QPointer<PersonRegistryUiService> self(this);
    QString failure;
    bool saved = false;
    try {
        co_await std::move(saving);
        saved = true;
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self) co_return saved;
    if (saved) {
        auto reloading = loadPersons();
        co_await std::move(reloading);
        co_return true;
    }
    // loadPersons ends the busy state after a good save; no reload follows a failed one, so it
    // ends here.
    errorMessage_ = failurePrefix + failure;
    isLoading_ = false;
    emit changed();
    co_return false;
}

QCoro::Task<bool> PersonRegistryUiService::createPerson(PersonCreateDTO person) {
    auto saving = save(client_->createPerson(std::move(person)), QStringLiteral("Failed to create person: "));
    co_return co_await std::move(saving);
}

QCoro::Task<bool> PersonRegistryUiService::updatePerson(QString personId, PersonUpdateDTO person) {
    auto saving =
        save(client_->updatePerson(std::move(personId), std::move(person)), QStringLiteral("Failed to update person: "));
    co_return co_await std::move(saving);
}

}  // namespace nuvra
