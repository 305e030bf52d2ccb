/*
 * Builds the controls around a registry list: the toolbar, the pagination bar and the empty state.
 * Each one puts its widgets together once in its constructor and reports user actions through the
 * callbacks it was given, without loading or changing records itself. Just the toolbar's selection
 * bar changes later, through setSelection, which the owner calls whenever the selection changes.
 * Access rights are read while the toolbar is built, and a control the user may not use is not
 * created at all.
 */
#include "modules/facilities/presentation/registry_controls.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "platform/authorization/ui_access_resolver.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/identity/platform_identity_runtime.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

namespace {

QString platformText(const char* key) { return facTr(QString::fromLatin1(key)); }

// Built anew from the current identity context on each call, so a toolbar reflects the rights held
// at the moment it is constructed.
UiAccessResolver accessResolver() {
    return UiAccessResolver::fromRuntimeContext(PlatformIdentityRuntime::instance().currentContext());
}

// An empty onPressed is accepted: the selection bar's buttons start that way and get their
// handlers in setSelection. The object name is what findChild can look the button up by.
NuvraButton* button(const QString& label, const QString& icon, NuvraButtonVariant variant, std::function<void()> onPressed,
                    const QString& objectName) {
    NuvraButtonParams params;
    params.label = label;
    params.icon = icon;
    params.variant = variant;
    params.onPressed = std::move(onPressed);
    auto* made = new NuvraButton(params);
    made->setObjectName(objectName);
    return made;
}

}  // namespace

// Everything goes into body first, with the main row above the selection bar, and body is wrapped
// in a raised card at the end. params_ is a member because the constructor argument has been moved
// from; the code below must read params_, not params.
RegistryToolbar::RegistryToolbar(RegistryToolbarParams params, QWidget* parent) : QWidget(parent), params_(std::move(params)) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setContentsMargins(0, 0, 0, 0);
    auto* row = new QHBoxLayout;
    NuvraTextFieldParams searchParams;
    searchParams.hint = params_.searchHint;
    searchParams.prefixIcon = QStringLiteral("search");
    searchParams.onChanged = params_.onSearchChanged;
    search_ = new NuvraTextField(searchParams);
    search_->setObjectName(QStringLiteral("registrySearch"));
    // The other widgets in this row have no stretch, so the search field takes the spare width
    // while the filter stays at its fixed 220 pixels.
    row->addWidget(search_, 3);
    if (params_.filter) {
        params_.filter->setFixedWidth(220);
        row->addWidget(params_.filter);
    }
    NuvraButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.isIconOnly = true;
    refresh.tooltip = platformText("lblRefresh");
    refresh.variant = NuvraButtonVariant::text;
    refresh.onPressed = params_.onRefresh;
    auto* refreshButton = new NuvraButton(refresh);
    refreshButton->setObjectName(QStringLiteral("registryRefresh"));
    row->addWidget(refreshButton);
    // Without access to the create screen create_ stays null, so callers of createButton() must
    // check it.
    if (accessResolver().canSeeScreen(params_.createScreenCode)) {
        create_ = button(params_.createLabel, QStringLiteral("add"), NuvraButtonVariant::primary, params_.onCreate,
                         QStringLiteral("registryCreate"));
        row->addWidget(create_);
    }
    if (params_.viewModeSelector) row->addWidget(params_.viewModeSelector);
    // The row has no parent widget until it is added here. At this point its widgets, the caller's
    // filter and view selector included, become children of body and are deleted with it.
    column->addLayout(row);

    selectionBar_ = new QWidget;
    selectionBar_->setObjectName(QStringLiteral("registrySelectionBar"));
    auto* selection = new QHBoxLayout(selectionBar_);
    selection->setContentsMargins(0, 0, 0, 0);
    selectedCount_ = new QLabel;
    selectedCount_->setTextFormat(Qt::PlainText);
    selection->addWidget(selectedCount_);
    selection->addStretch();
    // No handler yet: what an export covers depends on the selection, which arrives with
    // setSelection.
    export_ = button(platformText("lblExportSelected"), QStringLiteral("download"), NuvraButtonVariant::secondary, {},
                     QStringLiteral("registryExportSelected"));
    selection->addWidget(export_);
    // This asks for the right to one action on the registry's own screen, whereas the create
    // button asks about access to another screen. When it is refused, deactivate_ stays null and
    // the bar offers export alone.
    if (accessResolver().canPerformAction(params_.screenCode, params_.bulkActionCode)) {
        deactivate_ = button(platformText("lblDeactivateSelected"), QStringLiteral("block"), NuvraButtonVariant::secondary, {},
                             QStringLiteral("registryDeactivateSelected"));
        selection->addWidget(deactivate_);
    }
    // Nothing is selected at first, so the bar stays hidden until setSelection gets a count above
    // zero.
    selectionBar_->hide();
    column->addWidget(selectionBar_);

    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new NuvraCard(body, card));
}

