#pragma once

#include "modules/enterprise_admin/theme/presentation/tabs/policy_assignment_rules.h"
#include "platform/common/json.h"

#include <QCoro/QCoroTask>

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra {

class AppearancePolicyService;

struct PolicyAssignmentState {
    PolicyScope scope = PolicyScope::organization;
    bool activeMode = true;
    QString pinnedVersion = QStringLiteral("1.0.0");
    bool allowUserThemeOverride = true;
    bool allowUserBrightnessOverride = true;
    qint64 expectedRevision = 1;
    bool loading = false;
    bool saving = false;
    bool conflict = false;
    std::optional<qint64> conflictRevision;
    std::optional<Json> serverPolicy;

    QString versionText() const { return activeMode ? QStringLiteral("active") : pinnedVersion; }
};

// The policy binding of the assignments tab: reads the selected scope's
// policy, writes it with the revision last read, and keeps the user's edits
// through a refused write. Ids come from the signed-in context each time;
// a missing or placeholder id is never sent.
class EditorAssignmentsController : public QObject {
    Q_OBJECT
public:
    struct Sources {
        std::shared_ptr<AppearancePolicyService> service;
        std::function<QString()> organizationId;
        std::function<QString()> facilityId;
    };

    explicit EditorAssignmentsController(Sources sources, QObject* parent = nullptr);

    const PolicyAssignmentState& state() const { return state_; }
    const QString& themeCode() const { return themeCode_; }

    // The context's ids; empty when missing or a placeholder.
    QString organizationId() const;
    QString facilityId() const;
    // Whether the scope can be read and written in this context.
    bool isScopeAvailable(PolicyScope scope) const;

    // Starts on the draft's theme: pins its version and reads the scope's policy.
    void open(const QString& themeCode, const QString& themeVersion);
    void setThemeCode(const QString& themeCode);
    void setScope(PolicyScope scope);
    void setActiveMode(bool active);
    void setPinnedVersion(const QString& version);
    void setAllowUserThemeOverride(bool allowed);
    void setAllowUserBrightnessOverride(bool allowed);

    QCoro::Task<> loadPolicyForCurrentScope();
    QCoro::Task<> savePolicy();
    // With the conflict's policy, takes it in place of the edits; without, reads afresh.
    QCoro::Task<> reloadServerPolicyDiscardEdits();
    // Writes again expecting the server's latest revision; nothing without one.
    QCoro::Task<> overwriteServer();

signals:
    void changed();
    // A design::NuvraSnackBarType and its text.
    void toastRequested(int type, const QString& text);

private:
    QString idOf(PolicyScope scope) const;
    void takeReading(const PolicyReading& reading);
    void clearConflict();

    Sources sources_;
    PolicyAssignmentState state_;
    QString themeCode_;
    quint64 loadGeneration_ = 0;
};

}  // namespace nuvra
