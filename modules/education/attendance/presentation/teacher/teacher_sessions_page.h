/*
 * Holds the state behind the teacher's course list: what the last applied load brought, what was
 * chosen for each section, and the start controls now on show. Coroutines replace the first, the
 * setters change the second, and rebuild() turns both into widgets. Coroutine parameters are taken
 * by value, because a reference could dangle after the first suspension.
 */
#pragma once

#include "modules/education/attendance/domain/session_open_config.h"
#include "modules/education/attendance/domain/student_records.h"
#include "modules/education/attendance/domain/teacher_records.h"
#include "modules/education/attendance/presentation/teacher/teacher_loading_page.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"
#include "platform/design_system/support/keyed_rows.h"

#include <QHash>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <exception>
#include <functional>
#include <memory>
#include <optional>

namespace nuvra::attendance {

class LectureTargetSelector;

// What the teacher shell hands its courses page.
struct TeacherSessionsInputs {
    // Unset means no restriction, which is what the shell's "all" entries lead to; the same holds
    // for department.
    std::optional<QString> term;
    std::optional<QString> department;
    // Called with the unfiltered list after a successful newest load, before the page stores it.
    // It may be empty, and it may delete the page.
    std::function<void(const QList<TeacherSection>&)> onSectionsLoaded;
};

// The teacher's courses: a card per section with its counts and either the
// start panel or the way back into its running session; the manual marks
// waiting for upload and the personal schedule above them.
class TeacherSessionsPage : public TeacherLoadingPage {
    Q_OBJECT
public:
    // settled(): a load, a start or an upload has finished.
    explicit TeacherSessionsPage(TeacherSessionsInputs inputs, TeacherRuntimeSource runtimeSource = {},
                                 QWidget* parent = nullptr);

    // Only the newest load applies its answer.
    QCoro::Task<> load();
    // Does nothing before a load has succeeded; a failed upload clears the busy state and is
    // thrown on to the caller.
    QCoro::Task<> syncPendingNow();
    QCoro::Task<> start(TeacherSection section, bool offlineMode = false,
                        std::optional<SessionOpenConfig> overrideConfig = std::nullopt);
    // Does nothing for an unknown section id, and enters the running session if the section has
    // one.
    QCoro::Task<> startFromSchedule(QString sectionId, QString slotId);
    // Finishes only after the reload that follows the live page.
    QCoro::Task<> openLive(QString sessionId, QString sectionLabel, QString sectionId, std::optional<QDateTime> endsAt,
                           bool offlineMode = false);
    QCoro::Task<> openHistory(TeacherSection section);

    void setLocalDepartment(std::optional<QString> department);
    void setDuration(const QString& sectionId, int minutes);
    void toggleMethod(const QString& sectionId, const QString& method);
    void setLectureTarget(const QString& sectionId, const SessionOpenConfig& config);

    bool isBusy() const { return busy_; }
    bool hasError() const { return error_ != nullptr; }
    int pendingCount() const { return pendingCount_; }
    const QList<TeacherSection>& sections() const { return sections_; }
    QList<TeacherSection> shownSections() const;
    QStringList departments() const;
    const std::optional<QString>& localDepartment() const { return localDepartment_; }
    QSet<QString> methodsOf(const QString& sectionId) const { return methods_.value(sectionId); }
    // Gives 0 for a section without an entry, where start() would fall back to the section's
    // default.
    int durationOf(const QString& sectionId) const { return durations_.value(sectionId); }
    SessionOpenConfig lectureTargetOf(const QString& sectionId) const { return targets_.value(sectionId); }
    // Course cards built since the page was made.
    int cardsBuilt() const { return cardsBuilt_; }

private:
    void rebuild() override;
    void showAlone(QWidget* content);
    QList<design::KeyedRows::Row> listRows();
    QWidget* pendingBanner();
    QWidget* departmentChips();
    QWidget* sectionCard(const TeacherSection& section);
    QWidget* startPanel(const TeacherSection& section);
    QWidget* openSessionActions(const TeacherSection& section);
    design::NuvraButtonParams startParams(const TeacherSection& section, bool offline);
    void showChoices(const QString& sectionId);
    void addDefaultChoices();
    void setBusy(bool busy);
    void run(QCoro::Task<> task, const QString& what);

    TeacherSessionsInputs inputs_;
    // Null until a load has succeeded; start() and syncPendingNow() return at once without it.
    std::shared_ptr<TeacherRuntime> runtime_;
    QList<TeacherSection> sections_;
    // Unset when the schedule could not be read, even though the load itself succeeded.
    std::optional<PersonalScheduleModel> schedule_;
    // This and the next two hashes are keyed by section id. Entries are not removed on a reload,
    // so a section that comes back finds its choices.
    QHash<QString, QSet<QString>> methods_;
    QHash<QString, int> durations_;
    QHash<QString, SessionOpenConfig> targets_;
    std::optional<QString> localDepartment_;
    int pendingCount_ = 0;
    bool busy_ = false;
    // Null after a successful load; otherwise rebuild() shows the error panel whatever sections_
    // holds.
    std::exception_ptr error_;
    design::KeyedVersions<TeacherSection> sectionLooks_;
    design::KeyedVersions<PersonalScheduleModel> scheduleLooks_;
    int cardsBuilt_ = 0;
    // A shown start panel's controls, so a choice updates them in place.
    struct StartControls {
        // A copy, so that showChoices() can make new button parameters without searching
        // sections_.
        TeacherSection section;
        QPointer<LectureTargetSelector> selector;
        QHash<int, QPointer<design::NuvraChip>> durations;
        QHash<QString, QPointer<design::NuvraChip>> methods;
        QPointer<design::NuvraButton> start;
        QPointer<design::NuvraButton> offline;
    };
    QHash<QString, StartControls> startControls_;
    // Being the last member it is destroyed first, while the members its tasks use still exist;
    // keep it at the end.
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
