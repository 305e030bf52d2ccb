#pragma once

#include "platform/common/json.h"
#include "platform/services/workbench_view_mode.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <span>
#include <vector>

class QLabel;
class QObject;
class QScrollArea;
class QWidget;

namespace nuvra::design {
class NuvraButton;
class NuvraCard;
class NuvraIconButton;
class NuvraKpiCard;
class NuvraPagination;
class NuvraSearchBox;
class NuvraViewModeSelector;
template <typename T>
class NuvraDropdown;
}  // namespace nuvra::design

// The pieces the security registry pages build alike.
namespace nuvra::registry_kit {

inline constexpr int kRegistryGap = 12;
inline constexpr int kRegistryMargin = 16;

QLabel* plainLabel(const QString& shown, QWidget* parent);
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

}  // namespace nuvra::registry_kit