// Call this on every change of the selection, since the handlers passed here replace the previous
// ones and usually hold the selected records. A count of 3 shows the bar with "3" before the
// translated text; a count of 0 hides it. The onDeactivate handler is dropped when the user has no
// deactivate button.
void RegistryToolbar::setSelection(int selectedCount, std::function<void()> onExport, std::function<void()> onDeactivate) {
    selectionBar_->setVisible(selectedCount > 0);
    selectedCount_->setText(QString::number(selectedCount) + QLatin1Char(' ') + platformText("lblSelectedCount"));
    export_->setParams(export_->params().copyWith({.onPressed = std::move(onExport)}));
    if (deactivate_) deactivate_->setParams(deactivate_->params().copyWith({.onPressed = std::move(onDeactivate)}));
}

// The bar has no setters, so a new page or total needs a new bar. hasPrevious and hasNext alone
// decide which chevrons work; page is not checked against totalCount.
RegistryPaginationBar::RegistryPaginationBar(int page, qint64 totalCount, bool hasPrevious, bool hasNext,
                                             std::function<void(int)> onPageChanged, QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("registryPagination"));
    auto* row = new QHBoxLayout(this);
    const auto chevron = [&](const char* icon, bool enabled, int target, const char* name) {
        NuvraButtonParams params;
        params.icon = QString::fromLatin1(icon);
        params.isIconOnly = true;
        params.variant = NuvraButtonVariant::text;
        // On page 3 the previous chevron asks for page 2 and the next one for page 4. The callback
        // and the target are captured by value because the button is pressed long after this
        // constructor has returned. A chevron that is not enabled gets no handler.
        if (enabled) params.onPressed = [onPageChanged, target] { onPageChanged(target); };
        auto* made = new NuvraButton(params);
        made->setObjectName(QString::fromLatin1(name));
        return made;
    };
    previous_ = chevron("chevron_left", hasPrevious, page - 1, "registryPreviousPage");
    next_ = chevron("chevron_right", hasNext, page + 1, "registryNextPage");
    label_ = new QLabel(platformText("lblPage") + QLatin1Char(' ') + QString::number(page) + QStringLiteral(" (") +
                        platformText("lblShowingItems") + QStringLiteral(": ") + QString::number(totalCount) + QLatin1Char(')'));
    // Plain text keeps Qt from guessing that a translated string is rich text and interpreting
    // markup in it.
    label_->setTextFormat(Qt::PlainText);
    row->addStretch();
    row->addWidget(previous_);
    row->addWidget(label_);
    row->addWidget(next_);
    row->addStretch();
}

RegistryEmptyState::RegistryEmptyState(const QString& message, const QString& icon, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("registryEmptyState"));
    // The outline colour is read once and used for both the glyph and the message, so the two
    // match.
    const ControlTheme theme = controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* glyph = new IconView;
    glyph->setIcon(icon, 48, theme.outline);
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    auto* text = new QLabel(message);
    text->setTextFormat(Qt::PlainText);
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    // Starts from the label's own palette and replaces one role, which leaves its other colours as
    // they were.
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, theme.outline);
    text->setPalette(palette);
    column->addWidget(text);
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(new NuvraCard(body, card));
}

}  // namespace nuvra::facilities
