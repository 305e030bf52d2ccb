#pragma once

#include "modules/laboratory/contracts/samples/lab_sample_repository.h"
#include "platform/design_system/design_forward.h"

#include <QCoro/QCoroTask>

#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>

class QGridLayout;
class QProgressBar;
class QStackedWidget;

namespace nuvra::lab {

// How many of a task's expected samples arrived: a line with a pill, and a bar.
class ReceptionProgressBadge final : public QWidget {
    Q_OBJECT

public:
    ReceptionProgressBadge(qint64 receivedCount, qint64 expectedCount, qint64 remainingCount, QWidget* parent = nullptr);
    QProgressBar* bar() const { return bar_; }
    const QColor& toneColor() const { return tone_; }

private:
    QProgressBar* bar_;
    QColor tone_;
};

// One collection task waiting at reception.
class FieldCollectionTaskCard final : public QWidget {
    Q_OBJECT

public:
    FieldCollectionTaskCard(FieldCollectionReceptionTaskDTO task, bool canRegister, std::function<void()> onReceive,
                            QWidget* parent = nullptr);
    // None unless the task can be received here.
    design::NuvraButton* receiveButton() const { return receive_; }
    // None unless every sample arrived.
    QWidget* allReceivedBanner() const { return banner_; }
    ReceptionProgressBadge* progress() const { return progress_; }

private:
    design::NuvraButton* receive_ = nullptr;
    QWidget* banner_ = nullptr;
    ReceptionProgressBadge* progress_ = nullptr;
};

struct FieldCollectionsReceptionInputs {
    QList<FieldCollectionReceptionTaskDTO> tasks;
    std::shared_ptr<ILabSampleRepository> sampleRepository;
    QString tenantId;
    QString userId;
    QString facilityId;
    QSet<QString> permissions;
    std::function<void()> onRefresh;
};

// The hub's reception tab: collection tasks whose samples wait to be
// received, searchable, with the completed ones hidden unless asked for.
class FieldCollectionsReceptionView final : public QWidget {
    Q_OBJECT

public:
    static constexpr int kWideToolbarFrom = 560;

    explicit FieldCollectionsReceptionView(QWidget* parent = nullptr);

    // New tasks from the hub; the search and the completed switch stay.
    void setInputs(FieldCollectionsReceptionInputs inputs);
    void setSearchQuery(const QString& text);
    void toggleShowCompleted();
    bool showCompleted() const { return showCompleted_; }
    const QString& searchQuery() const { return searchQuery_; }
    QList<FieldCollectionReceptionTaskDTO> filteredTasks() const;
    const QList<FieldCollectionTaskCard*>& cards() const { return cards_; }
    design::NuvraEmptyState* emptyState() const { return empty_; }
    design::NuvraSearchBox* searchBox() const { return search_; }
    // The completed switch in its current form (text button or icon button).
    QWidget* completedToggle() const;
    int columns() const { return columns_; }

    QCoro::Task<> openIntakeDialog(FieldCollectionReceptionTaskDTO task);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void render();
    void renderToggle();
    void layoutCards();

    FieldCollectionsReceptionInputs inputs_;
    QString searchQuery_;
    bool showCompleted_ = false;
    design::NuvraSearchBox* search_;
    design::NuvraButton* wideToggle_;
    design::NuvraIconButton* narrowToggle_;
    QStackedWidget* body_;
    design::NuvraEmptyState* empty_;
    QWidget* gridBox_;
    QGridLayout* grid_;
    QList<FieldCollectionTaskCard*> cards_;
    int columns_ = 1;
};

}  // namespace nuvra::lab
