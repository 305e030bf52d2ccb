/*
 * Builds a stack of two pages, one with a spinner and one with an icon, a message and the add
 * button, and switches between them by index. The texts and the button's handler are both applied
 * in retranslate(), which runs at construction, when a handler is set, and when the language or
 * layout direction changes. The handler is kept in a member so that each of these runs can apply
 * it again.
 */
#include "modules/facilities/org_chart/org_chart_empty_panel.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_spinner.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/plain_text_label.h"
#include "platform/localization/platform_localization_engine.h"

#include <QEvent>
#include <QLabel>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nuvra {

OrgChartEmptyPanel::OrgChartEmptyPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("facility_node_empty_tree"));
    states_ = new QStackedLayout(this);
    auto* waiting = new QWidget(this);
    auto* waitingLayout = new QVBoxLayout(waiting);
    spinner_ = new design::NuvraSpinner(32, waiting);
    spinner_->setObjectName(QStringLiteral("facility_node_tree_loading"));
    waitingLayout->addWidget(spinner_, 0, Qt::AlignCenter);
    auto* empty = new QWidget(this);
    auto* emptyLayout = new QVBoxLayout(empty);
    emptyLayout->addStretch(1);
    icon_ = new design::IconView(empty);
    icon_->setIcon(QStringLiteral("account_tree_outlined"), 64, design::controlThemeFor(this).textSecondary);
    emptyLayout->addWidget(icon_, 0, Qt::AlignHCenter);
    message_ = design::plainText(new QLabel(empty));
    message_->setObjectName(QStringLiteral("facility_node_no_tree"));
    message_->setAlignment(Qt::AlignCenter);
    message_->setWordWrap(true);
    emptyLayout->addWidget(message_);
    addRoot_ = new design::NuvraButton({.icon = QStringLiteral("add")}, empty);
    addRoot_->setObjectName(QStringLiteral("facility_node_add_root_button"));
    emptyLayout->addWidget(addRoot_, 0, Qt::AlignHCenter);
    emptyLayout->addStretch(1);
    // The order of adding fixes the indexes that setLoading() and isLoading() use: 0 is waiting, 1
    // is empty.
    states_->addWidget(waiting);
    states_->addWidget(empty);
    // A stacked layout shows the first page added to it, so without this the panel would start
    // with the spinner.
    states_->setCurrentIndex(1);
    // Has to come last, since it writes to the label and the button created above.
    retranslate();
}

void OrgChartEmptyPanel::setAddRoot(std::function<void()> addRoot) {
    onAddRoot_ = std::move(addRoot);
    retranslate();
}

void OrgChartEmptyPanel::setLoading(bool loading) { states_->setCurrentIndex(loading ? 0 : 1); }

bool OrgChartEmptyPanel::isLoading() const { return states_->currentIndex() == 0; }

void OrgChartEmptyPanel::retranslate() {
    message_->setText(PlatformLocalizationEngine::translate(u"facility_node_no_tree", u"facilities"));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    std::function<void()> pressed;
    // The lambda reads the member when pressed, not a copy of the handler. Without a handler,
    // pressed stays empty.
    if (onAddRoot_) pressed = [this] { onAddRoot_(); };
    addRoot_->setParams(addRoot_->params().copyWith(
        {.label = rtl ? QStringLiteral("إضافة الوحدة الأولى") : QStringLiteral("Add Root Unit"), .onPressed = pressed}));
}

void OrgChartEmptyPanel::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The direction matters as well as the language, because the button's label is chosen by
    // layoutDirection().
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::LayoutDirectionChange) retranslate();
}

}  // namespace nuvra
