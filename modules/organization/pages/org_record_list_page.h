/*
 * Joins a service fetch to the list page. fetchRows() awaits the records, turns each into a row
 * with the given function and keeps the records for the subclass's accessor.
 */
#pragma once

#include "modules/organization/data/organization_service.h"
#include "modules/organization/pages/org_list_page.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

namespace nuvra::organization {

// A list page over one kind of the service's records: one row a record,
// the records of the last load kept for the caller.
template <typename Record>
class OrgRecordListPage : public OrgListPage {
public:
    using Fetch = std::function<QCoro::Task<std::vector<Record>>(const OrganizationService&)>;
    using RowOf = OrgRow (*)(const Record&);

    const std::vector<Record>& records() const { return records_; }

protected:
    // Starts no load; the concrete page does that once it is built. rowOf is a plain function
    // pointer, so it carries no state that could expire.
    OrgRecordListPage(QString titleKey, std::shared_ptr<OrganizationService> service, Fetch fetch, RowOf rowOf, QWidget* parent)
        : OrgListPage(std::move(titleKey), parent), service_(std::move(service)), fetch_(std::move(fetch)), rowOf_(rowOf) {}

    QCoro::Task<std::vector<OrgRow>> fetchRows() override {
        const QPointer<OrgRecordListPage> self(this);
        // These copies stay valid if the page is deleted during the wait, when its members are
        // gone.
        const std::shared_ptr<OrganizationService> service = service_;
        const RowOf rowOf = rowOf_;
        auto fetching = fetch_(*service);
        std::vector<Record> records = co_await std::move(fetching);
        std::vector<OrgRow> rows;
        for (const Record& record : records) rows.push_back(rowOf(record));
        // Moved only after the rows are built from them. A fetch that throws never gets here, so
        // the earlier records stay.
        if (self) records_ = std::move(records);
        co_return rows;
    }

private:
    std::shared_ptr<OrganizationService> service_;
    Fetch fetch_;
    RowOf rowOf_;
    std::vector<Record> records_;
};

}  // namespace nuvra::organization
