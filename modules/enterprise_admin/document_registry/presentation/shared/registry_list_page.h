#pragma once

#include "modules/enterprise_admin/document_registry/presentation/shared/registry_list_rules.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"

#include <QWidget>

#include <functional>
#include <vector>

class QBoxLayout;
class QFrame;
class QLabel;
class QScrollArea;
class QStackedWidget;

namespace nuvra {

// The frame of the numbering registry's list pages: a header with its
// action, a filter bar, the content (progress, error, empty text or the
// owner's list view, in that order) and a pagination bar shown only above
// a total of 0. Below 768 wide everything scrolls as one column; from 768
// the list fills the remaining height and scrolls by itself.
// The pagination bar of a registry list: choices 10, 20, 50 and 100,
// "Per page:" and the range text naming what the list holds.
design::NuvraPaginationParams registryPagination(int page, int pageSize, qint64 total, const QString& noun,
                                                 std::function<void(int)> onPage, std::function<void(int)> onPageSize);

class RegistryListPage : public QWidget {
    Q_OBJECT
public:
    explicit RegistryListPage(QWidget* parent = nullptr);

    void setHeaderTexts(const QString& title, const QString& description);
    void setHeaderAction(QWidget* action);
    // The lead control (a search box) takes the free width; the others follow
    // it on the same line, or on a line of their own when compact.
    void setFilterControls(QWidget* lead, const std::vector<QWidget*>& trailing);
    // Takes the view; an earlier one is deleted. A scrolling view that takes
    // the place of one of the same object name keeps its scroll position; the
    // view already shown stays as it is.
    void setListView(QWidget* view);
    QWidget* listView() const { return listView_; }

    void showContent(RegistryListContent content, const QString& errorText, const QString& emptyText);
    RegistryListContent content() const { return content_; }
    // Hidden while the total is 0.
    void setPagination(design::NuvraPaginationParams params);

    // Load generations: only the newest load may write its answer.
    int beginLoad() { return ++generation_; }
    bool isNewestLoad(int generation) const { return generation == generation_; }

    bool isCompact() const { return compact_; }

    QLabel* titleLabel() const { return title_; }
    QLabel* errorLabel() const { return error_; }
    QLabel* emptyLabel() const { return empty_; }
    design::NuvraPagination* pagination() const { return pagination_; }

signals:
    void compactChanged(bool compact);
    // The first time the page is shown: its owner loads then.
    void firstShown();
    // The language changed: the owner sets its texts again.
    void languageChanged();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void restyle();
    void arrangeFilters();
    void fitContent();

    QScrollArea* scroll_;
    QWidget* column_;
    QLabel* title_;
    QLabel* description_;
    QBoxLayout* headerLine_;
    QFrame* filterPanel_;
    QBoxLayout* filterColumn_;
    QWidget* lead_ = nullptr;
    std::vector<QWidget*> trailing_;
    QStackedWidget* stack_;
    QWidget* loading_;
    QLabel* error_;
    QLabel* empty_;
    QWidget* listHost_;
    QWidget* listView_ = nullptr;
    design::NuvraPagination* pagination_;
    RegistryListContent content_ = RegistryListContent::loading;
    int generation_ = 0;
    bool compact_ = false;
    bool shownOnce_ = false;
};

}  // namespace nuvra
