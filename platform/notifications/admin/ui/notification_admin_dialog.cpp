/*
 * Builds the dialog frame that the field builders and the "new" dialogs fill: a title, a
 * fixed-width column of fields, optionally scrolling, and a row of buttons. The constructor lays
 * out the frame, and the add methods then append to the column or the row in call order, so call
 * order is screen order. Choices and switches write into shared values supplied by the caller,
 * while text fields are handed back for the caller to read. The confirm button is driven by
 * refresh(), which tests the condition again and rebuilds the button's parameters. Sizing of a
 * scrolling column waits until the dialog is shown, when its fields are known.
 */
#include "platform/notifications/admin/ui/notification_admin_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/inputs/nuvra_dropdown.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/components/toggles/nuvra_switch.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/label_style.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>

namespace nuvra {

// The body reads texts through t_ because t has already been moved from. The theme is taken from
// the parent, and content_ and actions_ are left empty here for the add methods to fill.
NotificationAdminDialog::NotificationAdminDialog(QWidget* parent, NotificationAdminText t, const QString& titleKey, Look look,
                                                 int contentWidth, bool scrollable)
    : QDialog(parent), t_(std::move(t)), look_(look) {
    setModal(true);
    setWindowTitle(t_(titleKey));
    const design::ControlTheme theme = design::controlThemeFor(parent);
    auto* outer = new QVBoxLayout(this);
    const int lg = int(theme.spacing.lg);
    outer->setContentsMargins(lg, lg, lg, lg);
    outer->setSpacing(int(theme.spacing.md));
    QLabel* title = design::makePlainLabel(t_(titleKey));
    title->setObjectName(QStringLiteral("dialog_title"));
    design::applyLabelStyle(title, design::themeFont(theme, theme.type.titleLarge, 600), theme.textPrimary);
    outer->addWidget(title);

    auto* content = content_ = new QWidget;
    content->setObjectName(QStringLiteral("dialog_content"));
    content->setFixedWidth(contentWidth);
    fields_ = design::flushColumn(content, int(theme.spacing.sm));
    if (scrollable) {
        auto* scroll = design::makeFlatScrollArea();
        // Without a horizontal bar, content wider than the viewport could not be reached, which is
        // why a minimum width is set below.
        scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        scroll->viewport()->setAutoFillBackground(false);
        content->setAutoFillBackground(false);
        scroll->setWidget(content);
        // Keeps the area 16 pixels wider than the fixed-width content, so a contentWidth of 540
        // gives a minimum of 556.
        scroll->setMinimumWidth(contentWidth + 16);
        scroll_ = scroll;
        outer->addWidget(scroll, 1);
    } else {
        outer->addWidget(content);
    }

    actions_ = new QWidget;
    auto* row = design::flushRow(actions_);
    // The stretch comes first and takes the spare width, so buttons added later gather at the end
    // of the row.
    row->addStretch(1);
    outer->addWidget(actions_);
}

design::NuvraTextField* NotificationAdminDialog::addTextField(const QString& objectName, const QString& labelKey,
                                                              const QString& initial, int minLines, int maxLines,
                                                              std::function<void()> onChanged) {
    design::NuvraTextFieldParams params;
    params.label = t_(labelKey);
    params.initialValue = initial;
    params.maxLines = maxLines;
    // The minimum is passed on only for multi-line fields; with 1 the parameter keeps its own
    // default.
    if (minLines > 1) params.minLines = minLines;
    // The adapter drops the text, so callers read it from the field. An empty onChanged is not
    // wrapped, since calling an empty std::function throws.
    if (onChanged) params.onChanged = [onChanged](const QString&) { onChanged(); };
    auto* field = new design::NuvraTextField(std::move(params));
    field->setObjectName(objectName);
    fields_->addWidget(field);
    return field;
}

// `value` must not be null: it is read here for the initial choice and captured by the change
// callback, which keeps it alive after the caller returns.
QWidget* NotificationAdminDialog::addChoice(const QString& objectName, const QString& labelKey, const QStringList& codes,
                                            std::shared_ptr<QString> value,
                                            QString (*labelOf)(const QString&, const NotificationAdminText&)) {
    using Dropdown = design::NuvraDropdown<QString>;
    Dropdown::Params params;
    params.label = t_(labelKey);
    params.value = *value;
    for (const QString& code : codes) params.options.push_back({code, labelOf(code, t_)});
    // The list keeps showing the chosen entry by itself; only the code is kept here.
    params.onChanged = [value](const QString& chosen) {
        // An empty choice is ignored, so *value keeps the last real code.
        if (!chosen.isEmpty()) *value = chosen;
    };
    auto* dropdown = new Dropdown(std::move(params), [](const QString& code) { return code; });
    dropdown->setObjectName(objectName);
    fields_->addWidget(dropdown);
    return dropdown;
}

design::NuvraSwitch* NotificationAdminDialog::addSwitch(const QString& objectName, const QString& labelKey,
                                                        std::shared_ptr<bool> value) {
    auto* holder = new QWidget;
    auto* row = design::flushRow(holder);
    row->addWidget(design::makePlainLabel(t_(labelKey)), 1);
    auto* toggle = new design::NuvraSwitch;
    toggle->setObjectName(objectName);
    toggle->setAccessibleName(t_(labelKey));
    toggle->setChecked(*value);
    // The handler stores the requested position first and then sets it on the switch itself, so
    // the two stay equal. With the switch as context object, the connection ends when the switch
    // is destroyed.
    connect(toggle, &design::NuvraSwitch::toggleRequested, toggle, [toggle, value](bool on) {
        *value = on;
        toggle->setChecked(on);
    });
    row->addWidget(toggle);
    fields_->addWidget(holder);
    return toggle;
}

void NotificationAdminDialog::addSpacing(int pixels) { fields_->addSpacing(pixels); }
void NotificationAdminDialog::addWidget(QWidget* widget) { fields_->addWidget(widget); }

design::NuvraButton* NotificationAdminDialog::addClose() {
    design::NuvraButtonParams params;
    params.label = t_(QStringLiteral("close"));
    params.variant = design::NuvraButtonVariant::text;
    params.onPressed = [this] { reject(); };
    auto* button = new design::NuvraButton(std::move(params));
    button->setObjectName(QStringLiteral("btn_dialog_close"));
    actions_->layout()->addWidget(button);
    return button;
}

// Stores the label key, action and condition because refresh() needs them each time it rebuilds
// the button. The closing refresh() gives the new button its label and first state, so the fields
// that canConfirm reads must exist before this call.
design::NuvraButton* NotificationAdminDialog::addConfirm(const QString& labelKey, std::function<void()> confirm,
                                                         std::function<bool()> canConfirm) {
    confirmKey_ = labelKey;
    onConfirm_ = std::move(confirm);
    canConfirm_ = std::move(canConfirm);
    confirm_ = new design::NuvraButton;
    confirm_->setObjectName(QStringLiteral("btn_dialog_confirm"));
    actions_->layout()->addWidget(confirm_);
    refresh();
    return confirm_;
}

void NotificationAdminDialog::refresh() {
    // Fields are wired to refresh() before the confirm button is added, so a call without a button
    // does nothing.
    if (confirm_ == nullptr) return;
    design::NuvraButtonParams params;
    params.label = t_(confirmKey_);
    params.variant = design::NuvraButtonVariant::primary;
    // No condition counts as permission. When the condition fails, onPressed stays empty and a
    // press has no action to run.
    if (!canConfirm_ || canConfirm_()) params.onPressed = onConfirm_;
    confirm_->setParams(std::move(params));
}

void NotificationAdminDialog::showEvent(QShowEvent* event) {
    // A scrolling content shows whole up to a comfortable height, then scrolls.
    if (scroll_ != nullptr) scroll_->setMinimumHeight(std::min(content_->sizeHint().height(), 560));
    QDialog::showEvent(event);
}

void NotificationAdminDialog::paintEvent(QPaintEvent* event) {
    if (look_ != Look::shell) {
        QDialog::paintEvent(event);
        return;
    }
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // The half-pixel inset centres the one-pixel outline on the pixel grid: at a width of 300 the
    // shape runs from 0.5 to 299.5, so the border is not cut at the widget's edge.
    shape.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.lg, theme.radius.lg);
    painter.fillPath(shape, theme.cardBackground);
    painter.setPen(theme.border);
    painter.drawPath(shape);
}

}  // namespace nuvra
