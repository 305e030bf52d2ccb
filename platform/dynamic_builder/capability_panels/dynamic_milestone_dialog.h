#pragma once

#include "platform/dynamic_builder/capability_panels/milestone_draft.h"

#include <QDialog>
#include <QList>
#include <QMap>
#include <QPointer>

#include <functional>
#include <optional>

class QVBoxLayout;

namespace nuvra::design {
class NuvraButton;
class NuvraTextField;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

namespace nuvra::dynamic_builder {

// Adds or edits one milestone rule on a working copy. Modal towards the
// window behind it, where a press closes it without change.
class DynamicMilestoneDialog final : public QDialog {
    Q_OBJECT
public:
    using SaveAction = std::function<void(const LifecycleReminderRuleDTO&)>;

    struct Config {
        std::optional<LifecycleReminderRuleDTO> rule;  // none: a new rule
        QList<LifecycleAnchor> anchors;
        SaveAction onSave;
    };

    explicit DynamicMilestoneDialog(Config config, QWidget* parent = nullptr);
    ~DynamicMilestoneDialog() override;
    static DynamicMilestoneDialog* showOver(QWidget* context, Config config);

    const MilestoneDraft& draft() const { return draft_; }
    design::NuvraTextField* field(const QString& labelKey) const { return fields_.value(labelKey); }
    design::NuvraDropdown<QString>* anchorSelector() const { return anchor_; }
    const QList<design::NuvraDropdown<int>*>& hourSelectors() const { return hours_; }
    const QList<design::NuvraDropdown<QString>*>& channelSelectors() const { return channels_; }
    const QList<design::NuvraButton*>& removeButtons() const { return removes_; }
    design::NuvraButton* addReminderButton() const { return addReminder_; }
    design::NuvraButton* saveButton() const { return save_; }
    design::NuvraButton* cancelButton() const { return cancel_; }

    // Saves and closes; a blank key leaves the dialog open, unchanged.
    void save();

public slots:
    // Shown without Qt's modality: the event filter keeps input from the
    // window behind, so a press there can close the dialog.
    void open() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    design::NuvraTextField* addField(const char* labelKey, const char* hint, QString MilestoneDraft::*member, QWidget* parent);
    void redrawReminders();

    Config config_;
    MilestoneDraft draft_;
    QPointer<QWidget> behind_;
    QMap<QString, design::NuvraTextField*> fields_;
    design::NuvraDropdown<QString>* anchor_;
    QVBoxLayout* reminderRows_;
    QList<design::NuvraDropdown<int>*> hours_;
    QList<design::NuvraDropdown<QString>*> channels_;
    QList<design::NuvraButton*> removes_;
    design::NuvraButton* addReminder_;
    design::NuvraButton* save_;
    design::NuvraButton* cancel_;
};

}  // namespace nuvra::dynamic_builder
