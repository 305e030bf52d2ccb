/*
 * Supplies the state switching, filter bar and redraw order of a registry page, and leaves the
 * drawing itself to virtual methods. showLoadOutcome picks one state, and showState draws the
 * parts when that state is the registry. buildStatesOf has to run before showState, stateIndex or
 * bodyWidth, since these read frame_ without a check.
 */
#include "modules/enterprise_admin/security/presentation/registry_page.h"

#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "platform/design_system/components/inputs/nuvra_search_box.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QStackedWidget>

namespace nuvra::registry_kit {

RegistryPage::RegistryPage(QString prefix, QWidget* parent) : QWidget(parent), prefix_(std::move(prefix)) {}

// This ends in a pure virtual call, so it belongs in a subclass constructor, after the parts it
// draws are built, and not in this class's own.
void RegistryPage::followLanguage() {
    // What is drawn from the state (figures, filters, rows, the drawer) follows the language too.
    design::watchRetranslate(this, [this] { onControllerUpdate(); });
    onControllerUpdate();
}

// Arranging comes last, as in showState, so that it works on the results just drawn.
void RegistryPage::setViewMode(NuvraWorkbenchViewMode mode) {
    viewMode_ = mode;
    renderResults();
    arrange();
}

QWidget* RegistryPage::buildStatesOf(std::function<void()> retry, std::initializer_list<QWidget*> between,
                                     std::initializer_list<QWidget*> sections) {
    frame_ = buildRegistryStates(
        prefix_, this, [] { return invitation_texts::text("btnRetry", "إعادة المحاولة"); }, std::move(retry), between, sections);
    return frame_.states;
}

RegistryHeader RegistryPage::buildHeaderOf(RegistryHeaderParams params) const {
    params.prefix = prefix_;
    return buildRegistryHeader(std::move(params));
}

void RegistryPage::showState(int index) {
    frame_.states->setCurrentIndex(index);
    // The other states hide the registry, so drawing its parts is skipped until it is shown.
    if (index != frame_.states->count() - 1) return;
    renderKpis();
    renderFilters();
    renderResults();
    renderDrawer();
    arrange();
}

void RegistryPage::showLoadOutcome(bool spinning, std::optional<int> between, const std::optional<QString>& failure,
                                   bool noRows) {
    // With four states, 0 is the spinner, 2 the failure and 3 the registry, which leaves 1 for a
    // state passed as between.
    const int registry = frame_.states->count() - 1;
    int shown = registry;
    if (spinning) {
        shown = 0;
    } else if (between) {
        shown = *between;
    } else if (failure && noRows) {
        // A failure while rows are present does not get here, so those rows stay on view.
        shown = registry - 1;
        frame_.errorText->setText(*failure);
    }
    showState(shown);
}

int RegistryPage::stateIndex() const { return frame_.states->currentIndex(); }

// Measures the viewport and not the scroll area, so the space of a visible scroll bar is already
// taken off.
int RegistryPage::bodyWidth() const { return frame_.scroll->viewport()->width() - 2 * kRegistryMargin; }

QWidget* RegistryPage::buildFilterBarOf(RegistryFilterBarParams params, RegistryFilterTexts texts) {
    params.prefix = prefix_;
    // Only the heading may be left unset; the other two functions are called without a check.
    params.heading = texts.heading ? texts.heading() : QString();
    params.searchHint = texts.searchHint();
    params.clearTooltip = texts.clearTooltip();
    params.viewMode = viewMode_;
    params.onViewModeChanged = [this](NuvraWorkbenchViewMode mode) { setViewMode(mode); };
    filterBar_ = buildRegistryFilterBar(std::move(params), this);
    // The hook keeps copies of the bar and the texts, as the parameters are gone when the language
    // changes.
    design::watchRetranslate(filterBar_.card, [bar = filterBar_, texts] {
        retranslateFilterBar(bar, texts.heading ? texts.heading() : QString(), texts.searchHint(), texts.clearTooltip());
    });
    return filterBar_.card;
}

QString RegistryPage::clearFiltersText() { return invitation_texts::text("clearFilters", "Clear Filters"); }

void RegistryPage::clearSearchBox() { filterBar_.search->lineEdit()->clear(); }

bool RegistryPage::eventFilter(QObject* watched, QEvent* event) {
    if (resizesBody(frame_, watched, event)) arrange();
    return QWidget::eventFilter(watched, event);
}

}  // namespace nuvra::registry_kit
