/*
 * Builds the pieces that the facility pages share: text labels, a loading view, an error card with
 * a retry, and raised cards. The widgets come back without a parent, so the caller has to place
 * them in a layout to give them an owner. discardView is the counterpart that takes a shown view
 * away again.
 */
#include "modules/facilities/presentation/facility_page_states.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QLabel>
#include <QVBoxLayout>

namespace nuvra::facilities {

using namespace design;

QLabel* facilityTextLabel(const QString& text, int delta, bool bold) {
    auto* label = design::makePlainLabel(text);
    QFont font = label->font();
    // pointSize() is -1 for a font sized in pixels, so the change is applied in whichever unit the
    // font uses.
    if (font.pointSize() > 0) {
        font.setPointSize(font.pointSize() + delta);
    } else {
        font.setPixelSize(font.pixelSize() + delta);
    }
    font.setBold(bold);
    label->setFont(font);
    return label;
}

QWidget* facilityLoadingView(const QString& text) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("facilityLoading"));
    auto* column = new QVBoxLayout(view);
    column->addStretch();
    column->addWidget(new NuvraSpinner(32), 0, Qt::AlignHCenter);
    if (!text.isEmpty()) {
        auto* label = design::makePlainLabel(text);
        column->addWidget(label, 0, Qt::AlignHCenter);
    }
    column->addStretch();
    return view;
}

QWidget* facilityErrorView(const QString& message, std::function<void()> onRetry) {
    auto* view = new QWidget;
    view->setObjectName(QStringLiteral("facilityError"));
    // Read once while the view is built; the icon and the text both take their error colour from
    // it.
    const ControlTheme theme = controlThemeFor(nullptr);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* glyph = new IconView;
    glyph->setIcon(QStringLiteral("error_outline"), 40, theme.error);
    column->addWidget(glyph, 0, Qt::AlignHCenter);
    auto* text = design::plainText(new QLabel(facTr(QStringLiteral("lblError")) + QStringLiteral(": ") + message),
                                   design::TextWrap::words);
    text->setObjectName(QStringLiteral("facilityErrorText"));
    text->setAlignment(Qt::AlignCenter);
    // Starts from the label's own palette, so the other colour roles stay as they are.
    QPalette palette = text->palette();
    palette.setColor(QPalette::WindowText, theme.error);
    text->setPalette(palette);
    column->addWidget(text);
    NuvraButtonParams retry;
    retry.label = facTr(QStringLiteral("lblRetry"));
    retry.icon = QStringLiteral("refresh");
    retry.onPressed = std::move(onRetry);
    auto* retryButton = new NuvraButton(retry);
    retryButton->setObjectName(QStringLiteral("facilityRetry"));
    column->addWidget(retryButton, 0, Qt::AlignHCenter);
    auto* outer = new QVBoxLayout(view);
    outer->addStretch();
    outer->addWidget(facilityRaisedCard(body), 0, Qt::AlignHCenter);
    outer->addStretch();
    return view;
}

// Accepts null, which is what a page passes on its first render, before it has shown a view.
void discardView(QWidget* view) {
    if (!view) return;
    view->hide();
    // Detaching takes the view out of its parent's children at once, so findChild on the page no
    // longer finds it.
    view->setParent(nullptr);
    // A retry click comes from inside the view it replaces, so deleting right away could destroy
    // the button while its handler is still running.
    view->deleteLater();
}

QWidget* facilityRaisedCard(QWidget* body) {
    NuvraCardParams card;
    card.style.variant = NuvraCardVariant::raised;
    return new NuvraCard(body, card);
}

}  // namespace nuvra::facilities
