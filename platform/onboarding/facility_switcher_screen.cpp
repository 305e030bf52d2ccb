/*
 * Shows the facilities read from the platform context as cards, each with a button that activates
 * it through the controller. build() makes the page with its banner and either an empty state or a
 * list; render() then fills that list from facilities_ and the controller's state. A controller
 * change runs render() alone, while a new theme, catalogue or language runs build(), so list_ has
 * to belong to the present page. The outcome of an activation comes back through the controller's
 * callbacks, as the caller's own callback or as an error toast.
 */
#include "platform/onboarding/facility_switcher_screen.h"

#include "platform/common/async.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"
#include "platform/logging/nuvra_logger.h"
#include "platform/onboarding/home_view_support.h"
#include "platform/onboarding/screen_frame.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

FacilitySwitcherScreen::FacilitySwitcherScreen(FacilitySwitcherScreenParams params, QWidget* parent)
    : QWidget(parent), params_(std::move(params)) {
    setObjectName(QStringLiteral("FacilitySwitcherScreen"));
    // Read once, here: neither build() nor render() refreshes the facilities. An absent context is
    // passed on as a null pointer.
    facilities_ = facilityMemberships(params_.platformContext ? &*params_.platformContext : nullptr);
    controller_ = new FacilitySwitcherController(params_.apiClient.value_or(PlatformApiClient()), this);
    controller_->setOnFacilityActivated([this] {
        if (params_.onFacilityActivated) params_.onFacilityActivated();
    });
    // The controller reports a localization key, not a text, so it is translated when the toast is
    // shown and follows the language of that moment.
    controller_->setOnError(
        [this](const QString& key) { design::NuvraSnackBar::show(this, design::NuvraSnackBarType::error, nuvra::tr(key)); });
    connect(controller_, &FacilitySwitcherController::changed, this, &FacilitySwitcherScreen::render);
    rebuildOnThemeAndCatalogChanges(this, [this] { build(); });
    NuvraLogger::info(QStringLiteral("[FACILITY_SWITCHER] Screen initialized — user has ") + QString::number(facilities_.size()) +
                      QStringLiteral(" facilities to choose from"));
    build();
}

void FacilitySwitcherScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) build();
}

void FacilitySwitcherScreen::build() {
    page_ = replaceScreenPage(this, page_);
    // The old list belonged to the page just replaced. Null also tells render() that there is
    // nothing to fill when the new page shows the empty state.
    list_ = nullptr;
    const design::ControlTheme theme = homeTheme(this);
    ScreenFrame frame = buildScreenFrame(page_, nuvra::tr(u"facilitySwitcherTitle"), {}, kMaxContentWidth);

    auto* banner = new GradientBanner(theme.primary, theme.secondary);
    banner->setObjectName(QStringLiteral("facilitySwitcherBanner"));
    auto* row = design::paddedRow(
        banner, QMargins(int(theme.spacing.lg), int(theme.spacing.md), int(theme.spacing.lg), int(theme.spacing.md)),
        int(theme.spacing.md));
    auto* icon = homeIcon(QStringLiteral("swap_horiz_rounded"), 32, theme.onPrimary);
    row->addWidget(icon);
    auto* subtitle = homeLabel(nuvra::tr(u"facilitySwitcherSubtitle"), homeFont(theme, 15, 600), theme.onPrimary);
    subtitle->setWordWrap(true);
    row->addWidget(subtitle, 1);
    frame.column->addWidget(banner);

    if (facilities_.empty()) {
        auto* empty = new QWidget;
        empty->setObjectName(QStringLiteral("facilityNoFacilities"));
        auto* column = new QVBoxLayout(empty);
        column->addStretch(1);
        auto* storefront = homeIcon(QStringLiteral("storefront"), 72, theme.subtle);
        column->addWidget(storefront, 0, Qt::AlignHCenter);
        auto* text = centredHomeLabel(nuvra::tr(u"facilityNoFacilities"), homeFont(theme, 15), theme.muted);
        column->addWidget(text);
        column->addStretch(1);
        frame.column->addWidget(empty, 1);
    } else {
        auto* scroll = design::makeFlatScrollArea();
        auto* host = new QWidget;
        host->setAutoFillBackground(false);
        list_ = design::paddedColumn(host, QMargins(0, int(theme.spacing.sm), 0, 0), int(theme.spacing.sm));
        scroll->setWidget(host);
        scroll->viewport()->setAutoFillBackground(false);
        frame.column->addWidget(scroll, 1);
    }
    // A fresh list starts empty, so it is filled at once; this also restores the spinner if an
    // activation is running during the rebuild.
    render();
}

