#pragma once

#include "platform/common/json.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/timeline/nuvra_timeline_view.h"
#include "platform/services/workbench_view_mode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

class QBoxLayout;
class QEvent;
class QLabel;
class QObject;
class QScrollArea;
class QStackedWidget;
class QVBoxLayout;
class QWidget;

namespace nuvra::design {
class NuvraButton;
class NuvraCard;
class NuvraEmptyState;
class NuvraIconButton;
class NuvraKpiCard;
class NuvraPagination;
class NuvraProgressBar;
class NuvraSearchBox;
class NuvraViewModeSelector;
template <typename T>
class NuvraDropdown;
struct NuvraPaginationParams;
struct NuvraDetailsDrawerParams;
}  // namespace nuvra::design

// The pieces the security registry pages build alike.
namespace nuvra::registry_kit {

inline constexpr int kRegistryGap = 12;
inline constexpr int kRegistryMargin = 16;

// A plain label in the secondary text colour, kept in it when the theme changes.
QLabel* mutedLabel(const QString& shown, QWidget* parent);
QLabel* boldLabel(const QString& shown, QWidget* parent, int pixels = 0);
// An audit payload as "{key: value, ...}".
QString payloadText(const Json& payload);

// The centred spinner a registry page shows while its first load runs.
QWidget* buildSpinnerState();

struct RegistryErrorState {
    QWidget* view = nullptr;
    QLabel* text = nullptr;  // the failure, in the error colour
    design::NuvraButton* retry = nullptr;
};

// The failure text over a retry button, named "<prefix>Error" and "<prefix>Retry".
RegistryErrorState buildErrorState(const QString& prefix, const QString& retryLabel, std::function<void()> onRetry);

class RegistryDrawerHost;
class RegistryScrollLayout;

struct RegistryBody {
    QScrollArea* scroll = nullptr;
    design::NuvraPagination* pagination = nullptr;  // named "<prefix>Pagination"
    RegistryDrawerHost* host = nullptr;
    RegistryScrollLayout* layout = nullptr;  // one scrolling column, or the chrome fixed
};

// The registry's frameless, vertically scrolling column: `sections` in order
// with the page margin (the last one, the results, takes the spare height
// in a scroll area "<prefix>ResultsScroll" of its own) and the pager at its
// foot, inside a drawer host.
RegistryBody buildRegistryBody(const QString& prefix, int margin, std::initializer_list<QWidget*> sections);

// An empty state with `icon` whose title and message follow the language.
design::NuvraEmptyState* emptyStateView(const QString& icon, std::function<QString()> title, std::function<QString()> message);

// A flowing row of empty KPI tiles named "<prefix>Kpi:<name>", one per name,
// stored into `cards` (as many as names).
QWidget* buildKpiRow(const QString& prefix, std::span<const char* const> names, std::span<design::NuvraKpiCard*> cards);

struct RegistryFilterBarParams {
    QString prefix;  // object names "<prefix>Search", "<prefix>ClearFilters", ...
    QString heading;
    QString searchHint;
    std::function<void(const QString&)> onSearchEdited;
    QStringList dropdownNames;  // "<prefix><name>Filter", in this order
    QString clearTooltip;
    std::function<void()> onClear;  // after the search box was emptied
    NuvraWorkbenchViewMode viewMode = NuvraWorkbenchViewMode::automatic;
    std::function<void(NuvraWorkbenchViewMode)> onViewModeChanged;
};

struct RegistryFilterBar {
    design::NuvraCard* card = nullptr;
    QLabel* heading = nullptr;
    design::NuvraSearchBox* search = nullptr;
    std::vector<design::NuvraDropdown<QString>*> dropdowns;
    design::NuvraIconButton* clear = nullptr;
    design::NuvraViewModeSelector* selector = nullptr;
    QWidget* filterRow = nullptr;    // the flowing row
    QWidget* selectorRow = nullptr;  // under it, empty and hidden until the selector moves there
};

// Heading, search, the dropdowns, clear and the view choice, flowing in a card.
// The search box keeps what was typed: pages never rebuild it.
RegistryFilterBar buildRegistryFilterBar(RegistryFilterBarParams params, QObject* receiver);
// Gives the bar's own texts again (a new language); what was typed and chosen stays.
void retranslateFilterBar(const RegistryFilterBar& bar, const QString& heading, const QString& searchHint,
                          const QString& clearTooltip);
// Gives a button a new label, its action and look kept.
void relabel(design::NuvraButton* button, const QString& label);
// Puts the view choice at the end of the filter row, or on its own row under
// it aligned to the end.
void placeViewModeSelector(const RegistryFilterBar& bar, bool onOwnRow);

// The search and the dropdowns for `width`: stacked under the shown heading
// (the dropdowns full or half wide), else side by side at `searchWidth` and
// `dropdownWidths`, in the bar's order.
void fitFilterControls(const RegistryFilterBar& bar, int width, int searchWidth, std::initializer_list<int> dropdownWidths);

struct RegistryStates {
    QStackedWidget* states = nullptr;  // the spinner, `between`, the failure, the registry
    QLabel* errorText = nullptr;
    QScrollArea* scroll = nullptr;
    design::NuvraPagination* pagination = nullptr;
    RegistryDrawerHost* host = nullptr;
};

// A registry page's states: the first-load spinner, `between` in order, the
// failure with its retry (labelled by `retryLabel`, again on a new
// language), and the registry body of `sections`. `watcher` gets the
// resizes of the body's viewport and host.
RegistryStates buildRegistryStates(const QString& prefix, QWidget* watcher, std::function<QString()> retryLabel,
                                   std::function<void()> onRetry, std::initializer_list<QWidget*> between,
                                   std::initializer_list<QWidget*> sections);

// Whether `event` resizes the body's viewport or its host; false while the
// states are still being built.
bool resizesBody(const RegistryStates& states, const QObject* watched, const QEvent* event);

struct RegistryHeaderParams {
    QString prefix;  // the title is "<prefix>Title", the button "<prefix>Create"
    std::function<QString()> title;
    std::function<QString()> subtitle;
    // With no label there is no button.
    std::function<QString()> createLabel;
    QString createIcon;
    std::function<void()> onCreate;
    Qt::Alignment createAlignment = Qt::AlignVCenter;
};

struct RegistryHeader {
    QWidget* view = nullptr;
    QBoxLayout* layout = nullptr;  // titles and button side by side, or stacked
};

// The page title over its muted subtitle and, at the end, the create button;
// their texts follow the language.
RegistryHeader buildRegistryHeader(RegistryHeaderParams params);

struct RegistryResultsArea {
    QWidget* view = nullptr;
    design::NuvraProgressBar* refreshBar = nullptr;  // "<prefix>RefreshBar", while a refresh runs
    QStackedWidget* stack = nullptr;                 // the table, the cards, the empty view
    QWidget* cards = nullptr;                        // "<prefix>Cards", a flowing grid
};

// The refresh bar over the results: `table`, the cards, then `empty`.
RegistryResultsArea buildResultsArea(const QString& prefix, QWidget* table, QWidget* empty);

// Takes the result cards away at once (a card's own button may be what asked
// for the new ones).
void clearCards(QWidget* cards);
// Lays the cards in as many columns of at least 320 as `width` holds, up to four.
void fitCards(QWidget* cards, int width);
// The KPI tiles as wide as their columns in `width` allow, at least 120.
void fitKpiTiles(std::span<design::NuvraKpiCard* const> tiles, int width);

// The pager's figures and actions, with the per-page choices all registries offer.
design::NuvraPaginationParams registryPaging(qint64 currentPage, qint64 totalPages, qint64 totalCount, qint64 pageSize,
                                             std::function<void(int)> onPage, std::function<void(int)> onPageSize);

// A result card's column in `body`: no margins, 8 between its lines.
QVBoxLayout* cardColumn(QWidget* body);
// The rule above a card's buttons.
void addCardDivider(QVBoxLayout* column, QWidget* body);
// `body` as the result card `name`, at least `minHeight` high (none at 0).
design::NuvraCard* resultCard(QWidget* body, QWidget* parent, const char* name, int minHeight = 0);
// An icon button of a result card, named `name`.
design::NuvraIconButton* cardIconButton(QWidget* parent, const QString& name, const char* icon, const QString& tooltip,
                                        std::function<void()> onPressed);

// A drawer's column in `content`, its sections a gap apart.
QVBoxLayout* drawerColumn(QWidget* content);
// A drawer's label and value lines in one card.
design::NuvraCard* drawerMetaCard(std::initializer_list<std::pair<QString, QString>> rows);
// `content` in the side drawer `name` of `params`.
QWidget* detailsDrawer(QWidget* content, design::NuvraDetailsDrawerParams params, const char* name);
// A button of a drawer's actions; named `name` when one is given.
design::NuvraButton* drawerButton(const QString& label, const char* icon, design::NuvraButtonVariant variant,
                                  std::function<void()> onPressed, const char* name = nullptr);

// The audit heading and, under it, a skeleton while loading, the timeline
// "<name>AuditTimeline" or the card "<name>AuditEmpty" saying there is none.
void addAuditSection(QVBoxLayout* column, QWidget* content, const QString& name, const QString& heading, bool loading,
                     std::vector<design::NuvraTimelineItem> items);

// An audit event as a timeline entry: its type in words, its payload and date.
template <typename Event, typename FormatDate>
std::vector<design::NuvraTimelineItem> auditItems(const std::vector<Event>& events, FormatDate formatDate) {
    std::vector<design::NuvraTimelineItem> items;
    for (const Event& event : events) {
        items.push_back({QString(event.eventType).replace(u'_', u' '), payloadText(event.payload), formatDate(event.createdAt),
                         QStringLiteral("circle")});
    }
    return items;
}

}  // namespace nuvra::registry_kit
