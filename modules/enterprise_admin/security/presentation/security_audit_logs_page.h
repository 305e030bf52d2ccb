#pragma once

#include "modules/enterprise_admin/management/presentation/load_slot.h"
#include "modules/enterprise_admin/security/models/security_audit_log_dto.h"
#include "platform/design_system/design_forward.h"

#include <QColor>
#include <QWidget>

#include <vector>

class QVBoxLayout;

namespace nuvra {

// The decision badge's text and fill: primary for "SUCCESS", the error
// colour for anything else, each over itself at alpha 38.
struct AuditBadgeColours {
    QColor text;
    QColor fill;
};
AuditBadgeColours auditBadgeColours(const QString& decision, const design::ControlTheme& theme);
// Below 768 the page keeps the smaller outer margin.
bool auditPageIsCompact(int width);

// Every entry of the organization's security audit log, as received.
class SecurityAuditLogsPage : public QWidget {
    Q_OBJECT
public:
    static const QString kTableId;  // "admin.audit_logs"

    explicit SecurityAuditLogsPage(QWidget* parent = nullptr);

    // Starts a new read; a read still running is no longer looked at.
    void fetchLogs();
    const LoadSlot<std::vector<SecurityAuditLogDTO>>& logs() const { return logs_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    QWidget* buildList(const std::vector<SecurityAuditLogDTO>& entries);
    void applyMargin();

    LoadSlot<std::vector<SecurityAuditLogDTO>> logs_;
    QVBoxLayout* layout_;
    QWidget* shown_ = nullptr;
};

}  // namespace nuvra
