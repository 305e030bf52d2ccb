/*
 * Builds a modal form for an application's names and icon in one facility, together with the icon
 * tile it uses. The constructor lays the form out once, then refreshButtons gives the buttons
 * their labels and handlers. Save and reset each become a PresentationChoice that goes through
 * submit, which runs the callback and then either accepts the dialog or unlocks it and shows the
 * error. isSaving_ is the shared gate: while it is set, icon choices, a second submit and reject
 * are ignored, and refreshButtons has to run after it changes so that the controls follow.
 */
#include "modules/facilities/presentation/presentation_customization_dialog.h"

#include "modules/facilities/integration/facilities_localization_adapter.h"
#include "modules/facilities/presentation/presentation_dialog_rules.h"
#include "modules/facilities/presentation/titled_icon_header.h"
#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/label_style.h"
#include "platform/ui/services/platform_notification_service.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra::facilities {

using namespace design;

PresentationIconTile::PresentationIconTile(QString name, QString icon, QString label, QWidget* parent)
    : QAbstractButton(parent), name_(std::move(name)), icon_(std::move(icon)), animation_(new QVariantAnimation(this)) {
    setText(label);
    // Built from the member, since the parameter of the same name has already been moved from.
    setObjectName(QStringLiteral("presentationIconTile:") + name_);
    setCursor(Qt::PointingHandCursor);
    animation_->setDuration(150);
    // Each tick only stores the value and asks for a repaint; paintEvent turns the number into
    // colours and widths.
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant& value) {
        emphasis_ = value.toDouble();
        update();
    });
}

// Changes selected_ at once, so the label turns bold on the next paint, while emphasis_ may take
// the length of the animation to catch up. Setting the same state again returns early and leaves a
// running animation alone.
void PresentationIconTile::setSelected(bool selected) {
    if (selected == selected_) return;
    selected_ = selected;
    const double target = selected ? 1.0 : 0.0;
    animation_->stop();
    // A tile that is not on screen jumps straight to the end state. The dialog's constructor
    // relies on this, so the initial choice is already highlighted when the dialog appears.
    if (controlThemeFor(this).reduceAnimations || !isVisible()) {
        emphasis_ = target;
        update();
        return;
    }
    // Starts from the current value rather than from 0 or 1, so a change halfway does not jump: a
    // tile deselected at 0.4 fades from 0.4 down to 0.
    animation_->setStartValue(emphasis_);
    animation_->setEndValue(target);
    animation_->start();
}

// Measures the label in bold even when the tile is not selected, so selecting it never needs more
// width and the flow of tiles stays put. A 70 pixel label gives 90 and is raised to 104; a 100
// pixel label gives 120.
QSize PresentationIconTile::sizeHint() const {
    QFont bold = font();
    bold.setBold(true);
    const int textWidth = QFontMetrics(bold).horizontalAdvance(text());
    return {std::max(104, textWidth + 20), 76};
}

