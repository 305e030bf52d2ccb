#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/models/platform_task_model.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class QBoxLayout;
class QLabel;
class QVBoxLayout;

namespace nuvra {

class PlatformTaskService;
class TaskDetailReminders;

using ParticipantAction = std::function<void(const TaskParticipantModel&)>;

struct TaskParticipantActions {
    ParticipantAction claim, release, complete;
};

// The overview tab: the task as cards (voided notice, description, facts,
// participants, delegation, linked records, watchers, reminders), in two
// columns from 1000 logical pixels on and one below. A card is built again
// only when what it shows changes (or the columns change); the others stay,
// with the scroll and focus. The reminders card keeps state of its own.
class TaskDetailOverview : public QWidget {
    Q_OBJECT
public:
    TaskDetailOverview(std::shared_ptr<PlatformTaskService> service, TaskParticipantActions actions, QWidget* parent = nullptr);
    ~TaskDetailOverview() override;

    void setTask(const PlatformTaskModel& task, bool busy);
    TaskDetailReminders* reminders() const { return reminders_; }
    bool isWide() const { return wide_; }
    // The object names of the cards shown, in layout order (columns left
    // then right).
    QStringList cardNames() const;
    // Cards built since the tab was made, and participant rows.
    int cardsBuilt() const { return cardsBuilt_; }
    int participantRowsBuilt() const { return participantRowsBuilt_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void rebuild();
    // Lays out the columns for the width; every card is built again.
    void arrange();
    QWidget* descriptionCard(const PlatformTaskModel& task);
    QWidget* infoCard(const PlatformTaskModel& task);
    QWidget* participantsCard(const PlatformTaskModel& task);
    void fillParticipants(const PlatformTaskModel& task);
    QWidget* participantRow(const PlatformTaskModel& task, const TaskParticipantModel& participant, QWidget* parent);
    QWidget* delegationCard(const PlatformTaskModel& task);
    QWidget* linksCard(const PlatformTaskModel& task);
    QWidget* watchersCard(const PlatformTaskModel& task);

    TaskParticipantActions actions_;
    std::optional<PlatformTaskModel> task_;
    bool busy_ = false;
    bool wide_ = false;
    QWidget* content_;
    QVBoxLayout* root_;
    TaskDetailReminders* reminders_;
    design::NuvraCard* remindersCard_;
    bool arranged_ = false;
    // The voided notice; then the single column, or the left column and the
    // right column above and below the reminders card.
    std::unique_ptr<design::KeyedRows> notice_, first_, second_, third_;
    int cardsBuilt_ = 0;
    // The participants card's rows and progress, while it shows.
    std::unique_ptr<design::KeyedRows> participantRows_;
    QPointer<design::NuvraProgressBar> participantProgress_;
    QPointer<QLabel> participantProgressText_;
    int participantRowsBuilt_ = 0;
};

}  // namespace nuvra
