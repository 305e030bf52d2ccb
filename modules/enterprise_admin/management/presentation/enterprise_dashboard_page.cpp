/*
 * Draws the organization dashboard from one statistics read. The constructor, F5, the refresh and
 * retry buttons and the organization watch all go through loadStats(), which fills the stats_
 * slot, and render() then swaps the one shown view for what the slot's phase calls for. The loaded
 * view is built from scratch each time, as a header, figure tiles, a health card and recent
 * activity, so no widget needs updating in place. A language change calls render() alone and reads
 * nothing again.
 */
#include "modules/enterprise_admin/management/presentation/enterprise_dashboard_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/management/presentation/dashboard_rules.h"
#include "modules/enterprise_admin/management/presentation/page_parts.h"
#include "modules/enterprise_admin/management/presentation/security_event_texts.h"
#include "modules/enterprise_admin/management/presentation/slot_load.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dashboard/nuvra_stat_card.h"
#include "platform/design_system/components/views/nuvra_fluid_card_grid.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/design_system/support/retranslate_hook.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/record_name.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QShortcut>
#include <QVBoxLayout>

namespace nuvra {

namespace {

using design::ControlTheme;
using TypeScale = design::ControlTheme::TypeScale;
namespace parts = page_parts;

QString platformText(const char* key) { return nuvra::tr(key); }

// The colour comes in by value, so the theme's own colour keeps its opacity.
QColor withAlpha(QColor colour, double opacity) {
    colour.setAlphaF(opacity);
    return colour;
}

design::NuvraCard* raisedCard(QWidget* body, const char* name) {
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(body, params);
    card->setObjectName(QString::fromLatin1(name));
    return card;
}

// A disc of the tone's colour behind its glyph.
design::IconView* toneDisc(const QString& icon, int discSize, int glyphSize, dashboard_rules::ActivityTone tone) {
    auto* view = new design::IconView;
    view->setObjectName(QStringLiteral("activityGlyph:") + icon);
    view->setFixedSize(discSize, discSize);
    // The colours are looked up inside the hook rather than captured, so a later theme change
    // gives the glyph and its disc the new theme's colours.
    design::watchRestyle(view, [view, icon, glyphSize, discSize, tone] {
        const ControlTheme theme = design::controlThemeFor(view);
        QColor colour = theme.primary;
        QColor disc = theme.primaryContainer.value_or(theme.primary);
        if (tone == dashboard_rules::ActivityTone::success) {
            colour = theme.success;
            disc = withAlpha(theme.success, 0.15);
        } else if (tone == dashboard_rules::ActivityTone::warning) {
            colour = theme.warning;
            disc = withAlpha(theme.warning, 0.15);
        }
        view->setIcon(icon, glyphSize, colour);
        // Half the difference between disc and glyph is the margin around the glyph: sizes 32 and
        // 16 give 8 on each side.
        view->setDisc(disc, (discSize - glyphSize) / 2);
    });
    return view;
}

void navigate(const char* pageId) { EnterpriseAdminFacade::instance().navigation().navigateTo(QString::fromLatin1(pageId)); }

}  // namespace

// Wraps a finished card in a button. Adding the card to the layout makes it a child of the tile,
// which then owns it, and the tile paints nothing itself, so the card is all the user sees.
DashboardFigureTile::DashboardFigureTile(QWidget* card, QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    auto* layout = design::flushColumn(this);
    // The card covers the whole button. Without this attribute it would be the widget under the
    // pointer, and presses would go to it instead of the button.
    card->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(card);
}

// Relies on the layout the constructor installs, so the tile asks for the room its card wants.
QSize DashboardFigureTile::sizeHint() const { return layout()->sizeHint(); }

EnterpriseDashboardPage::EnterpriseDashboardPage(QWidget* parent)
    : QWidget(parent), watch_(this, [this] { loadStats(); }), layout_(design::flushColumn(this)) {
    setObjectName(QStringLiteral("enterpriseDashboardPage"));
    // F5 stands for pulling the list down.
    auto* refresh = new QShortcut(QKeySequence(Qt::Key_F5), this);
    // F5 works while the focus is on the page or on a widget inside it. The default context would
    // take the key for the whole window, even with the focus outside this page.
    refresh->setContext(Qt::WidgetWithChildrenShortcut);
    connect(refresh, &QShortcut::activated, this, [this] { loadStats(); });
    // The overview is drawn again in the new language from the figures as read.
    design::watchRetranslate(this, [this] { render(); });
    loadStats();
}

// Hands the slot what is particular to this page: how to read, how to redraw and how to word a
// failure.
void EnterpriseDashboardPage::loadStats() {
    loadIntoSlot<EnterpriseDashboardStatsDTO>(
        this, stats_,
        {.read = [] { return EnterpriseAdminFacade::instance().management().getDashboardStats(); },
         .show = [this] { render(); },
         .failureText =
             [](const std::exception& failure) {
                 // A failure without a text of its own gets the general message, so the failure
                 // view is not left blank.
                 const QString text = errorText(failure);
                 return text.isEmpty() ? platformText("dashLoadFailed") : text;
             }},
        QStringLiteral("enterprise dashboard load"));
}

// Replaces the whole view on each call, which is why it serves a finished load and a language
// change alike.
void EnterpriseDashboardPage::render() {
    if (shown_) {
        // The old view is hidden now and deleted later because this can run from a click on its
        // own refresh or retry button, and deleting that button at once would destroy it in the
        // middle of its handler.
        shown_->hide();
        shown_->deleteLater();
    }
    using Phase = LoadSlot<EnterpriseDashboardStatsDTO>::Phase;
    switch (stats_.phase()) {
    case Phase::done: shown_ = buildContent(*stats_.value()); break;
    case Phase::failed:
        shown_ =
            parts::failureView(QStringLiteral("dashboard"), stats_.error(), platformText("btnRetry"), [this] { loadStats(); });
        break;
    // Any phase other than done or failed shows the spinner.
    default: shown_ = parts::spinnerView(); break;
    }
    // The old view can still sit in the layout until the event loop deletes it. Being hidden it
    // takes no room, so the new one gets the page.
    layout_->addWidget(shown_);
}

QWidget* EnterpriseDashboardPage::buildContent(const EnterpriseDashboardStatsDTO& stats) {
    auto* content = new QWidget;
    auto* column = new QVBoxLayout(content);
    // The theme's spacing is cut to whole pixels and read once per build, so a changed spacing
    // shows up with the next render().
    const int gap = int(design::controlThemeFor(this).spacing.lg);
    column->setContentsMargins(gap, gap, gap, gap);
    column->setSpacing(gap);
    design::NuvraIconButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = platformText("btnRefresh");
    refresh.onPressed = [this] { loadStats(); };
    auto* refreshButton = new design::NuvraIconButton(refresh);
    refreshButton->setObjectName(QStringLiteral("dashboardRefresh"));
    auto* header = new QHBoxLayout;
    // The stretch of 1 gives the header the spare width and leaves the refresh button at its own
    // size, at the top.
    header->addWidget(buildHeader(stats.profile), 1);
    header->addWidget(refreshButton, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(buildFigures(stats));
    column->addWidget(buildHealth());
    column->addWidget(buildActivity(stats.recentActivities));
    // Takes up the spare height of a tall page, so the cards stay together at the top instead of
    // spreading out.
    column->addStretch();
    // The scroll view is returned rather than the content, since it is the widget render() places
    // and later deletes.
    auto* scroll = parts::scrollingColumn(content);
    scroll->setObjectName(QStringLiteral("dashboardContent"));
    return scroll;
}

QWidget* EnterpriseDashboardPage::buildHeader(const EnterpriseProfileDTO& profile) {
    auto* body = new QWidget;
    auto* row = new QHBoxLayout(body);
    row->setSpacing(16);
    auto* tile = parts::glyph(QStringLiteral("corporate_fare"), 32, parts::primary(), body);
    tile->setFixedSize(60, 60);
    design::watchRestyle(tile, [tile] {
        const ControlTheme theme = design::controlThemeFor(tile);
        // A theme without a container colour gets a faint primary instead. The margin is (60 - 32)
        // / 2 = 14, which centres the glyph in the tile.
        tile->setDisc(theme.primaryContainer.value_or(withAlpha(theme.primary, 0.12)), 14);
    });
    row->addWidget(tile, 0, Qt::AlignTop);
    auto* text = new QVBoxLayout;
    text->setSpacing(6);
    auto* first = new QHBoxLayout;
    // The name is chosen by language first and checked for emptiness after, so the dash appears
    // only when the chosen name is empty.
    QLabel* name = parts::label(dashboard_rules::shownName(nameInLanguage(profile.name, profile.nameAr)), &TypeScale::titleLarge,
                                700, {}, body);
    name->setObjectName(QStringLiteral("dashboardOrganizationName"));
    // The label's font can be read but not changed in place, so the spacing is set on a copy that
    // is then given back.
    QFont font = name->font();
    font.setLetterSpacing(QFont::AbsoluteSpacing, -0.2);
    name->setFont(font);
    name->setAlignment(Qt::AlignLeading | Qt::AlignVCenter);
    first->addWidget(name);
    // The badge gets the status as read beside the label, so a translated label does not alter the
    // status it works with.
    auto* badge = new design::NuvraStatusBadge(profile.status, dashboard_rules::statusLabel(profile.status, layoutDirection()));
    badge->setObjectName(QStringLiteral("dashboardStatus"));
    first->addWidget(badge, 0, Qt::AlignVCenter);
    first->addStretch(1);
    text->addLayout(first);
    auto* facts = new QWidget(body);
    facts->setObjectName(QStringLiteral("dashboardFacts"));
    auto* flow = new design::FlowLayout(facts, 6, 4);
    for (const QString& part : dashboard_rules::factLine(profile)) {
        // The bullets come as entries of their own in the list, so each becomes a separate label
        // in the flow and is told apart here to get the fainter colour.
        const bool bullet = part == dashboard_rules::kBullet;
        flow->addWidget(
            parts::label(part, &TypeScale::bodySmall, 500, bullet ? parts::outlineVariant() : parts::onSurfaceVariant(), facts));
    }
    text->addWidget(facts);
    row->addLayout(text, 1);
    return raisedCard(body, "dashboardHeader");
}

QWidget* EnterpriseDashboardPage::buildFigures(const EnterpriseDashboardStatsDTO& stats) {
    struct Figure {
        const char* key;
        qint64 value;
        const char* icon;
        int accent;  // 0 primary, 1 secondary, 2 tertiary
        const char* pageId;
    };
    // One row makes one tile, and the item count below follows the table. The key serves three
    // times: as the text to translate, as the accessible name's source and as the end of the
    // object name. pageId is the page a click opens.
    const std::vector<Figure> figures{
        {"dashFacilitiesCount", stats.activeFacilitiesCount, "domain", 0, "enterprise.facilities.registry"},
        {"dashUsersCount", stats.totalUsersCount, "group", 1, "enterprise.people.users_memberships"},
        {"dashApplicationsCount", stats.activeApplicationsCount, "apps", 2, "enterprise.assets.applications"},
        {"dashActiveWorkflows", stats.activeWorkflowsCount, "account_tree", 0, "enterprise.facility.applications"},
    };
    design::NuvraFluidCardGridParams params;
    params.itemCount = int(figures.size());
    params.minItemWidth = dashboard_rules::kMinCardWidth;
    params.maxColumns = dashboard_rules::kMaxColumns;
    params.spacing = dashboard_rules::kCardGap;
    params.shrinkWrap = true;
    // The table is captured by value because the builder is stored in the grid's parameters and
    // outlives this function; a reference to the local vector would dangle.
    params.itemBuilder = [figures](QWidget* parent, int index) -> QWidget* {
        const Figure& figure = figures[size_t(index)];
        const ControlTheme theme = design::controlThemeFor(parent);
        // The built-in scheme has no tertiary colour: the secondary stands in.
        const QColor accent = figure.accent == 0 ? theme.primary : theme.secondary;
        auto* card = new design::NuvraStatCard(
            {platformText(figure.key), QString::number(figure.value), QString::fromLatin1(figure.icon), accent, true});
        auto* tile = new DashboardFigureTile(card, parent);
        tile->setObjectName(QStringLiteral("dashboardFigure:") + QString::fromLatin1(figure.key));
        tile->setAccessibleName(platformText(figure.key));
        // Only the pointer is captured. It points to a string literal, which lives as long as the
        // program, so the click handler does not depend on the builder's copy of the table.
        const char* pageId = figure.pageId;
        QObject::connect(tile, &QAbstractButton::clicked, tile, [pageId] { navigate(pageId); });
        return tile;
    };
    auto* grid = new design::NuvraFluidCardGrid(params);
    grid->setObjectName(QStringLiteral("dashboardFigures"));
    return grid;
}

QWidget* EnterpriseDashboardPage::buildHealth() {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(6);
    auto* top = new QHBoxLayout;
    top->addWidget(parts::label(platformText("dashSystemHealth"), &TypeScale::bodySmall, 600, parts::muted(), body), 1);
    auto* check = parts::glyph(QStringLiteral("check_circle"), 18, parts::success(), body);
    check->setFixedSize(30, 30);
    // The margin follows from the sizes again: (30 - 18) / 2 = 6.
    design::watchRestyle(check, [check] { check->setDisc(withAlpha(design::controlThemeFor(check).success, 0.15), 6); });
    top->addWidget(check);
    column->addLayout(top);
    column->addWidget(parts::label(platformText("dashHealthy"), &TypeScale::titleMedium, 700, parts::success(), body));
    QLabel* description = parts::label(platformText("dashSystemHealthDesc"), &TypeScale::bodySmall, {}, parts::muted(), body);
    // With the width hint ignored, a long translation cannot force the card, and with it the page,
    // to be wider than the space there is.
    description->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    column->addWidget(description);
    return raisedCard(body, "dashboardHealth");
}

// Builds the card with its heading and "view all" button first, so both are there with or without
// activities, and then adds either the empty notice or one row per activity in the order received.
QWidget* EnterpriseDashboardPage::buildActivity(const std::vector<EnterpriseActivityDTO>& activities) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(8);
    auto* header = new QHBoxLayout;
    header->addWidget(parts::glyph(QStringLiteral("history"), 20, parts::primary(), body));
    header->addWidget(parts::label(platformText("dashRecentActivity"), &TypeScale::titleMedium, 700, {}, body), 1);
    design::NuvraButtonParams viewAll;
    viewAll.label = platformText("dashViewAll");
    viewAll.icon = QStringLiteral("arrow_forward");
    viewAll.variant = design::NuvraButtonVariant::text;
    viewAll.isCompact = true;
    // Captures nothing, so the handler does not depend on the page or on the list shown.
    viewAll.onPressed = [] { navigate("enterprise.security.audit"); };
    auto* viewAllButton = new design::NuvraButton(viewAll, body);
    viewAllButton->setObjectName(QStringLiteral("dashboardViewAll"));
    header->addWidget(viewAllButton);
    column->addLayout(header);
    column->addWidget(parts::divider());
    if (activities.empty()) {
        auto* empty = new QWidget(body);
        empty->setObjectName(QStringLiteral("dashboardNoActivity"));
        auto* emptyColumn = new QVBoxLayout(empty);
        emptyColumn->addWidget(parts::glyph(QStringLiteral("inbox"), 40, parts::outlineVariant(), empty), 0, Qt::AlignCenter);
        QLabel* text = parts::label(platformText("dashNoRecentActivity"), &TypeScale::bodyMedium, {}, parts::muted(), empty);
        text->setAlignment(Qt::AlignCenter);
        emptyColumn->addWidget(text);
        column->addWidget(empty);
        // The empty card is complete here; the loop below would add nothing to it.
        return raisedCard(body, "dashboardActivity");
    }
    for (size_t i = 0; i < activities.size(); ++i) {
        const EnterpriseActivityDTO& activity = activities[i];
        // A divider goes before each row but the first, which already has the heading's divider
        // above it. Three rows thus get two dividers between them and none after the last.
        if (i > 0) column->addWidget(parts::divider());
        auto* row = new QWidget(body);
        row->setObjectName(QStringLiteral("dashboardActivityRow"));
        auto* line = design::paddedRow(row, QMargins(0, 2, 0, 2));
        // The type settles icon and tone together: "CREATE" gives add_circle in the success
        // colour, and an unknown type gives security in the warning colour.
        const dashboard_rules::ActivityGlyph mark = dashboard_rules::activityGlyph(activity.type);
        line->addWidget(toneDisc(mark.icon, 32, 16, mark.tone));
        auto* texts = new QVBoxLayout;
        texts->setSpacing(2);
        texts->addWidget(parts::label(securityEventName(activity.title), &TypeScale::bodyMedium, 600, {}, row));
        // A system event has no actor: its time alone, without a leading separator.
        const QString when = securityEventTime(activity.timestamp);
        // Trimming makes an actor of spaces only count as none. An actor "Admin" gives "Admin • "
        // followed by the time.
        const QString actor = activity.actor.trimmed();
        texts->addWidget(parts::label(actor.isEmpty() ? when : actor + QStringLiteral(" • ") + when, &TypeScale::bodySmall, {},
                                      parts::onSurfaceVariant(), row));
        line->addLayout(texts, 1);
        column->addWidget(row);
    }
    return raisedCard(body, "dashboardActivity");
}

}  // namespace nuvra
