#pragma once

#include <QWidget>

#include <functional>

class QLabel;
class QHBoxLayout;

namespace nuvra::design {
class NuvraButton;
class NuvraTextField;
}  // namespace nuvra::design

namespace nuvra::facilities {

struct RegistryToolbarParams {
    QString searchHint;
    std::function<void(const QString&)> onSearchChanged;
    QWidget* filter = nullptr;  // the toolbar takes it
    std::function<void()> onRefresh;
    QString createLabel;
    std::function<void()> onCreate;
    QWidget* viewModeSelector = nullptr;  // the toolbar takes it
    QString screenCode;
    QString createScreenCode;
    QString bulkActionCode;
};

// Search, filter, refresh, create and the view choice; while records are
// selected, their count with export and deactivation.
class RegistryToolbar : public QWidget {
    Q_OBJECT
public:
    explicit RegistryToolbar(RegistryToolbarParams params, QWidget* parent = nullptr);
    void setSelection(int selectedCount, std::function<void()> onExport, std::function<void()> onDeactivate);

    design::NuvraTextField* searchField() const { return search_; }
    design::NuvraButton* createButton() const { return create_; }
    design::NuvraButton* exportButton() const { return export_; }
    design::NuvraButton* deactivateButton() const { return deactivate_; }
    QWidget* selectionBar() const { return selectionBar_; }

private:
    RegistryToolbarParams params_;
    design::NuvraTextField* search_;
    design::NuvraButton* create_ = nullptr;
    QWidget* selectionBar_;
    QLabel* selectedCount_;
    design::NuvraButton* export_;
    design::NuvraButton* deactivate_ = nullptr;
};

// "Page N (showing: total)" with previous and next.
class RegistryPaginationBar : public QWidget {
    Q_OBJECT
public:
    RegistryPaginationBar(int page, qint64 totalCount, bool hasPrevious, bool hasNext, std::function<void(int)> onPageChanged,
                          QWidget* parent = nullptr);
    design::NuvraButton* previousButton() const { return previous_; }
    design::NuvraButton* nextButton() const { return next_; }
    QLabel* label() const { return label_; }

private:
    QLabel* label_;
    design::NuvraButton* previous_;
    design::NuvraButton* next_;
};

// A card with an icon and the message under it.
class RegistryEmptyState : public QWidget {
    Q_OBJECT
public:
    RegistryEmptyState(const QString& message, const QString& icon, QWidget* parent = nullptr);
};

}  // namespace nuvra::facilities
