#pragma once

#include "modules/education/attendance/domain/roster_ordering.h"
#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/presentation/teacher/teacher_loading_page.h"
#include "platform/common/async.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

#include <exception>
#include <memory>
#include <optional>

class QVBoxLayout;

namespace nuvra::attendance {

class RosterViewToolbar;

// The students of the teacher's sections whose absences reached a warning
// or critical level, filtered, searched and ordered; a tap opens the student.
class TeacherAlertsPage : public TeacherLoadingPage {
    Q_OBJECT
public:
    explicit TeacherAlertsPage(std::optional<QString> term, TeacherRuntimeSource runtimeSource = {}, QWidget* parent = nullptr);
    ~TeacherAlertsPage() override;

    QCoro::Task<> load();
    QCoro::Task<> openStudent(TeacherAlertItem alert);
    void setLevelFilter(const QString& level);
    void setQuery(const QString& query);
    void setSortMode(RosterSortMode mode);

    bool hasError() const { return error_ != nullptr; }
    const QList<TeacherAlertItem>& alerts() const { return alerts_; }
    QList<TeacherAlertItem> shown() const;
    const QString& levelFilter() const { return level_; }

private:
    void rebuild() override;
    design::NuvraSearchBoxParams searchParams();
    void rebuildCards();
    // The level chips with the counts of the loaded alerts.
    void fillChips();
    QWidget* alertCard(const TeacherAlertItem& alert);

    std::optional<QString> term_;
    std::shared_ptr<TeacherRuntime> runtime_;
    QList<TeacherAlertItem> alerts_;
    QString level_;
    QString query_;
    RosterSortMode sortMode_ = RosterSortMode::alphabetical;
    std::exception_ptr error_;
    // Kept across rebuilds so that typing keeps its focus.
    design::NuvraSearchBox* search_;
    QPointer<QWidget> cards_;
    QPointer<QWidget> chipRow_;
    QPointer<RosterViewToolbar> toolbar_;
    // The cards of cards_, kept by student and section across keystrokes; after the empty state.
    std::unique_ptr<design::KeyedRows> cardRows_;
    QWidget* empty_ = nullptr;
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
