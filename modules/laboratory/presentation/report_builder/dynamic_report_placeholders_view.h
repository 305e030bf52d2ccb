#pragma once

#include "modules/laboratory/contracts/report_templates/lab_report_template_records.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QListView;
class QToolButton;

namespace nuvra::lab::report_builder {

class PlaceholderListModel;

// The placeholders a version offers: search, category chips with counts,
// grouped or A-Z list, and a copy button on each card.
class DynamicReportPlaceholdersView : public QWidget {
public:
    DynamicReportPlaceholdersView(std::function<void(const QString&)> onCopyToken, QWidget* parent = nullptr);

    // Replaces the catalog; search, chip and list mode stay.
    void setCatalog(std::optional<LabReportFieldCatalogDTO> catalog);

    void setSearchQuery(const QString& query);
    void setGrouped(bool grouped);
    void selectCategory(const QString& key);

    const QString& searchQuery() const { return searchQuery_; }
    bool isGrouped() const { return isGrouped_; }
    const QString& selectedCategory() const { return selectedCategory_; }
    PlaceholderListModel* model() const { return model_; }
    QListView* list() const { return list_; }
    // The chip of "ALL" or a category key.
    design::NuvraChip* chip(const QString& key) const;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void refresh();
    void layoutHeader();

    std::function<void(const QString&)> onCopyToken_;
    std::optional<LabReportFieldCatalogDTO> catalog_;
    QString searchQuery_;
    bool isGrouped_ = true;
    QString selectedCategory_;

    QBoxLayout* header_;
    design::NuvraSegmentedControl* mode_;
    QLineEdit* search_;
    std::vector<std::pair<QString, design::NuvraChip*>> chips_;
    PlaceholderListModel* model_;
    QListView* list_;
    QWidget* empty_;
};

}  // namespace nuvra::lab::report_builder
