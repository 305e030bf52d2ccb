#pragma once

#include <QCoro/QCoroTask>

#include <QString>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace nuvra::organization {

// One row of a structure list as drawn.
struct OrgRow {
    QString icon;
    QString title;
    QString subtitle;
    QString chip;  // empty: no chip
};

// A structure list page: a spinner while the first load runs, then the
// title over a card of rows; a failed load shows the error with a retry.
// Only the newest load's answer is shown.
class OrgListPage : public QWidget {
    Q_OBJECT
public:
    bool isLoading() const { return loading_; }
    bool hasFailed() const { return !failure_.isEmpty(); }
    int rowCount() const { return rowCount_; }
    void reload();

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
    int rowCount_ = 0;
    int generation_ = 0;
};

}  // namespace nuvra::organization
