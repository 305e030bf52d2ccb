/*
 * Builds one page of sample controls with fixed texts and handlers that do nothing.
 * buildControlGallery stacks a top bar, an inset body and a pagination bar in a column, and the
 * body is filled with rows, many of them packed by row(). The sample widgets are created without a
 * parent and get one when a layout or a containing control takes them, so they are freed with the
 * page. Colours set here come from controlThemeFor and are read again through watchRestyle when
 * the theme changes.
 */
#include "platform/design_system/gallery/control_gallery.h"

#include "platform/design_system/components/actions/access_controlled_action.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_fixed_control_height.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_banners.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/design_system/components/cards/nuvra_skeleton.h"
#include "platform/design_system/components/dialogs/nuvra_wizard_dialog.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/navigation/nuvra_pagination.h"
#include "platform/design_system/components/navigation/nuvra_universal_top_bar.h"
#include "platform/design_system/components/navigation/nuvra_user_avatar_menu.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {

// Stands in wherever a control should have a handler. The button labelled Disabled is built
// without one.
void noop() {}

// Returns the pointer it was given, so the size can be set inside the list passed to row(). Adding
// the wizard to a layout reparents it, which drops its window flag, so it is drawn inside the page
// and not as a window of its own; the minimum then keeps the layout from squeezing it.
QWidget* wizardOf(QWidget* wizard) {
    wizard->setMinimumSize(520, 320);
    return wizard;
}

// The box has no parent yet, and the caller must put it into a layout or a parent, which then owns
// it together with the widgets in it.
QWidget* row(std::initializer_list<QWidget*> widgets) {
    auto* box = new QWidget;
    auto* layout = design::flushRow(box, 8);
    for (QWidget* w : widgets) layout->addWidget(w);
    // The stretch takes the spare width, so the widgets stay packed at the leading edge: the left
    // one in a left-to-right page, the right one when the page is mirrored.
    layout->addStretch(1);
    return box;
}

// A strip in the sidebar palette for the controls drawn on it.
class SidebarStrip : public QWidget {
public:
    explicit SidebarStrip(QWidget* child) {
        auto* layout = design::paddedColumn(this, QMargins(0, 4, 0, 4));
        layout->addWidget(child);
        setFixedWidth(240);
        // A repaint is enough here, because paintEvent looks the colour up each time and the strip
        // stores none.
        watchRestyle(this, [this] { update(); });
    }

protected:
    // Qt paints a parent before its children, so the fill lies under the control in the strip.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.fillRect(rect(), controlThemeFor(this).sidebarBackground);
    }
};

// The gallery's own background follows the theme's canvas.
class GalleryPage : public QWidget {
public:
    GalleryPage(QWidget* parent) : QWidget(parent) {
        setObjectName(QStringLiteral("nuvra_control_gallery"));
        // A child widget does not paint its Window colour by default; without this the canvas
        // colour set below would not show.
        setAutoFillBackground(true);
        // The palette keeps a copy of the colour, so a new theme reaches the page only if the
        // colour is written again. The hook looks the theme up at that moment instead of capturing
        // a colour.
        watchRestyle(this, [this] {
            QPalette p = palette();
            p.setColor(QPalette::Window, controlThemeFor(this).canvas);
            setPalette(p);
        });
        // The same steps as in the hook, run once here so that the page has a canvas colour before
        // the first restyle.
        QPalette p = palette();
        p.setColor(QPalette::Window, controlThemeFor(this).canvas);
        setPalette(p);
    }
};

}  // namespace

