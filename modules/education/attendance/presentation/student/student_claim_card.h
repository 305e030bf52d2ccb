/*
 * A widget that takes a signed-in user from picking a department to one of three claim paths:
 * "search", "code" or "new". Constructing it starts the first load, which either hands an already
 * linked account back or fills the department list. Choosing a department then decides the path,
 * and the path decides which text inputs and which submit method apply. Searches and submits are
 * coroutines, so an answer can arrive after the user has moved on, which is why the card numbers
 * its searches and holds its tasks in a scope.
 */
#pragma once

#include "modules/education/attendance/domain/claim_request_item.h"
#include "modules/education/attendance/domain/student_records.h"
#include "platform/common/async.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QWidget>

#include <functional>

namespace nuvra::attendance {

class BundleCache;

// Links a signed-in user to a student record: choose the department, then
// claim a found record, claim by number and code, or ask to join as a new
// student. A linked account is handed back through `onClaimed`.
class StudentClaimCard : public QWidget {
    Q_OBJECT
public:
    using ClaimAction = std::function<QCoro::Task<>(QString studentNumber, QString claimCode)>;

    // The cache is held by reference, so it must outlive the card. An empty `claim` is enough
    // where nothing is submitted.
    StudentClaimCard(BundleCache& bundles, ClaimAction claim, std::function<void()> onClaimed, QWidget* parent = nullptr);

    QCoro::Task<> loadInitial();
    QCoro::Task<> searchDirectory(QString text);
    // The department's allow flags pick the path, search before code before new. Found candidates
    // are cleared, and a record search still on its way is dropped.
    void chooseDepartment(const ClaimableDepartment& department);
    void setPath(const QString& path);
    // Text shorter than two characters after trimming sends nothing and is not counted in
    // recordSearches().
    QCoro::Task<> searchRecords(QString text);
    void chooseCandidate(const ClaimableStudentCandidate& candidate);
    QCoro::Task<> submitCandidate();
    QCoro::Task<> submitCode();
    // Without a student number nothing is sent and request() stays empty.
    QCoro::Task<> submitNewStudent();

    const QList<ClaimableDepartment>& departments() const { return departments_; }
    const std::optional<ClaimableDepartment>& selectedDepartment() const { return department_; }
    const QString& path() const { return path_; }
    const QList<ClaimableStudentCandidate>& candidates() const { return candidates_; }
    const std::optional<ClaimRequestItem>& request() const { return request_; }
    bool isSubmitting() const { return submitting_; }
    bool isLoadingDepartments() const { return loadingDepartments_; }
    int recordSearches() const { return recordSearches_; }
    void setSelectedGroup(std::optional<QString> groupId);
    void setSelectedStage(qint64 stage);
    void setSelectedStudyType(const QString& studyType);

    // The text inputs (kept across rebuilds).
    design::NuvraTextField* field(const QString& name) const;

signals:
    void settled();

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<> submitWith(std::function<QCoro::Task<>()> call);
    void showClaimed();
    void showRequestSubmitted(const std::optional<ClaimRequestItem>& request);
    void rebuild();
    QWidget* buildRequestBanner();
    QWidget* buildDepartmentStep();
    QWidget* buildClaimStep();
    QWidget* buildSearchForm();
    QWidget* buildCodeForm();
    QWidget* buildNewStudentForm();
    QWidget* submitButton(const QString& labelKey, const QString& icon, std::function<QCoro::Task<>()> action);
    void setSubmitting(bool submitting);
    void keepFieldsFrom(QWidget* old);

    BundleCache& bundles_;
    ClaimAction claim_;
    std::function<void()> onClaimed_;
    QList<ClaimableDepartment> departments_;
    bool loadingDepartments_ = false;
    std::optional<ClaimableDepartment> department_;
    QString path_ = QStringLiteral("search");
    QList<ClaimableStudentCandidate> candidates_;
    bool searchingCandidates_ = false;
    std::optional<ClaimableStudentCandidate> candidate_;
    std::optional<ClaimRequestItem> request_;
    std::optional<QString> groupId_;
    // Sent only when no group is chosen; a join with a group leaves the stage out.
    qint64 stage_ = 1;
    QString studyType_ = QStringLiteral("MORNING");
    bool submitting_ = false;
    int recordSearches_ = 0;
    // Only the newest search's answer is applied; earlier ones arriving late are dropped.
    quint64 directoryGeneration_ = 0;
    quint64 recordSearchGeneration_ = 0;
    QHash<QString, design::NuvraTextField*> fields_;
    QString groupCode_ = QStringLiteral("A");  // never shown: every join carries it
    QWidget* body_;
    QWidget* content_ = nullptr;
    // Declared last, so it is destroyed first, while the members its tasks may use still exist.
    TaskScope tasks_;
};

}  // namespace nuvra::attendance
