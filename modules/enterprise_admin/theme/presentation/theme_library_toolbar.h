#pragma once

#include "modules/enterprise_admin/theme/models/theme_filter.h"
#include "platform/design_system/design_forward.h"

#include <QWidget>

class QComboBox;
class QMenu;
class QBoxLayout;

namespace nuvra {

// The library's search field, category and status menus, sort choice and
// view toggle. Built once; it shows the state it is given and reports what
// the person changes.
class ThemeLibraryToolbar : public QWidget {
    Q_OBJECT
public:
    explicit ThemeLibraryToolbar(QWidget* parent = nullptr);

    // Reflects the filter, sort and view without reporting anything.
    void showState(const ThemeFilter& filter, const ThemeSort& sort, bool listView);
    // Search field on its own line below 768, one row otherwise.
    void setCompact(bool compact);
    bool isCompact() const { return compact_; }

    design::NuvraSearchBox* searchBox() const { return search_; }
    QMenu* categoryMenu() const { return categoryMenu_; }
    QMenu* statusMenu() const { return statusMenu_; }
    QComboBox* sortChoice() const { return sort_; }
    design::NuvraIconButton* viewToggle() const { return view_; }

signals:
    void queryChanged(const QString& query);
    void categoryToggled(nuvra::theme::ThemeCategory category);
    void statusToggled(nuvra::theme::ThemeStatus status);
    void sortChosen(nuvra::ThemeSortField field);
    void viewToggled();

private:
    void arrange();

    design::NuvraSearchBox* search_;
    design::NuvraIconButton* categories_;
    design::NuvraIconButton* statuses_;
    QMenu* categoryMenu_;
    QMenu* statusMenu_;
    QComboBox* sort_;
    design::NuvraIconButton* view_;
    QBoxLayout* column_;
    QWidget* controls_;
    bool compact_ = false;
    bool arranged_ = false;
};

}  // namespace nuvra
