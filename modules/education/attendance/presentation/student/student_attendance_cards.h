#pragma once

#include "modules/education/attendance/data/evidence_envelope.h"
#include "modules/education/attendance/domain/student_records.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>

class QLabel;

namespace nuvra::attendance {

class EvidenceStore;

// Who the student is and how their attendance stands.
QWidget* studentIdentityHeader(const StudentDashboardSnapshot& dashboard);

struct TrustSummary;
// The session's trust line; empty for the level none.
QString trustLineText(const TrustSummary& trust);

struct SessionCardActions {
    bool busy = false;
    std::function<void()> scan;
    std::function<void()> typeCode;
};
// One open session with its badges, end time, trust line and check-in buttons.
QWidget* studentSessionCard(const StudentSessionInfo& session, const QList<EvidenceEnvelope>& evidence,
                            const SessionCardActions& actions);

// One enrolled course and its standing; tapping it opens the course.
QWidget* studentCourseCard(const StudentEnrolledCourse& course, bool live, std::function<void()> onTap);

// Shown while evidence waits for upload; follows the store's pending count by
// itself, without the page.
class PendingBanner : public QWidget {
    Q_OBJECT
public:
    PendingBanner(EvidenceStore& store, std::function<void()> syncNow, QWidget* parent = nullptr);
    void setBusy(bool busy);
    design::NuvraButton* syncButton() const { return button_; }

private:
    void follow(int count);

    std::function<void()> syncNow_;
    QLabel* text_;
    design::NuvraButton* button_;
    int count_ = 0;
    bool busy_ = false;
};

}  // namespace nuvra::attendance