void FacilitySwitcherScreen::render() {
    // With no facilities there is no list, and a change in the controller has nothing to redraw.
    if (list_ == nullptr) return;
    const design::ControlTheme theme = homeTheme(this);
    // The tiles are made anew each time. Without removing the old ones and their closing stretch,
    // a second run would add the whole list again below the first.
    design::clearLayout(list_, design::TakenWidgets::deleted, design::NestedLayouts::emptied);
    for (const FacilityMembership& facility : facilities_) {
        auto* tileContent = new QWidget;
        auto* row = design::flushRow(tileContent, int(theme.spacing.md));
        auto* avatar = homeIcon(facility.isOwner ? QStringLiteral("star_rounded") : QStringLiteral("person_rounded"), 20,
                                facility.isOwner ? theme.onPrimary : theme.onSurface);
        avatar->setDisc(facility.isOwner ? theme.primary : withAlpha(theme.subtle, 90), 10);
        row->addWidget(avatar);
        auto* text = new QVBoxLayout;
        text->setSpacing(2);
        text->addWidget(homeLabel(facility.facilityName, homeFont(theme, 15, 700), theme.onSurface));
        auto* subtitle = homeLabel(facilityMembershipSubtitle(facility), homeFont(theme, 12), theme.muted);
        subtitle->setObjectName(QStringLiteral("facilitySubtitle"));
        text->addWidget(subtitle);
        row->addLayout(text, 1);
        // The spinner replaces the button on the tile being activated; the other tiles keep
        // theirs, enabled or not by canSelect().
        const bool busyHere = controller_->isActivating() && controller_->activatingFacilityId() == facility.facilityId;
        if (busyHere) {
            auto* spinner = new QProgressBar;
            spinner->setObjectName(QStringLiteral("facilityActivating"));
            // A range of 0 to 0 turns the bar into an endless busy indicator, as the progress is
            // unknown.
            spinner->setRange(0, 0);
            spinner->setTextVisible(false);
            spinner->setFixedSize(24, 24);
            row->addWidget(spinner);
        } else {
            design::NuvraButtonParams select;
            select.label = nuvra::tr(u"facilitySelect");
            select.isCompact = true;
            // Without a handler the button is disabled, which is how a second choice is held off
            // during an activation.
            if (controller_->canSelect()) {
                // Id and name are copied, so the handler does not depend on the loop's reference.
                select.onPressed = [this, id = facility.facilityId, name = facility.facilityName] {
                    fireAndForget(controller_->activateFacility(id, name), QStringLiteral("facility activation"));
                };
            }
            auto* button = new design::NuvraButton(select);
            // The id in the name lets one facility's button be found among the others.
            button->setObjectName(QStringLiteral("facilitySelect:") + facility.facilityId);
            row->addWidget(button);
        }
        design::NuvraCardParams card;
        card.style.variant = design::NuvraCardVariant::raised;
        card.style.elevation = 2;
        list_->addWidget(new design::NuvraCard(tileContent, card));
    }
    // Takes the spare height, so a few cards stay at the top instead of spreading out.
    list_->addStretch(1);
}

}  // namespace nuvra