void PresentationIconTile::paintEvent(QPaintEvent*) {
    const ControlTheme theme = controlThemeFor(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QColor fill = theme.primary;
    // Fill and border width follow emphasis_ smoothly, while the border and ink colours switch
    // once it passes 0.5. At exactly 0.5 the fill has alpha 0.06 and the pen is 1.5 wide, still in
    // the plain border colour.
    fill.setAlphaF(0.12 * emphasis_);
    const QColor border = emphasis_ > 0.5 ? theme.primary : theme.border;
    painter.setPen(QPen(border, 1 + emphasis_));
    painter.setBrush(fill);
    // The pen is centred on the outline and grows to 2 wide, so the one pixel inset keeps its
    // outer half from being clipped at the widget's edge.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 8, 8);
    const QColor ink = emphasis_ > 0.5 ? theme.primary : theme.textPrimary;
    paintIcon(painter, QRectF(width() / 2.0 - 12, 12, 24, 24), icon_, ink);
    QFont label = font();
    label.setBold(selected_);
    painter.setFont(label);
    painter.setPen(ink);
    // The text starts below the icon, which ends at y 36. At the hinted height of 76 this leaves
    // 30 pixels for the label.
    painter.drawText(QRect(4, 42, width() - 8, height() - 46), Qt::AlignHCenter | Qt::AlignTop, text());
}

// Copies of the application and assignment are kept as members, and selectedIcon_ is computed from
// the member assignment_ because the parameter has been moved from by then. This needs assignment_
// to stay declared before selectedIcon_, as members are initialized in declaration order.
ApplicationPresentationCustomizationDialog::ApplicationPresentationCustomizationDialog(
    FacilityAvailableApplicationDTO application, FacilityApplicationAssignmentDTO assignment, SaveCallback onSave,
    QWidget* parent)
    : QDialog(parent),
      application_(std::move(application)),
      assignment_(std::move(assignment)),
      onSave_(std::move(onSave)),
      selectedIcon_(initialPresentationIcon(assignment_)) {
    setObjectName(QStringLiteral("presentationCustomizationDialog"));
    setModal(true);
    setMaximumSize(620, 720);
    resize(620, 680);
    const ControlTheme theme = controlThemeFor(parent);
    auto* column = design::paddedColumn(this, QMargins(20, 20, 20, 16), 12);

    auto* header = new QHBoxLayout;
    auto* title = boldScaledLabel(1.15);
    const QFont bold = title->font();  // the section headings below share it
    title->setText(facTr(QStringLiteral("eaFacAppsCustomizationTitle"), QStringLiteral("تخصيص هوية التطبيق بالمنشأة")));
    close_ = new NuvraIconButton;
    close_->setObjectName(QStringLiteral("presentationClose"));
    fillTitledIconHeader(header, theme,
                         {.icon = QStringLiteral("palette"),
                          .iconSize = 24,
                          .discPadding = 8,
                          .title = title,
                          .subtitle = new QLabel(facTr(QStringLiteral("eaFacAppsCustomizationSubtitle"),
                                                       QStringLiteral("تعديل الاسم والأيقونة الظاهرين في هذه المنشأة فقط"))),
                          .trailing = close_});
    column->addLayout(header);

    // The Arabic name comes first, and the English one stands in when it is empty.
    const QString canonical = application_.nameAr.isEmpty() ? application_.nameEn : application_.nameAr;
    QString noticeText =
        facTr(QStringLiteral("eaFacAppsCanonicalNotice"), QStringLiteral("الاسم الرسمي في السجل: {canonicalName} ({appCode})"));
    noticeText.replace(QStringLiteral("{canonicalName}"), canonical).replace(QStringLiteral("{appCode}"), application_.code);
    auto* notice = new QWidget;
    notice->setObjectName(QStringLiteral("presentationNotice"));
    notice->setAttribute(Qt::WA_StyledBackground);
    QColor noticeFill = theme.info;
    noticeFill.setAlphaF(0.1);
    // The id selector keeps the tinted background on the notice itself, off the icon and label
    // inside it. HexArgb is needed to carry the alpha into the style sheet; the plain colour name
    // would drop it.
    notice->setStyleSheet(
        QStringLiteral("QWidget#presentationNotice{background:%1;border-radius:8px;}").arg(noticeFill.name(QColor::HexArgb)));
    auto* noticeRow = new QHBoxLayout(notice);
    auto* info = new IconView;
    info->setIcon(QStringLiteral("info_outline"), 20, theme.info);
    noticeRow->addWidget(info);
    auto* noticeLabel = new QLabel(noticeText);
    noticeLabel->setObjectName(QStringLiteral("presentationNoticeText"));
    noticeLabel->setWordWrap(true);
    noticeRow->addWidget(noticeLabel, 1);
    column->addWidget(notice);

    // Only the names and icons scroll. The header, notice and buttons sit outside the area and
    // stay in view when the form is taller than the dialog.
    auto* scroll = design::makeFlatScrollArea();
    auto* middle = new QWidget;
    auto* fields = design::flushColumn(middle);
    const auto section = [&](const QString& key, const QString& fallback) {
        auto* label = new QLabel(facTr(key, fallback));
        label->setFont(bold);
        fields->addWidget(label);
    };
    section(QStringLiteral("eaFacAppsSectionNames"), QStringLiteral("الاسم المعروض حسب اللغة"));
    // Makes a name field and appends it to nameFields_. The order of the calls below is therefore
    // a contract: handleSave and nameField read index 0 as Arabic, 1 as English, 2 as Kurdish and
    // 3 as Turkish. An override that is not set starts as empty text, and the official name is
    // passed as the hint for the first two only.
    const auto field = [&](const QString& key, const QString& fallback, const std::optional<QString>& hint,
                           const std::optional<QString>& value) {
        NuvraTextFieldParams params;
        params.label = facTr(key, fallback);
        params.hint = hint;
        params.initialValue = value.value_or(QString());
        auto* made = new NuvraTextField(params);
        nameFields_.push_back(made);
        return made;
    };
    fields->addWidget(field(QStringLiteral("eaFacAppsNameAr"), QStringLiteral("الاسم الظاهر (العربية - افتراضي)"),
                            application_.nameAr, assignment_.displayNameAr));
    fields->addWidget(field(QStringLiteral("eaFacAppsNameEn"), QStringLiteral("Display Name (English)"), application_.nameEn,
                            assignment_.displayNameEn));
    auto* pair = new QHBoxLayout;
    pair->addWidget(field(QStringLiteral("eaFacAppsNameKu"), QStringLiteral("Navê bi Kurdî (كردي)"), std::nullopt,
                          assignment_.displayNameKu));
    pair->addWidget(
        field(QStringLiteral("eaFacAppsNameTr"), QStringLiteral("Türkçe İsim (تركي)"), std::nullopt, assignment_.displayNameTr));
    fields->addLayout(pair);
    section(QStringLiteral("eaFacAppsSectionIcon"), QStringLiteral("الأيقونة المعروضة في نوفرا"));
    auto* tileArea = new QWidget;
    auto* flow = new FlowLayout(tileArea, 8, 8);
    for (const PresentationIconChoice& choice : presentationIconChoices()) {
        const QString name = QString::fromLatin1(choice.name);
        // The translation key is put together from the tile name, as in eaFacAppsIcon_laboratory,
        // so renaming a choice also changes the key that is looked up. The label is read as UTF-8
        // because it holds Arabic text.
        auto* tile = new PresentationIconTile(name, QString::fromLatin1(choice.icon),
                                              facTr(QStringLiteral("eaFacAppsIcon_") + name, QString::fromUtf8(choice.label)));
        tile->setSelected(isSelectedIcon(name, selectedIcon_));
        // The name is captured by value, since the loop variable is gone by the time the tile is
        // clicked.
        connect(tile, &QAbstractButton::clicked, this, [this, name] { selectIcon(name); });
        flow->addWidget(tile);
        tiles_.push_back(tile);
    }
    fields->addWidget(tileArea);
    fields->addStretch(1);
    scroll->setWidget(middle);
    column->addWidget(scroll, 1);

    auto* buttons = new QHBoxLayout;
    // An assignment without customization has nothing to drop, so reset_ stays null and its users
    // have to check for that.
    if (assignment_.isCustomized) {
        reset_ = new NuvraButton;
        reset_->setObjectName(QStringLiteral("presentationReset"));
        buttons->addWidget(reset_);
    }
    buttons->addStretch(1);
    cancel_ = new NuvraButton;
    cancel_->setObjectName(QStringLiteral("presentationCancel"));
    save_ = new NuvraButton;
    save_->setObjectName(QStringLiteral("presentationSave"));
    buttons->addWidget(cancel_);
    buttons->addWidget(save_);
    column->addLayout(buttons);
    // Has to come last: it dereferences the close, cancel and save buttons and walks the name
    // fields, which must exist by then.
    refreshButtons();
}

// Refreshes every tile, so the earlier choice is cleared in the same pass. The saving check
// matters because refreshButtons does not disable the tiles.
void ApplicationPresentationCustomizationDialog::selectIcon(const QString& name) {
    if (isSaving_) return;
    selectedIcon_ = name;
    for (PresentationIconTile* tile : tiles_) tile->setSelected(isSelectedIcon(tile->name(), selectedIcon_));
}

// Rebuilds the parameters of each button from isSaving_. While a save runs, onPressed is left
// empty, so there is no handler to call, and the name fields are disabled so the text on screen
// stays what was sent.
void ApplicationPresentationCustomizationDialog::refreshButtons() {
    const bool idle = !isSaving_;
    NuvraIconButtonParams close;
    close.icon = QStringLiteral("close");
    close.tooltip = facTr(QStringLiteral("btn_cancel"), QStringLiteral("إلغاء"));
    if (idle) close.onPressed = [this] { reject(); };
    close_->setIconParams(close);
    if (reset_) {
        NuvraButtonParams reset;
        reset.label = facTr(QStringLiteral("eaFacAppsBtnReset"), QStringLiteral("إعادة للوضع الافتراضي"));
        reset.icon = QStringLiteral("restore");
        reset.variant = NuvraButtonVariant::outlined;
        if (idle) reset.onPressed = [this] { fireAndForget(handleReset(), QStringLiteral("presentation reset")); };
        reset_->setParams(reset);
    }
    NuvraButtonParams cancel;
    cancel.label = facTr(QStringLiteral("btn_cancel"), QStringLiteral("إلغاء"));
    cancel.variant = NuvraButtonVariant::text;
    if (idle) cancel.onPressed = [this] { reject(); };
    cancel_->setParams(cancel);
    NuvraButtonParams save;
    save.label = facTr(QStringLiteral("eaFacAppsBtnSave"), QStringLiteral("حفظ التخصيص"));
    save.isLoading = isSaving_;
    if (idle) save.onPressed = [this] { fireAndForget(handleSave(), QStringLiteral("presentation save")); };
    save_->setParams(save);
    for (NuvraTextField* field : nameFields_) field->setEnabled(idle);
}

// Reads the fields before submit disables them, in the order they were created. The icon goes
// along even if no tile was clicked, so a stored icon that matches no tile is sent back unchanged.
QCoro::Task<> ApplicationPresentationCustomizationDialog::handleSave() {
    const auto text = [this](int index) { return nameFields_.at(index)->text(); };
    auto submitting = submit(saveChoice(text(0), text(1), text(2), text(3), selectedIcon_));
    co_await std::move(submitting);
}

QCoro::Task<> ApplicationPresentationCustomizationDialog::handleReset() {
    auto submitting = submit(resetChoice());
    co_await std::move(submitting);
}

// Runs one save or reset at a time; a call made while another is under way returns without
// invoking the callback.
QCoro::Task<> ApplicationPresentationCustomizationDialog::submit(PresentationChoice choice) {
    if (isSaving_) co_return;
    // Lives in the coroutine frame, not in the dialog, so it can still be asked after the wait
    // whether the dialog exists.
    QPointer<ApplicationPresentationCustomizationDialog> self(this);
    isSaving_ = true;
    refreshButtons();
    std::exception_ptr failure;
    // Covers both the call and the wait, so an exception thrown before the callback returns its
    // task is handled like one from the task itself.
    try {
        auto saving = onSave_(std::move(choice));
        co_await std::move(saving);
    } catch (...) {
        failure = std::current_exception();
    }
    // Must come before any member is touched, on success and on failure alike, as the dialog may
    // have been destroyed during the wait.
    if (!self) co_return;
    if (!failure) {
        // A dialog that was hidden in the meantime is not accepted. isSaving_ stays true after
        // success, so this instance takes no further submit.
        if (isVisible()) accept();
        co_return;
    }
    // Cleared before the refresh, which reads it to bring back the handlers and fields. The typed
    // names and chosen icon are untouched, so the user can try again.
    isSaving_ = false;
    refreshButtons();
    PlatformNotificationService::showError(this, errorText(failure));
}

void ApplicationPresentationCustomizationDialog::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isSaving_) return;
    QDialog::keyPressEvent(event);
}

// Cancel and the close button arrive here, and so do Escape and closing the window through
// QDialog. Ignoring the call keeps the dialog visible until the save ends; accept does not pass
// through here, so success can still close it.
void ApplicationPresentationCustomizationDialog::reject() {
    if (isSaving_) return;
    QDialog::reject();
}

}  // namespace nuvra::facilities
