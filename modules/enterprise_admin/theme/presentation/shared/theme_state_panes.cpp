/*
 * Builds the busy and failed panes of a page's state stack and appends each to the QStackedWidget,
 * which then owns it. Neither function selects a pane; QStackedWidget itself makes the first
 * widget added to an empty stack current. The failure pane comes back with its still empty error
 * label, so that the caller can fill in the message later.
 */
#include "modules/enterprise_admin/theme/presentation/shared/theme_state_panes.h"

#include "modules/enterprise_admin/theme/presentation/shared/theme_studio_scaffold.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>

namespace nuvra {

QWidget* addStudioLoadingPane(QStackedWidget* stack, int spinnerSize, StudioPanePlace place) {
    auto* pane = new QWidget(stack);
    auto* layout = new QVBoxLayout(pane);
    const Qt::Alignment alignment = place == StudioPanePlace::top ? Qt::AlignHCenter | Qt::AlignTop : Qt::AlignCenter;
    layout->addWidget(new design::NuvraSpinner(spinnerSize, pane), 0, alignment);
    stack->addWidget(pane);
    return pane;
}

StudioFailurePane addStudioFailurePane(QStackedWidget* stack, const QString& prefix, std::function<void()> retry,
                                       const StudioFailureLook& look) {
    StudioFailurePane made;
    made.pane = new QWidget(stack);
    auto* layout = new QVBoxLayout(made.pane);
    const bool centred = look.place == StudioPanePlace::centred;
    // The stretch below the button is added in both cases. This second one above the text balances
    // it and centres the group; without it the group stays at the top.
    if (centred) layout->addStretch(1);
    made.text = makeCentredStudioText(made.pane, prefix + QStringLiteral("_error"));
    layout->addWidget(made.text);
    // A gap of 0 or less adds nothing, so only the layout's own spacing separates text and button.
    if (look.gap > 0) layout->addSpacing(look.gap);
    design::NuvraButtonParams params;
    params.label = look.retryLabel;
    params.icon = QStringLiteral("refresh");
    params.onPressed = std::move(retry);
    auto* button = new design::NuvraButton(params, made.pane);
    button->setObjectName(prefix + QStringLiteral("_retry"));
    layout->addWidget(button, 0, centred ? Qt::AlignCenter : Qt::AlignHCenter);
    layout->addStretch(1);
    stack->addWidget(made.pane);
    return made;
}

}  // namespace nuvra