// The page is returned without being shown. With a null parent the caller owns it until it is
// placed in a layout or given a parent.
QWidget* buildControlGallery(QWidget* parent) {
    auto* page = new GalleryPage(parent);
    // The column has no side margins, so the top bar and the pagination bar run from edge to edge;
    // the body below adds its own 16 pixels left and right.
    auto* column = design::paddedColumn(page, QMargins(0, 0, 0, 16), 12);

    // Made before the bar because the bar receives it as a finished widget through userMenu.
    auto* avatar = new NuvraUserAvatarMenu(
        {.userName = "Sara Ahmed", .role = QString("Administrator"), .onProfile = noop, .onLogout = noop});
    // The last breadcrumb has no onTap, unlike the two before it, so the trail shows entries with
    // and without a handler.
    column->addWidget(new NuvraUniversalTopBar({.canGoBack = true,
                                                .onBack = noop,
                                                .showSidebarToggle = true,
                                                .onToggleSidebar = noop,
                                                .breadcrumbs = {{.label = "Home", .icon = "home_outlined", .onTap = noop},
                                                                {.label = "Laboratory", .onTap = noop},
                                                                {.label = "Samples"}},
                                                .onRefresh = noop,
                                                .userMenu = avatar}));

    auto* body = new QWidget;
    auto* grid = design::paddedColumn(body, QMargins(16, 0, 16, 0), 12);
    column->addWidget(body);

    // The gallery test takes the first NuvraButton found in the page and compares its fill with
    // the theme's primary colour, so a button with another look placed ahead of this row could
    // break that check.
    grid->addWidget(row({
        new NuvraButton({.label = "Primary", .onPressed = noop, .icon = "add"}),
        new NuvraButton({.label = "Secondary", .onPressed = noop, .variant = NuvraButtonVariant::secondary}),
        new NuvraButton({.label = "Outlined", .onPressed = noop, .variant = NuvraButtonVariant::outlined}),
        new NuvraButton({.label = "Text", .onPressed = noop, .variant = NuvraButtonVariant::text}),
        new NuvraButton(
            {.label = "Delete", .onPressed = noop, .variant = NuvraButtonVariant::destructive, .icon = "delete_outline"}),
        new NuvraButton({.label = "Saving", .onPressed = noop, .isLoading = true}),
        new NuvraButton({.label = "Disabled"}),
        new NuvraButton({.label = "Compact", .onPressed = noop, .isCompact = true}),
        new NuvraButton({.label = "Edit", .onPressed = noop, .icon = "edit", .isIconOnly = true}),
    }));
    // The inner row() makes one widget of the button and the search box, so the fixed-height
    // wrapper gets a single child holding both.
    grid->addWidget(row({
        new NuvraFixedControlHeight(row({new NuvraButton({.label = "Fixed height", .onPressed = noop}),
                                         new NuvraSearchBox({.hint = QString("Search"), .onClear = noop})})),
        new NuvraIconButton({.icon = "add", .tooltip = "Add", .onPressed = noop, .variant = NuvraIconButtonVariant::filled}),
        new NuvraIconButton({.icon = "edit", .tooltip = "Edit", .onPressed = noop}),
        new NuvraIconButton(
            {.icon = "more_vert_rounded", .tooltip = "More", .onPressed = noop, .variant = NuvraIconButtonVariant::outlined}),
    }));
    // The gallery test asks for at least seven NuvraBadge objects in the page; this row has four
    // plain badges and three status badges.
    grid->addWidget(row({
        new NuvraBadge("Success", NuvraBadgeVariant::success),
        new NuvraBadge("Warning", NuvraBadgeVariant::warning),
        new NuvraBadge("Error", NuvraBadgeVariant::error),
        new NuvraBadge("Info", NuvraBadgeVariant::info),
        new NuvraStatusBadge("expiring_soon"),
        new NuvraStatusBadge("active"),
        new NuvraStatusBadge("archived"),
        new NuvraSkeleton(120, 24, 4),
    }));

    auto* cards = new QWidget;
    auto* cardRow = design::flushRow(cards);
    const std::pair<const char*, NuvraCardVariant> variants[] = {{"Flat", NuvraCardVariant::flat},
                                                                 {"Outlined", NuvraCardVariant::outlined},
                                                                 {"Raised", NuvraCardVariant::raised},
                                                                 {"Sunken", NuvraCardVariant::sunken}};
    // Each card is added with stretch factor 1, so the four share the row's width by equal
    // factors. The test expects exactly four cards, so a new variant in the table needs a new
    // count there.
    for (const auto& [name, variant] : variants) {
        auto* label = design::makePlainLabel(QString::fromLatin1(name) + QStringLiteral(" card"));
        // The label draws its text in its palette's WindowText colour, which is a stored copy and
        // has to be replaced on a restyle. Capturing the pointer by value matters, since the loop
        // variable is gone by the time the hook runs.
        watchRestyle(label, [label] {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, controlThemeFor(label).onSurface);
            label->setPalette(p);
        });
        cardRow->addWidget(new NuvraCard(label, {.onTap = noop, .style = {.variant = variant}}), 1);
    }
    grid->addWidget(cards);

    grid->addWidget(new NuvraOfflineStateBanner("You are offline; showing saved data."));
    grid->addWidget(new NuvraGovernanceBanner("Record locked", "Approved results cannot be edited."));

    auto* inputs = new QWidget;
    // The two text fields and the first dropdown have stretch factor 1 and share the spare width.
    // The filter dropdown is added without a factor, so it keeps to the width it asks for.
    auto* inputRow = design::flushRow(inputs);
    inputRow->addWidget(
        new NuvraTextField({.label = "Full name", .hint = QString("Type a name"), .prefixIcon = "person_rounded"}), 1);
    inputRow->addWidget(
        new NuvraTextField({.label = "E-mail", .errorText = QString("Invalid e-mail"), .initialValue = QString("sara@")}), 1);
    const std::vector<NuvraDropdownOption<int>> options{{1, "Open"}, {2, "Closed"}, {3, "Archived"}};
    // Turns an option's value into a string for the dropdowns: the value 2 gives "2", while the
    // option itself carries the label "Closed".
    auto text = [](const int& v) { return QString::number(v); };
    // Starts with the value 2 selected, which must be one of the options. The filter dropdown
    // after it sets no value and has a hint instead, so the row shows a chosen and an unchosen
    // state.
    inputRow->addWidget(new NuvraDropdown<int>(
                            {.label = QString("Status"), .value = 2, .options = options, .onChanged = [](const int&) {}}, text),
                        1);
    inputRow->addWidget(new NuvraDropdown<int>({.label = QString("Status"),
                                                .options = options,
                                                .onChanged = [](const int&) {},
                                                .hint = QString("Any"),
                                                .style = NuvraDropdownStyle::filter},
                                               text));
    grid->addWidget(inputs);
    grid->addWidget(
        new NuvraSearchBox({.hint = QString("Search samples"), .onClear = noop, .onScan = noop, .scanTooltip = QString("Scan")}));

    // The wizard's currentStep of 1 goes with the text "Step two content", so steps count from
    // zero here: 0, 1 and 2 for a stepCount of 3. A middle step gives both back and next a use.
    grid->addWidget(row({
        new NuvraEmptyState({.title = "No samples",
                             .message = "Samples you receive appear here.",
                             .actionLabel = QString("Receive sample"),
                             .onAction = noop}),
        wizardOf(new NuvraWizardDialog({.title = "New facility",
                                        .currentStep = 1,
                                        .stepCount = 3,
                                        .onBack = noop,
                                        .onNext = noop,
                                        .errorMessage = "The code is already used.",
                                        .backLabel = "Back",
                                        .nextLabel = "Next",
                                        .submitLabel = "Create"},
                                       new QLabel("Step two content"))),
    }));
    // The two items differ only in their first argument, so both states can be compared side by
    // side.
    grid->addWidget(row({new SidebarStrip(new NuvraSidebarHomeItem(true, noop, "Home")),
                         new SidebarStrip(new NuvraSidebarHomeItem(false, noop, "Home"))}));
    // The numbers have to agree by hand: 45 items at 10 a page need 5 pages, and page 5, counted
    // from one, is the last and holds items 41 to 45. The test opens the page size menu and
    // expects to get one.
    column->addWidget(new NuvraPagination({.currentPage = 5,
                                           .totalPages = 5,
                                           .totalItems = 45,
                                           .pageSize = 10,
                                           .pageSizeOptions = {10, 25, 50, 100},
                                           .onPageChanged = [](int) {},
                                           .onPageSizeChanged = [](int) {}}));
    return page;
}

}  // namespace nuvra::design
