#pragma once

#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QString>
#include <QWidget>

#include <memory>
#include <vector>

class QVBoxLayout;

namespace nuvra::organization {

// One row of a structure list as drawn; `key` names its record across loads.
struct OrgRow {
    QString key;
    QString icon;
    QString title;
    QString subtitle;
    QString chip;  // empty: no chip
};

// A structure list page: a spinner while the first load runs, then the
// title over a card of rows; a failed load shows the error with a retry.
// Only the newest load's answer is shown. A reload updates the rows in place:
// only rows whose record changed are built again, the scroll stays.
class OrgListPage : public QWidget {
    Q_OBJECT
public:
    bool isLoading() const { return loading_; }
    bool hasFailed() const { return !failure_.isEmpty(); }
    int rowCount() const { return rowCount_; }
    // Rows built since the page was made.
    int rowsBuilt() const { return rowsBuilt_; }
    void reload();
    ~OrgListPage() override;

protected:
    OrgListPage(QString titleKey, QWidget* parent);
    // Subclasses call it last in their constructor.
    void start() { reload(); }
    virtual QCoro::Task<std::vector<OrgRow>> fetchRows() = 0;

private:
    QCoro::Task<> load();
    void render(const std::vector<OrgRow>& rows);

    QString titleKey_;
    QVBoxLayout* layout_;
    QWidget* view_ = nullptr;
    bool loading_ = true;
    QString failure_;
    std::unique_ptr<design::KeyedRows> rows_;
    int rowCount_ = 0;
    int rowsBuilt_ = 0;
    int generation_ = 0;
};

}  // namespace nuvra::organization
