/*
 * Builds the search box, the two filter menus, the sort box and the view button once, then only
 * rearranges them. Each change by the user leaves as a signal, and the owner answers through
 * showState, which writes the accepted state back into the controls. The toolbar stores no filter
 * or sort of its own, only whether it is compact.
 */
#include "modules/enterprise_admin/theme/presentation/theme_library_toolbar.h"
#include "platform/design_system/support/flush_layouts.h"

#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/flat_scroll_area.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QScrollArea>
#include <QSignalBlocker>

namespace nuvra {

namespace {

template <typename Enum, std::size_t N>
void fillMenu(QMenu* menu, const std::string_view (&names)[N], const char* prefix) {
    // The position in the name table becomes the action's data, and the menu handlers cast it back
    // to the enum. The table must therefore keep the order of the enum values, counted from 0.
    for (std::size_t i = 0; i < N; ++i) {
        // A string_view need not end in a zero byte, so its length is passed along.
        QAction* action = menu->addAction(QString::fromLatin1(names[i].data(), qsizetype(names[i].size())));
        action->setCheckable(true);
        action->setData(int(i));
        action->setObjectName(QString::fromLatin1(prefix) + action->text());
    }
}

// The point (0, height) is the anchor's lower left corner, turned into the screen coordinates that
// popup expects. popup returns at once, and the choice arrives later through the menu's triggered
// signal.
void openMenuUnder(QWidget* anchor, QMenu* menu) { menu->popup(anchor->mapToGlobal(QPoint(0, anchor->height()))); }

}  // namespace

ThemeLibraryToolbar::ThemeLibraryToolbar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("theme_library_toolbar"));
    design::NuvraSearchBoxParams searchParams;
    searchParams.hint = QStringLiteral("Search themes...");
    searchParams.onChanged = [this](const QString& text) { emit queryChanged(text); };
    search_ = new design::NuvraSearchBox(searchParams, this);
    search_->setObjectName(QStringLiteral("theme_library_search"));

    categoryMenu_ = new QMenu(this);
    categoryMenu_->setObjectName(QStringLiteral("theme_category_menu"));
    fillMenu<theme::ThemeCategory>(categoryMenu_, theme::kThemeCategoryNames, "category.");
    // triggered fires when an action is activated, not on setChecked, so showState can set the
    // check marks without sending a toggle back.
    connect(categoryMenu_, &QMenu::triggered, this,
            [this](QAction* action) { emit categoryToggled(theme::ThemeCategory(action->data().toInt())); });
    statusMenu_ = new QMenu(this);
    statusMenu_->setObjectName(QStringLiteral("theme_status_menu"));
    fillMenu<theme::ThemeStatus>(statusMenu_, theme::kThemeStatusNames, "status.");
    connect(statusMenu_, &QMenu::triggered, this,
            [this](QAction* action) { emit statusToggled(theme::ThemeStatus(action->data().toInt())); });

    controls_ = new QWidget(this);
    auto* row = design::flushRow(controls_);
    // The handler captures this and reads categories_ at the click. The member is still being
    // assigned here, so a copy of the pointer taken now would be of no use.
    categories_ = new design::NuvraIconButton({QStringLiteral("filter_list"), QStringLiteral("Filter by category"),
                                               [this] { openMenuUnder(categories_, categoryMenu_); }},
                                              controls_);
    categories_->setObjectName(QStringLiteral("theme_category_filter"));
    statuses_ = new design::NuvraIconButton(
        {QStringLiteral("flag"), QStringLiteral("Filter by status"), [this] { openMenuUnder(statuses_, statusMenu_); }},
        controls_);
    statuses_->setObjectName(QStringLiteral("theme_status_filter"));
    sort_ = new QComboBox(controls_);
    sort_->setObjectName(QStringLiteral("theme_sort"));
    for (const char* name : kThemeSortFieldNames) sort_->addItem(QString::fromLatin1(name));
    // activated reports a choice by the user, even of the entry already shown. The index is cast
    // to the sort field, so the entries must stay in enum order.
    connect(sort_, &QComboBox::activated, this, [this](int index) {
        if (index >= 0) emit sortChosen(ThemeSortField(index));
    });
    view_ = new design::NuvraIconButton(
        {QStringLiteral("view_list"), QStringLiteral("List view"), [this] { emit viewToggled(); }}, controls_);
    view_->setObjectName(QStringLiteral("theme_view_toggle"));
    for (QWidget* control : {static_cast<QWidget*>(categories_), static_cast<QWidget*>(statuses_), static_cast<QWidget*>(sort_),
                             static_cast<QWidget*>(view_)}) {
        row->addWidget(control);
    }
    column_ = new QBoxLayout(QBoxLayout::LeftToRight, this);
    column_->setContentsMargins(16, 16, 16, 8);
    column_->setSpacing(8);
    arrange();
}

void ThemeLibraryToolbar::showState(const ThemeFilter& filter, const ThemeSort& sort, bool listView) {
    // A click flips a checkable action by itself. Setting every mark from the filter brings the
    // menu back in line when the owner decided otherwise.
    for (QAction* action : categoryMenu_->actions())
        action->setChecked(filter.categories.contains(theme::ThemeCategory(action->data().toInt())));
    for (QAction* action : statusMenu_->actions())
        action->setChecked(filter.statuses.contains(theme::ThemeStatus(action->data().toInt())));
    // setCurrentIndex emits currentIndexChanged, and the blocker holds the box's signals back
    // until the function ends.
    const QSignalBlocker blocker(sort_);
    sort_->setCurrentIndex(int(sort.field));
    // The icon and tooltip name the view that a click leads to: while the list is shown, the
    // button offers the grid. The parameters are replaced as a whole, so the click handler is
    // passed again.
    view_->setIconParams({listView ? QStringLiteral("grid_view") : QStringLiteral("view_list"),
                          listView ? QStringLiteral("Grid view") : QStringLiteral("List view"), [this] { emit viewToggled(); }});
}

void ThemeLibraryToolbar::setCompact(bool compact) {
    // An unchanged mode returns early, which spares rebuilding the scroll area.
    if (arranged_ && compact == compact_) return;
    compact_ = compact;
    arrange();
}

void ThemeLibraryToolbar::arrange() {
    arranged_ = true;
    column_->removeWidget(search_);
    column_->removeWidget(controls_);
    if (auto* old = findChild<QScrollArea*>(QStringLiteral("theme_toolbar_scroller"), Qt::FindDirectChildrenOnly)) {
        // The controls must leave the old scroll area before it is deleted, since it owns its
        // widget and would destroy them with it.
        old->takeWidget();
        column_->removeWidget(old);
        old->deleteLater();
    }
    column_->setDirection(compact_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);
    // In a row the search field takes the spare width. In a column a stretch of 1 would make it
    // grow in height, so it gets 0.
    column_->addWidget(search_, compact_ ? 0 : 1);
    if (compact_) {
        // The controls scroll sideways on narrow widths.
        auto* scroller = design::makeFlatScrollArea(this, QStringLiteral("theme_toolbar_scroller"));
        scroller->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroller->setWidget(controls_);
        // The height comes from the controls, because a scroll area does not shrink to its content
        // by itself. Controls 40 high give a scroller 44 high.
        scroller->setFixedHeight(controls_->sizeHint().height() + 4);
        column_->addWidget(scroller);
    } else {
        controls_->setParent(this);
        column_->addWidget(controls_);
    }
    // Changing a widget's parent hides it, so the controls have to be shown again after either
    // branch.
    controls_->show();
}

}  // namespace nuvra
