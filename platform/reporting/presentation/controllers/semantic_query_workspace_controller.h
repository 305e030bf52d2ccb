#pragma once

#include "platform/reporting/presentation/controllers/semantic_query_workspace_service.h"
#include "platform/reporting/presentation/controllers/semantic_query_workspace_state.h"

#include <QObject>
#include <QString>

#include <QCoro/QCoroTask>

#include <exception>
#include <functional>
#include <optional>

namespace nuvra::reporting {

struct SavedRevisionStart {
    std::optional<qint64> initialSavedRevision;
    std::optional<qint64> initialSavedVersionNumber;
};

// The model behind the query designer: the query being edited, its catalog
// and the answers of validate, preview and save. Only the latest request of
// each kind is applied, and nothing after dispose().
class SemanticQueryWorkspaceController : public QObject {
    Q_OBJECT
public:
    SemanticQueryWorkspaceController(QString applicationCode, SemanticQueryBindingV2 initialBinding,
                                     std::optional<QString> savedQueryId, QString semanticModelCode,
                                     SemanticQueryWorkspaceService service, SavedRevisionStart revision = {},
                                     QObject* parent = nullptr);

    const SemanticQueryWorkspaceStatePtr& state() const { return state_; }
    const QString& applicationCode() const { return applicationCode_; }
    const QString& semanticModelCode() const { return semanticModelCode_; }
    bool isDisposed() const { return disposed_; }

    // Never fail; each completes when its call has ended.
    QCoro::Task<> initialize();
    QCoro::Task<> validate();
    QCoro::Task<> preview(SemanticQueryBindingV2 binding);
    // Raises StateError "OPERATION_IN_PROGRESS" while a save runs, and the
    // server's error after recording its code.
    QCoro::Task<SavedQueryDraftResult> saveQuery(QString code, LabelMap names);

    void updateBinding(const SemanticQueryBindingV2& binding);
    void toggleEntity(const QString& entityCode);
    void removeEntityAndAssociatedMembers(const QString& entityCode);
    void setRootEntity(const QString& entityCode);
    void toggleMember(const StatisticalSemanticMember& member);
    void updateMemberAggregation(const QString& memberCode, const std::optional<QString>& aggregationCode);
    void updateFilterTree(const std::optional<SemanticFilterNode>& node);
    void updateSort(const QList<SemanticQuerySort>& sort);
    void updateGrouping(const QStringList& grouping);
    void updateLimit(int limit);

    void dispose();

    // The code a failed save records.
    static QString saveErrorCode(const std::exception_ptr& error);

signals:
    void stateChanged();

private:
    void publish(SemanticQueryWorkspaceStatePtr next);
    bool current(int ticket, const int& sequence) const { return !disposed_ && ticket == sequence; }

    // A call that raises `busy` while it runs; only the newest of its
    // `sequence` lands, and any failure records `failureCode`.
    struct GuardedCall {
        bool SemanticQueryWorkspaceState::*busy;
        std::optional<bool> SemanticQueryWorkspaceChanges::*busyChange;
        int SemanticQueryWorkspaceController::*sequence;
        QString failureCode;
    };
    // `start` makes the call; `landed` turns its answer into the changes published with `busy` lowered.
    template <class Reply>
    QCoro::Task<> runGuarded(GuardedCall call, std::function<QCoro::Task<Reply>(const SemanticQueryWorkspaceService&)> start,
                             std::function<SemanticQueryWorkspaceChanges(Reply)> landed);
    // Whether a member code is one of the catalog's members of `entityCode`.
    std::function<bool(const QString& memberCode)> memberOfEntity(const QString& entityCode) const;

    SemanticQueryWorkspaceService service_;
    QString applicationCode_;
    QString semanticModelCode_;
    SemanticQueryWorkspaceStatePtr state_;
    bool disposed_ = false;
    int loadSequence_ = 0;
    int validationSequence_ = 0;
    int previewSequence_ = 0;
    int saveSequence_ = 0;
};

}  // namespace nuvra::reporting
