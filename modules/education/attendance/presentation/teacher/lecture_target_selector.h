#pragma once

#include "modules/education/attendance/domain/session_open_config.h"
#include "modules/education/attendance/domain/teacher_records.h"
#include "platform/design_system/design_forward.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class QVBoxLayout;

namespace nuvra::attendance {

// Which lecture a session is for: a scheduled slot (with a room override) or
// a makeup lecture with its type and room. It holds no choice of its own:
// every change is reported as a new value, and the owner sets it back.
class LectureTargetSelector : public QWidget {
    Q_OBJECT
public:
    using Report = std::function<void(const SessionOpenConfig&)>;

    LectureTargetSelector(TeacherSection section, SessionOpenConfig config, Report report, QWidget* parent = nullptr);
    void setConfig(SessionOpenConfig config);
    const SessionOpenConfig& config() const { return config_; }
    // The makeup lecture's free room field, while shown.
    design::NuvraTextField* roomField() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void rebuild();
    void report(const SessionOpenConfig::Changes& changes);
    const SectionScheduleSlotOption* selectedSlot() const;
    QWidget* roomDropdown(const QString& labelKey, const QString& emptyLabel, bool keepLabel);

    TeacherSection section_;
    SessionOpenConfig config_;
    Report report_;
    QVBoxLayout* column_;
    QWidget* body_ = nullptr;
    // Kept across rebuilds so that typing keeps its focus.
    QPointer<design::NuvraTextField> roomField_;
};

}  // namespace nuvra::attendance
