#pragma once

#include "modules/person/infrastructure/person_api_client.h"

#include <QObject>

#include <memory>
#include <optional>
#include <vector>

namespace nuvra {

// The person registry's state: one page of persons under the filter in
// force. Construction starts the first load. When loads overlap only the
// newest one commits its answer and ends the loading state.
class PersonRegistryUiService : public QObject {
    Q_OBJECT
public:
    explicit PersonRegistryUiService(std::shared_ptr<PersonApiClient> client = std::make_shared<PersonApiClient>(),
                                     QObject* parent = nullptr);

    const std::vector<PersonDTO>& persons() const { return persons_; }
    const PaginationResponse<PersonDTO>& pagination() const { return pagination_; }
    const PersonFilterDTO& filter() const { return filter_; }
    bool isLoading() const { return isLoading_; }
    const std::optional<QString>& errorMessage() const { return errorMessage_; }

    // Never fails: a failure becomes the error message and keeps the page.
    QCoro::Task<> loadPersons();

    // Each setter starts a load without waiting for it.
    void setStatusFilter(std::optional<QString> status);
    void setHasAccountFilter(std::optional<bool> hasAccount);
    void setSearchQuery(const QString& text);
    void clearFilters();
    // Ignored for pages below 1 and beyond a known page count.
    void setPage(int page);

    // True once saved and reloaded (even when the reload fails).
    QCoro::Task<bool> createPerson(PersonCreateDTO person);
    QCoro::Task<bool> updatePerson(QString personId, PersonUpdateDTO person);

signals:
    void changed();

private:
    void applyFilter(PersonFilterDTO filter);
    void beginBusy();
    QCoro::Task<bool> save(QCoro::Task<PersonDTO> saving, QString failurePrefix);

    std::shared_ptr<PersonApiClient> client_;
    std::vector<PersonDTO> persons_;
    PaginationResponse<PersonDTO> pagination_ = PaginationResponse<PersonDTO>::empty();
    PersonFilterDTO filter_;
    bool isLoading_ = false;
    std::optional<QString> errorMessage_;
    quint64 loadGeneration_ = 0;
};

}  // namespace nuvra
