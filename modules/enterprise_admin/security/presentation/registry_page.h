#pragma once

#include "modules/enterprise_admin/security/presentation/registry_page_parts.h"
#include "platform/common/async.h"
#include "platform/services/workbench_view_mode.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <optional>

namespace nuvra::registry_kit {

// The texts of a registry's filter bar, asked again on a new language. No
// heading: the bar has none.
struct RegistryFilterTexts {
    std::function<QString()> heading;
    std::function<QString()> searchHint;
    std::function<QString()> clearTooltip;
};

// What the security registry pages do alike: they hold their states, their
// filter bar and the view choice, draw from their controller on each of its
// changes and on a new language, and arrange themselves when the body
// resizes.
class RegistryPage : public QWidget {
    Q_OBJECT
public:
    void setViewMode(NuvraWorkbenchViewMode mode);
    design::NuvraSearchBox* searchBox() const { return filterBar_.search; }
    RegistryDrawerHost* drawerHost() const { return frame_.host; }

protected:
    // `prefix` begins the object names of the page's parts.
    RegistryPage(QString prefix, QWidget* parent);

    // Draws now and again on each new language.
    void followLanguage();

    // The page's states: `between` (shown instead of the registry), the
    // failure whose retry runs `retry`, and the registry of `sections`.
    QWidget* buildStatesOf(std::function<void()> retry, std::initializer_list<QWidget*> between,
                           std::initializer_list<QWidget*> sections);
    // The page's header of `params`.
    RegistryHeader buildHeaderOf(RegistryHeaderParams params) const;
    // The bar of `params` with `texts`, whose view choice is the page's.
    QWidget* buildFilterBarOf(RegistryFilterBarParams params, RegistryFilterTexts texts);
    // The bar of `controller`'s search hinted by `searchHint` and the
    // dropdowns `dropdownNames`, under `heading` when there is one.
    template <typename Controller>
    QWidget* buildFilterBarFor(Controller* controller, QStringList dropdownNames, std::function<QString()> searchHint,
                               std::function<QString()> heading = {}) {
        RegistryFilterBarParams params;
        params.onSearchEdited = [controller](const QString& typed) { controller->setSearchQuery(typed); };
        params.dropdownNames = std::move(dropdownNames);
        params.onClear = [controller] { controller->clearFilters(); };
        return buildFilterBarOf(std::move(params), {std::move(heading), std::move(searchHint), clearFiltersText});
    }
    // The tooltip of every registry's clear button.
    static QString clearFiltersText();
    // Shows the state `index`; the registry (the last state) is drawn in full.
    void showState(int index);
    // Shows the spinner while `spinning`, else the state `between` when
    // given, else the failure when there is one and no rows, else the registry.
    void showLoadOutcome(bool spinning, std::optional<int> between, const std::optional<QString>& failure, bool noRows);
    int stateIndex() const;
    const QString& prefix() const { return prefix_; }
    // The width the body's column gives its sections.
    int bodyWidth() const;
    // Empties the search box (a tile that clears every filter).
    void clearSearchBox();

    bool eventFilter(QObject* watched, QEvent* event) override;

    virtual void onControllerUpdate() = 0;
    virtual void renderKpis() = 0;
    virtual void renderFilters() = 0;
    virtual void renderResults() = 0;
    virtual void renderDrawer() = 0;
    virtual void arrange() = 0;

    NuvraWorkbenchViewMode viewMode_ = NuvraWorkbenchViewMode::automatic;
    RegistryStates frame_;
    RegistryFilterBar filterBar_;

private:
    QString prefix_;
};

}  // namespace nuvra::registry_kit
