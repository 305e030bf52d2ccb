#pragma once

#include "platform/design_system/design_forward.h"
#include "platform/tasks/admin/presentation/task_admin_text.h"
#include "platform/tasks/admin/presentation/task_list_matching.h"

#include <QAbstractListModel>
#include <QWidget>

#include <functional>
#include <vector>

class QGridLayout;
class QLabel;
class QLineEdit;
class QListView;
class QStackedWidget;

namespace nuvra {

// The visible tasks of the list, one row each: title and subtitle.
class TaskListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { SubtitleRole = Qt::UserRole + 1 };
    explicit TaskListModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

    void setRows(std::vector<PlatformTaskModel> rows, std::vector<QString> subtitles);
    const PlatformTaskModel& task(int row) const { return rows_[std::size_t(row)]; }
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(rows_.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    std::vector<PlatformTaskModel> rows_;
    std::vector<QString> subtitles_;
};

// The console's task list: search, status and priority filters, pages of
// 20, a create action. Filters and pages on the client only.
class TaskManagementTaskTab : public QWidget {
    Q_OBJECT
public:
    TaskManagementTaskTab(TaskAdminText t, std::function<void()> onCreateTask,
                          std::function<void(const PlatformTaskModel&)> onOpenTask, QWidget* parent = nullptr);

    // A new list keeps the filters and lowers the page into range.
    void setTasks(std::vector<PlatformTaskModel> tasks);
    void setBusy(bool busy);

    void setSearchText(const QString& text);
    void setStatus(const QString& status);
    void setPriority(const QString& priority);
    void goToPage(int page);
    // Runs the open action of the visible row, unless busy.
    void openRow(int row);

    const TaskListPage& page() const { return page_; }
    const TaskListModel& rows() const { return model_; }
    QString summaryText() const;
    QString pageNumberText() const;
    bool showsEmptyState() const;
    bool isOneRowLayout() const { return oneRow_; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void resetPage();
    void render();
    void arrangeFilters(bool oneRow);

    TaskAdminText t_;
    std::function<void()> onCreateTask_;
    std::function<void(const PlatformTaskModel&)> onOpenTask_;
    std::vector<PlatformTaskModel> tasks_;
    TaskListIndex index_;
    TaskListFilter filter_;
    int requestedPage_ = 1;
    TaskListPage page_;
    bool busy_ = false;
    bool oneRow_ = false;

    QGridLayout* filters_;
    design::NuvraTextField* search_;
    design::NuvraDropdown<QString>* status_;
    design::NuvraDropdown<QString>* priority_;
    design::NuvraButton* create_;
    QStackedWidget* body_;
    QListView* list_;
    TaskListModel model_;
    design::NuvraEmptyState* empty_;
    QWidget* pagination_;
    QLabel* summary_;
    QLabel* pageNumber_;
    design::NuvraIconButton* previous_;
    design::NuvraIconButton* next_;
};

}  // namespace nuvra
