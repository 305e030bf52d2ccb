/*
 * A form that collects a support ticket with files and voice notes and sends it through
 * SupportTicketService. build() makes the widgets once, retranslate() sets the texts that depend
 * on the language alone, and render() brings the widgets into line with the state fields, so code
 * that changes a field calls it afterwards. renderTiles() rebuilds the attachment tiles and ends
 * in render(). Sending, picking, recording and playback are coroutines started with fireAndForget;
 * they hold a QPointer to the form and check it after waiting. submitting_, recording_ and
 * savingRecording_ keep these actions from overlapping.
 */
#include "platform/support/presentation/support_ticket_create_screen.h"

#include "platform/common/async.h"
#include "platform/common/error_text.h"
#include "platform/common/ui/widget_file_dialog_service.h"
#include "platform/design_system/components/buttons/glyph_button.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/chips/nuvra_chip.h"
#include "platform/design_system/components/feedback/nuvra_pulsing_dot.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/identity/platform_identity_runtime.h"
#include "platform/routing/module_route_registry.h"
#include "platform/routing/service/platform_routing_service.h"
#include "platform/routing/service/quillon_home.h"
#include "platform/support/presentation/admin_desk_widgets.h"
#include "platform/support/presentation/support_attachment_tile.h"
#include "platform/support/presentation/support_form_rules.h"
#include "platform/support/presentation/support_form_texts.h"
#include "platform/support/presentation/support_screen_canvas.h"
#include "platform/tasks/service/task_facility_scope.h"

#include <QAbstractButton>
#include <QEvent>
#include <QFileInfo>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace nuvra {
namespace {

using support_form::formText;
namespace message = support_form::message;
using admin_desk::plainLabel;
using design::NuvraSnackBar;
using design::NuvraSnackBarType;

const QColor kRecordingRed(0xD3, 0x2F, 0x2F);

// One navigator for the whole process, created at first use; setNavigator() replaces its contents
// and show() and handleBack() read it.
SupportTicketCreateScreen::Navigator& navigator() {
    static SupportTicketCreateScreen::Navigator instance;
    return instance;
}

// Ends a recording or a playback the form leaves behind; the media object
// lives in this frame, not in the form that is going away.
QCoro::Task<> releaseVoice(bool recording, bool playing) {
    // The media object is local to the coroutine, so the calls below can finish after the form has
    // been destroyed.
    TaskVoiceMedia media;
    if (recording) co_await media.cancelRecording();
    if (playing) co_await media.stopPlayback();
}

void showSnack(QWidget* context, NuvraSnackBarType type, const QString& text, int seconds = 4) {
    NuvraSnackBar::show(context, type, text, {.duration = std::chrono::seconds(seconds)});
}

QFrame* divider(QWidget* parent) {
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// A type choice: the emoji, then the label on one line.
class TypeCard : public QAbstractButton {
public:
    TypeCard(SupportTicketType type, QWidget* parent) : QAbstractButton(parent), type_(type) {
        // render() finds the selected card by this name, so the prefix here and the one there have
        // to stay the same.
        setObjectName(QStringLiteral("support_type_") + wireCode(type));
        setCursor(Qt::PointingHandCursor);
        setMinimumWidth(0);
        // The width hint is ignored, so the grid's column stretches alone decide how wide a card
        // is; the height stays at the hint's 52.
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
        setAccessibleName(arabicLabel(type));
    }
    void setSelectedCard(bool selected) {
        selected_ = selected;
        update();
    }
    bool isSelectedCard() const { return selected_; }
    QSize sizeHint() const override { return {160, 52}; }

protected:
    void paintEvent(QPaintEvent*) override {
        const design::ControlTheme theme = design::controlThemeFor(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal border = selected_ ? 1.8 : 1.0;
        // A stroke is centred on its outline. Pulling the box in by half the pen, 0.9 for the
        // selected card, keeps the whole border inside the widget.
        const QRectF box = QRectF(rect()).adjusted(border / 2, border / 2, -border / 2, -border / 2);
        painter.setPen(QPen(selected_ ? theme.primary : theme.border, border));
        painter.setBrush(selected_ ? theme.primaryContainer.value_or(theme.primary.lighter(180))
                                   : theme.surfaceContainer.value_or(theme.surface));
        painter.drawRoundedRect(box, 10, 10);
        QFont font = this->font();
        font.setBold(selected_);
        painter.setFont(font);
        painter.setPen(theme.onSurface);
        const QString line = emoji(type_) + u' ' + arabicLabel(type_);
        const QRect inner = rect().adjusted(12, 0, -12, 0);
        // Leading is turned into left or right here, by the widget's direction, before the text is
        // drawn.
        const Qt::Alignment side = QStyle::visualAlignment(layoutDirection(), Qt::AlignLeading | Qt::AlignVCenter);
        painter.drawText(inner, int(side), QFontMetrics(font).elidedText(line, Qt::ElideRight, inner.width()));
    }

private:
    SupportTicketType type_;
    bool selected_ = false;
};

// Makes a button without label or action. render() supplies both, because they change with the
// language and the form's state.
design::NuvraButton* button(const QString& name, const QString& icon, design::NuvraButtonVariant variant, QWidget* parent) {
    auto* made = new design::NuvraButton({.variant = variant, .icon = icon}, parent);
    made->setObjectName(name);
    return made;
}

}  // namespace

void SupportTicketCreateScreen::setNavigator(Navigator value) { navigator() = std::move(value); }

QCoro::Task<> SupportTicketCreateScreen::show(QWidget* context) {
    // An active shell that knows the page takes it over, and no separate page is built.
    if (ModuleRouteRegistry::navigateInActiveShell(context, QString::fromLatin1(kPageId))) co_return;
    // The route of the screen the user came from goes into the ticket, so it is asked of the
    // context before the new page is pushed. Without a navigator it stays empty and
    // pageRouteSent() fills in a general text.
    std::optional<QString> route;
    if (navigator().routeNameOf) route = navigator().routeNameOf(context);
    auto* page = new SupportTicketCreateScreen({.pageRoute = route, .embedded = false});
    auto pushing = PlatformRoutingService::pushPage(context, page);
    co_await std::move(pushing);
}

// Clock and file dialogs can be handed in; otherwise the system clock and a dialog service tied to
// this widget are used. The clock is held as a plain pointer and is still used in the destructor,
// so it has to outlive the form.
SupportTicketCreateScreen::SupportTicketCreateScreen(SupportTicketCreateScreenParams params, QWidget* parent)
    : QWidget(parent),
      params_(std::move(params)),
      clock_(params_.clock ? params_.clock : &SystemClock::instance()),
      fileDialogs_(params_.fileDialogs ? params_.fileDialogs : std::make_shared<WidgetFileDialogService>(this)) {
    setObjectName(QStringLiteral("support_ticket_create_screen"));
    pulse_ = new QVariantAnimation(this);
    // 900 ms out and 900 ms back, for as long as the recording runs.
    pulse_->setDuration(1800);
    // The value runs from 0.8 to 1.25 and back to 0.8; equal ends let the loop repeat without a
    // jump.
    pulse_->setStartValue(0.8);
    pulse_->setKeyValueAt(0.5, 1.25);
    pulse_->setEndValue(0.8);
    pulse_->setLoopCount(-1);
    // Read once, before build(), which creates the facility note only if this is set.
    facilityShown_ = !TaskFacilityScope::activeFacilityId().isEmpty();
    // The order matters: retranslate() and render() write to widgets that build() creates.
    build();
    retranslate();
    render();
}

SupportTicketCreateScreen::~SupportTicketCreateScreen() {
    // A pending tick would otherwise call back into a form that is gone.
    stopTimer();
    // The values are passed on as copies, so the release does not depend on the form's members
    // after this point.
    if (recording_ || playing_)
        fireAndForget(releaseVoice(recording_, playing_.has_value()), QStringLiteral("support form voice"));
}

// The layout direction stands for the language throughout the form: right to left means Arabic
// texts, anything else the other set.
bool SupportTicketCreateScreen::arabic() const { return layoutDirection() == Qt::RightToLeft; }

QString SupportTicketCreateScreen::pageRouteSent() const {
    return params_.pageRoute.value_or(QStringLiteral("Mobile / Desktop"));
}

// Makes a new service for the call; a factory in the parameters takes precedence over the one
// built on PlatformApiClient.
SupportTicketService SupportTicketCreateScreen::makeService() const {
    if (params_.makeService) return params_.makeService();
    return SupportTicketService(PlatformApiClient());
}

void SupportTicketCreateScreen::build() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* root = supportCanvasColumn(this);
    root->setSpacing(0);

    // An embedded form has neither this bar nor the close button further down. Their pointers stay
    // null, which is why retranslate() and render() test them.
    if (!params_.embedded) {
        topBar_ = new QWidget(this);
        topBar_->setObjectName(QStringLiteral("support_top_bar"));
        auto* bar = design::paddedRow(topBar_, QMargins(8, 8, 16, 8));
        backButton_ = new design::GlyphButton({.icon = QStringLiteral("arrow_back"),
                                               .iconSize = 22,
                                               .color = theme.onSurface,
                                               .onPressed = [this] { handleBack(); }},
                                              topBar_);
        backButton_->setObjectName(QStringLiteral("btn_support_back"));
        pageTitle_ = plainLabel(topBar_, QStringLiteral("support_page_title"));
        QFont bold = pageTitle_->font();
        bold.setBold(true);
        bold.setPixelSize(18);
        pageTitle_->setFont(bold);
        bar->addWidget(backButton_);
        bar->addWidget(pageTitle_, 1);
        root->addWidget(topBar_);
    }

    scroll_ = design::makeFlatScrollArea(this, QStringLiteral("support_scroll"));
    // A bar that is permanently there keeps the form's width steady when errors or tiles make it
    // taller, so the type cards do not regroup because of it.
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    body_ = new QWidget(scroll_);
    body_->setObjectName(QStringLiteral("support_body"));
    auto* centring = design::paddedRow(body_, QMargins(16, 16, 16, 24));
    auto* form = new QWidget(body_);
    form->setObjectName(QStringLiteral("support_form"));
    auto* column = design::flushColumn(form, 14);
    auto* card = new design::NuvraCard(
        form, {.padding = QMargins(24, 24, 24, 24), .style = {.variant = design::NuvraCardVariant::raised}}, body_);
    card->setObjectName(QStringLiteral("support_card"));
    card->setMaximumWidth(860);
    card->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // With stretches of 1, 100 and 1 the card takes nearly the whole row until it reaches 860
    // pixels, and then the sides share the rest. In a row of 1368 that leaves 508, or about 254 at
    // either side, spacing aside.
    centring->addStretch(1);
    centring->addWidget(card, 100, Qt::AlignTop);
    centring->addStretch(1);
    scroll_->setWidget(body_);
    root->addWidget(scroll_, 1);

    // Header.
    auto* header = new QHBoxLayout;
    headerIcon_ = new QLabel(form);
    headerIcon_->setObjectName(QStringLiteral("support_header_icon"));
    headerIcon_->setAlignment(Qt::AlignCenter);
    headerIcon_->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;")
                                   .arg(theme.primaryContainer.value_or(theme.primary.lighter(180)).name()));
    auto* headings = new QVBoxLayout;
    headerTitle_ = plainLabel(form, QStringLiteral("support_header_title"));
    QFont titleFont = headerTitle_->font();
    titleFont.setBold(true);
    titleFont.setPixelSize(18);
    headerTitle_->setFont(titleFont);
    headerSubtitle_ = plainLabel(form, QStringLiteral("support_header_subtitle"));
    headings->addWidget(headerTitle_);
    headings->addWidget(headerSubtitle_);
    header->addWidget(headerIcon_, 0, Qt::AlignTop);
    header->addLayout(headings, 1);
    if (!params_.embedded) {
        // Made without an action; render() supplies it and withdraws it while a ticket is being
        // sent.
        closeButton_ = new design::GlyphButton({.icon = QStringLiteral("close"), .iconSize = 20, .color = theme.onSurface}, form);
        closeButton_->setObjectName(QStringLiteral("btn_support_close"));
        header->addWidget(closeButton_, 0, Qt::AlignTop);
    }
    column->addLayout(header);

    if (facilityShown_) {
        facilityNote_ = new QFrame(form);
        facilityNote_->setObjectName(QStringLiteral("support_facility_note"));
        facilityNote_->setStyleSheet(QStringLiteral("#support_facility_note { background: %1; border-radius: 8px; }")
                                         .arg(theme.primaryContainer.value_or(theme.primary.lighter(185)).name()));
        auto* row = new QHBoxLayout(facilityNote_);
        auto* icon = new QLabel(facilityNote_);
        icon->setPixmap(design::iconPixmap(QStringLiteral("business"), 20, theme.primary));
        facilityText_ = plainLabel(facilityNote_, {});
        // With its width hint ignored, a long text cannot force the form to be wider than the
        // window.
        facilityText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        row->addWidget(icon, 0, Qt::AlignTop);
        row->addWidget(facilityText_, 1);
        column->addWidget(facilityNote_);
    }

    column->addWidget(divider(form));
    typeHeading_ = plainLabel(form, {});
    QFont sectionFont = typeHeading_->font();
    sectionFont.setBold(true);
    typeHeading_->setFont(sectionFont);
    column->addWidget(typeHeading_);
    typeCards_ = new QWidget(form);
    typeCards_->setObjectName(QStringLiteral("support_type_cards"));
    typeGrid_ = new QGridLayout(typeCards_);
    typeGrid_->setContentsMargins(0, 0, 0, 0);
    typeGrid_->setSpacing(8);
    for (const SupportTicketType type : kSupportTicketTypes) {
        auto* card = new TypeCard(type, typeCards_);
        // The handler stores the choice and lets render() mark the cards, so the card chosen
        // before loses its mark in the same pass.
        connect(card, &QAbstractButton::clicked, this, [this, type] {
            type_ = type;
            render();
        });
        // The cards are only collected here. renderTypeCards() puts them into the grid once the
        // container's width is known.
        typeCardWidgets_.push_back(card);
    }
    // The grid follows the width of its own container, which is smaller than the screen by margins
    // and padding, so the container's resize is watched rather than the form's.
    typeCards_->installEventFilter(this);
    column->addWidget(typeCards_);

    auto* severityBox = new QWidget(form);
    severityRow_ = new QBoxLayout(QBoxLayout::LeftToRight, severityBox);
    severityRow_->setContentsMargins(0, 0, 0, 0);
    severityLabel_ = plainLabel(severityBox, {});
    severityLabel_->setWordWrap(false);
    severityLabel_->setFont(sectionFont);
    auto* chips = new QWidget(severityBox);
    auto* chipFlow = new design::FlowLayout(chips, 8, 8);
    chipFlow->setContentsMargins(0, 0, 0, 0);
    // Chips are stored in the order of kSupportTicketSeverities; render() pairs the two lists by
    // index, so nothing may be added or reordered in one alone.
    for (const SupportTicketSeverity severity : kSupportTicketSeverities) {
        auto* chip = new design::NuvraChip(arabicLabel(severity), design::NuvraChipKind::choice, chips);
        chip->setObjectName(QStringLiteral("support_severity_") + wireCode(severity));
        connect(chip, &QAbstractButton::clicked, this, [this, severity] {
            severity_ = severity;
            render();
        });
        chipFlow->addWidget(chip);
        severityChips_.push_back(chip);
    }
    severityRow_->addWidget(severityLabel_);
    severityRow_->addWidget(chips, 1);
    column->addWidget(severityBox);

    // The validators ask for the language when they run, so an error appears in the language of
    // that moment and not in that of the build.
    title_ = new design::NuvraTextField(
        {.validator = [this](const QString& value) { return support_form::titleError(value, arabic()); }}, form);
    title_->setObjectName(QStringLiteral("support_title"));
    description_ = new design::NuvraTextField(
        {.validator = [this](const QString& value) { return support_form::descriptionError(value, arabic()); },
         .maxLines = 6,
         .minLines = 3},
        form);
    description_->setObjectName(QStringLiteral("support_description"));
    column->addWidget(title_);
    column->addWidget(description_);

    // Attachments.
    attachmentsHeading_ = plainLabel(form, {});
    attachmentsHeading_->setFont(sectionFont);
    column->addWidget(attachmentsHeading_);
    auto* adders = new QWidget(form);
    auto* adderFlow = new design::FlowLayout(adders, 8, 8);
    adderFlow->setContentsMargins(0, 0, 0, 0);
    attachButton_ = button(QStringLiteral("btn_support_attach"), QStringLiteral("attach_file"),
                           design::NuvraButtonVariant::secondary, adders);
    pasteButton_ = button(QStringLiteral("btn_support_paste"), QStringLiteral("content_paste"),
                          design::NuvraButtonVariant::secondary, adders);
    recordButton_ =
        button(QStringLiteral("btn_support_record"), QStringLiteral("mic"), design::NuvraButtonVariant::secondary, adders);
    adderFlow->addWidget(attachButton_);
    adderFlow->addWidget(pasteButton_);
    adderFlow->addWidget(recordButton_);
    column->addWidget(adders);

    // The panel is built in full at the start, and render() shows it while recording_ is set.
    recordingPanel_ = new QFrame(form);
    recordingPanel_->setObjectName(QStringLiteral("support_recording_panel"));
    // The ground's 211,47,47 is kRecordingRed in decimal (0xD3, 0x2F, 0x2F), written out to carry
    // an alpha value. A change of that colour has to be made here too.
    recordingPanel_->setStyleSheet(
        QStringLiteral("#support_recording_panel { background: rgba(211,47,47,20); border: 1px solid %1; border-radius: 10px; }")
            .arg(kRecordingRed.name()));
    recordingLayout_ = new QVBoxLayout(recordingPanel_);
    auto* firstLine = new QHBoxLayout;
    // The dot takes its size from the shared animation, which runs between the start of a
    // recording and endRecordingState().
    recordingDot_ = new design::NuvraPulsingDot(pulse_, kRecordingRed, 6, recordingPanel_);
    recordingDot_->setObjectName(QStringLiteral("support_recording_dot"));
    recordingTime_ = plainLabel(recordingPanel_, QStringLiteral("support_recording_time"));
    recordingTime_->setWordWrap(false);
    QFont timeFont = recordingTime_->font();
    timeFont.setBold(true);
    recordingTime_->setFont(timeFont);
    recordingTime_->setStyleSheet(QStringLiteral("color: %1;").arg(kRecordingRed.name()));
    recordingText_ = plainLabel(recordingPanel_, QStringLiteral("support_recording_text"));
    recordingText_->setWordWrap(false);
    recordingText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    firstLine->addWidget(recordingDot_);
    firstLine->addWidget(recordingTime_);
    firstLine->addWidget(recordingText_, 1);
    // Two buttons cancel a recording: this icon for the wide form and a labelled one for the
    // compact form. applyCompact() shows one and hides the other.
    recordingCancelIcon_ = new design::GlyphButton(
        {.icon = QStringLiteral("delete"), .iconSize = 20, .color = kRecordingRed, .onPressed = [this] { cancelRecording(); }},
        recordingPanel_);
    recordingCancelIcon_->setObjectName(QStringLiteral("btn_support_recording_cancel_icon"));
    recordingCancelText_ = button(QStringLiteral("btn_support_recording_cancel"), QStringLiteral("delete"),
                                  design::NuvraButtonVariant::text, recordingPanel_);
    recordingSave_ = button(QStringLiteral("btn_support_recording_save"), QStringLiteral("check"),
                            design::NuvraButtonVariant::primary, recordingPanel_);
    // applyCompact() fetches the two lines by position, so the first line has to be item 0 and the
    // empty one after it item 1.
    recordingLayout_->addLayout(firstLine);
    recordingLayout_->addLayout(new QHBoxLayout);
    column->addWidget(recordingPanel_);

    emptyNote_ = plainLabel(form, QStringLiteral("support_attachments_empty"));
    emptyNote_->setStyleSheet(QStringLiteral("color: %1;").arg(theme.muted.name()));
    column->addWidget(emptyNote_);
    tiles_ = new QWidget(form);
    tiles_->setObjectName(QStringLiteral("support_attachment_tiles"));
    tilesFlow_ = new design::FlowLayout(tiles_, 12, 12);
    tilesFlow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(tiles_);

    errorBox_ = new QFrame(form);
    errorBox_->setObjectName(QStringLiteral("support_error_box"));
    // The name selector confines background and corners to the box itself, while the QLabel rule
    // colours the labels inside it.
    errorBox_->setStyleSheet(QStringLiteral("#support_error_box { background: %1; border-radius: 8px; } QLabel { color: %2; }")
                                 .arg(theme.errorContainer.value_or(QColor(0xFD, 0xEC, 0xEA)).name(),
                                      theme.onErrorContainer.value_or(theme.error).name()));
    auto* errorRow = new QHBoxLayout(errorBox_);
    auto* errorIcon = new QLabel(errorBox_);
    errorIcon->setPixmap(design::iconPixmap(QStringLiteral("error_outline"), 20, theme.onErrorContainer.value_or(theme.error)));
    errorText_ = plainLabel(errorBox_, QStringLiteral("support_error_text"));
    errorText_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    errorRow->addWidget(errorIcon, 0, Qt::AlignTop);
    errorRow->addWidget(errorText_, 1);
    column->addWidget(errorBox_);

    column->addWidget(divider(form));
    // Left empty on purpose: applyCompact() takes an empty action row as the sign of its first
    // run.
    actions_ = new QBoxLayout(QBoxLayout::LeftToRight);
    submitButton_ =
        button(QStringLiteral("btn_support_submit"), QStringLiteral("send"), design::NuvraButtonVariant::primary, form);
    cancelButton_ = button(QStringLiteral("btn_support_cancel"), QString(), design::NuvraButtonVariant::secondary, form);
    column->addLayout(actions_);
    // Has to come last, since it arranges the recording and action buttons and then calls
    // render(), which writes to nearly all the widgets above.
    applyCompact();
}

// Texts that also depend on the form's state or width, such as the button labels, are set by
// render() instead. Type and severity names come from arabicLabel() in either direction and are
// not touched.
void SupportTicketCreateScreen::retranslate() {
    const bool ar = arabic();
    if (pageTitle_ != nullptr) pageTitle_->setText(formText(u"pageTitle", ar));
    if (backButton_ != nullptr) backButton_->setToolTip(formText(u"back", ar));
    if (closeButton_ != nullptr) closeButton_->setToolTip(formText(u"close", ar));
    headerTitle_->setText(formText(u"headerTitle", ar));
    headerSubtitle_->setText(formText(u"headerSubtitle", ar));
    if (facilityText_ != nullptr) facilityText_->setText(formText(u"facilityNote", ar));
    typeHeading_->setText(formText(u"ticketType", ar));
    severityLabel_->setText(formText(u"severity", ar));
    // The parameters are read, changed and written back as a whole, so the validator and line
    // limits given in build() are kept.
    auto titleParams = title_->params();
    titleParams.label = formText(u"titleLabel", ar);
    titleParams.hint = formText(u"titleHint", ar);
    title_->setParams(titleParams);
    auto descriptionParams = description_->params();
    descriptionParams.label = formText(u"descriptionLabel", ar);
    descriptionParams.hint = formText(u"descriptionHint", ar);
    description_->setParams(descriptionParams);
    attachmentsHeading_->setText(formText(u"attachmentsHeading", ar));
    emptyNote_->setText(formText(u"noAttachments", ar));
    recordingCancelIcon_->setToolTip(formText(u"cancelRecording", ar));
}

// Works from the fields alone and can be called as often as needed. It leaves the tiles themselves
// to renderTiles(), which has to run when the attachments change.
void SupportTicketCreateScreen::render() {
    const bool ar = arabic();
    // Nothing may be attached while a ticket is being sent or a recording runs; the three adding
    // buttons lose their actions for that time.
    const bool busy = submitting_ || recording_;
    for (QWidget* widget : typeCardWidgets_) {
        auto* card = static_cast<TypeCard*>(widget);
        card->setSelectedCard(card->objectName() == QStringLiteral("support_type_") + wireCode(type_));
    }
    for (std::size_t i = 0; i < severityChips_.size(); ++i)
        severityChips_[i]->setSelected(kSupportTicketSeverities[i] == severity_);
    if (closeButton_ != nullptr) {
        auto params = closeButton_->params();
        // An empty function takes the action away, so the form cannot be left by this button in
        // the middle of sending.
        params.onPressed = submitting_ ? std::function<void()>() : [this] { handleBack(); };
        closeButton_->setParams(params);
    }
    // Label and action are set together through copyWith(), which keeps the button's icon and
    // variant.
    const auto adder = [busy](design::NuvraButton* target, const QString& label, std::function<void()> action) {
        target->setParams(
            target->params().copyWith({.label = label, .onPressed = busy ? std::function<void()>() : std::move(action)}));
    };
    adder(attachButton_, formText(u"attachFile", ar), [this] { pickFiles(); });
    adder(pasteButton_, formText(compact_ ? u"pasteShort" : u"pasteLong", ar), [this] { pasteImage(); });
    adder(recordButton_, formText(u"recordVoice", ar), [this] { startRecording(); });

    recordingPanel_->setVisible(recording_);
    recordingTime_->setText(support_form::formatDuration(recordingSeconds_));
    recordingText_->setText(formText(compact_ ? u"recordingShort" : u"recordingLong", ar));
    recordingCancelText_->setParams(
        recordingCancelText_->params().copyWith({.label = formText(u"cancel", ar), .onPressed = [this] { cancelRecording(); }}));
    // While the recording is being saved, the button shows its loading state and has no action, so
    // a second press cannot save twice.
    recordingSave_->setParams(recordingSave_->params().copyWith(
        {.label = formText(savingRecording_ ? u"savingRecording" : u"saveRecording", ar),
         .onPressed = savingRecording_ ? std::function<void()>() : [this] { finishRecording(); },
         .isLoading = savingRecording_}));
    // The note about missing attachments would contradict the recording panel, so it gives way
    // while a recording runs.
    emptyNote_->setVisible(attachments_.empty() && !recording_);
    tiles_->setVisible(!attachments_.empty());

    // The box stays until the next sending clears error_, while the snack bar with the same reason
    // goes away by itself.
    errorBox_->setVisible(error_.has_value());
    errorText_->setText(error_.value_or(QString()));
    submitButton_->setParams(
        submitButton_->params().copyWith({.label = formText(submitting_ ? u"sending" : u"submit", ar),
                                          .onPressed = submitting_ ? std::function<void()>() : [this] { submit(); },
                                          .isLoading = submitting_,
                                          .isExpanded = compact_}));
    cancelButton_->setParams(
        cancelButton_->params().copyWith({.label = formText(u"cancel", ar),
                                          .onPressed = submitting_ ? std::function<void()>() : [this] { handleBack(); },
                                          .isExpanded = compact_}));
}

void SupportTicketCreateScreen::renderTypeCards() {
    const support_form::TypeCardPlacement placement = support_form::typeCardPlacement(typeCards_->width());
    // Resize events come in quick succession; the grid is rebuilt only when the number of cards in
    // a row changes.
    if (placement.perRow == typeColumns_) return;
    typeColumns_ = placement.perRow;
    for (QWidget* card : typeCardWidgets_) typeGrid_->removeWidget(card);
    // Stretches outlive the widgets in a QGridLayout. Going from three columns to two, the third
    // would go on claiming its share of the width if it were not set back to 0.
    for (int column = 0; column < 3; ++column) typeGrid_->setColumnStretch(column, 0);
    for (int i = 0; i < int(typeCardWidgets_.size()); ++i) {
        // Card 4 goes to row 1, column 1 with three in a row, and to row 2, column 0 with two. The
        // placement has to give at least 1, as it is the divisor.
        typeGrid_->addWidget(typeCardWidgets_[i], i / typeColumns_, i % typeColumns_);
    }
    for (int column = 0; column < typeColumns_; ++column) typeGrid_->setColumnStretch(column, 1);
}

// Tiles carry their index, the compact flag, the language and the playing mark as fixed values, so
// they are made anew when one of these changes.
void SupportTicketCreateScreen::renderTiles() {
    // Later: the tile may be the one whose button is being handled.
    design::clearLayout(tilesFlow_, design::TakenWidgets::hiddenThenDeletedLater);
    for (int i = 0; i < int(attachments_.size()); ++i) {
        // playing_ is an optional index: when it is empty it equals no i, and no tile is marked as
        // playing.
        auto* tile = new SupportAttachmentTile({.file = attachments_[i],
                                                .index = i,
                                                .compact = compact_,
                                                .arabic = arabic(),
                                                .playing = playing_ == i,
                                                .onRemove = [this, i] { removeFile(i); },
                                                .onTogglePlay = [this, i] { toggleAudioPreview(i); }},
                                               tiles_);
        tilesFlow_->addWidget(tile);
    }
    render();
}

// Switches between the wide and the compact arrangement by moving the same buttons to other
// places; no button is created or deleted here.
void SupportTicketCreateScreen::applyCompact() {
    const bool compact = support_form::isCompact(width());
    const bool first = actions_->count() == 0;
    // Most resizes do not cross the limit and end here. The first run has to go through even if
    // the mode equals the initial value, because the rows are still empty.
    if (!first && compact == compact_) return;
    compact_ = compact;
    const int icon = compact_ ? 40 : 56;
    headerIcon_->setFixedSize(icon, icon);
    headerIcon_->setPixmap(
        design::iconPixmap(QStringLiteral("support_agent"), compact_ ? 24 : 32, design::controlThemeFor(this).primary));
    severityRow_->setDirection(compact_ ? QBoxLayout::TopToBottom : QBoxLayout::LeftToRight);

    auto* firstLine = static_cast<QBoxLayout*>(recordingLayout_->itemAt(0)->layout());
    auto* secondLine = static_cast<QBoxLayout*>(recordingLayout_->itemAt(1)->layout());
    // The buttons are taken out of both lines without asking which holds them; removing a widget
    // that a layout does not hold changes nothing.
    for (QBoxLayout* line : {firstLine, secondLine}) {
        line->removeWidget(recordingCancelIcon_);
        line->removeWidget(recordingCancelText_);
        line->removeWidget(recordingSave_);
    }
    // What is left in the second line by now is the stretch from an earlier compact arrangement;
    // without this, stretches would pile up.
    design::clearLayout(secondLine, design::TakenWidgets::kept);
    recordingCancelIcon_->setVisible(!compact_);
    recordingCancelText_->setVisible(compact_);
    if (compact_) {
        secondLine->addStretch(1);
        secondLine->addWidget(recordingCancelText_);
        secondLine->addWidget(recordingSave_);
    } else {
        firstLine->addWidget(recordingCancelIcon_);
        firstLine->addWidget(recordingSave_);
    }

    // The buttons are kept because they are put straight back in the new order.
    design::clearLayout(actions_, design::TakenWidgets::kept);
    if (compact_) {
        // Stacked, sending stands on top. Side by side, the stretch pushes both buttons to the end
        // of the row, and sending comes last.
        actions_->setDirection(QBoxLayout::TopToBottom);
        actions_->addWidget(submitButton_);
        actions_->addWidget(cancelButton_);
    } else {
        actions_->setDirection(QBoxLayout::LeftToRight);
        actions_->addStretch(1);
        actions_->addWidget(cancelButton_);
        actions_->addWidget(submitButton_);
    }
    // The tiles were made for the former mode and have to be replaced.
    if (!attachments_.empty()) renderTiles();
    render();
}

void SupportTicketCreateScreen::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    applyCompact();
}

void SupportTicketCreateScreen::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // The direction can change before the fields exist; a null title_ shows that, and there is
    // nothing to translate yet.
    if (event->type() == QEvent::LayoutDirectionChange && title_ != nullptr) {
        retranslate();
        // Tiles hold the language as a fixed value. The call ends in render(), which also renews
        // the labels that depend on state.
        renderTiles();
    }
}

bool SupportTicketCreateScreen::eventFilter(QObject* watched, QEvent* event) {
    // The event is observed and then passed on, so the container still handles its own resize.
    if (watched == typeCards_ && event->type() == QEvent::Resize) renderTypeCards();
    return QWidget::eventFilter(watched, event);
}

// --- Submitting and leaving ---

void SupportTicketCreateScreen::submit() { fireAndForget(submitting(), QStringLiteral("support ticket submit")); }

QCoro::Task<> SupportTicketCreateScreen::submitting() {
    // The flag is set further down before the first wait, so a second press arriving during the
    // sending stops here.
    if (submitting_) co_return;
    if (recording_) {
        showSnack(this, NuvraSnackBarType::warning, message::recordingInProgress);
        co_return;
    }
    // Both fields are validated before either result is looked at, so that two faulty fields show
    // their errors together.
    const bool titleValid = title_->validate();
    const bool descriptionValid = description_->validate();
    if (!titleValid || !descriptionValid) co_return;
    // The language is fixed before the wait, and a refusal is later worded in it.
    const bool ar = arabic();
    // A file the back end would refuse is named before anything is sent.
    for (const SupportAttachmentFile& file : attachments_) {
        // The first file that is not allowed ends the attempt; others after it are not named until
        // the next press.
        if (support_form::isAllowedAttachment(file.name)) continue;
        const QString reason = support_form::notAllowedText(file.name, ar);
        showSnack(this, NuvraSnackBarType::error, message::sendFailed + reason);
        error_ = message::sendErrorBox + reason;
        render();
        co_return;
    }
    submitting_ = true;
    error_.reset();
    render();

    CreateSupportTicketCommand command;
    command.ticketType = type_;
    command.severity = severity_;
    command.title = title_->text().trimmed();
    command.description = description_->text().trimmed();
    command.pageRoute = pageRouteSent();
    command.clientMeta = support_form::clientFacts(TaskFacilityScope::activeFacilityId(),
                                                   PlatformIdentityRuntime::instance().currentContext(), clock_->now());
    // A copy is sent, so the form still holds its files if the sending fails and the user tries
    // again.
    std::vector<SupportAttachmentFile> files = attachments_;
    QPointer<SupportTicketCreateScreen> self(this);
    std::optional<QString> failure;
    QString ticketNumber;
    try {
        // The service lives in the coroutine's frame during the wait and does not depend on the
        // form staying open.
        SupportTicketService service = makeService();
        auto sending = service.submitTicket(std::move(files), std::move(command));
        const SupportTicketDTO ticket = co_await std::move(sending);
        ticketNumber = ticket.ticketNumber;
    } catch (...) {
        failure = support_form::refusalText(std::current_exception(), ar);
    }
    if (!self) co_return;
    if (failure) {
        showSnack(this, NuvraSnackBarType::error, message::sendFailed + *failure);
        error_ = message::sendErrorBox + *failure;
        // Gives the buttons their actions back. The fields and attachments are untouched, so the
        // same ticket can be sent again.
        submitting_ = false;
        render();
        co_return;
    }
    // The message is shown first, while the form is still in place as its context. submitting_
    // stays set, so the ticket cannot be sent a second time while the form is leaving.
    showSnack(this, NuvraSnackBarType::success, message::sentPrefix + ticketNumber + message::sentSuffix);
    handleBack();
}

// Tries three ways out in turn: the navigator's own history, the active shell's, and at last the
// home page. The first that succeeds ends the search.
void SupportTicketCreateScreen::handleBack() {
    const Navigator& pages = navigator();
    // A navigator that supplies canGoBack has to supply goBack as well, since calling an empty
    // std::function throws.
    if (pages.canGoBack && pages.canGoBack(this)) {
        pages.goBack(this);
        return;
    }
    if (ModuleRouteRegistry::navigateBackInActiveShell(this)) return;
    returnToQuillonHome();
}

// --- Files and the clipboard ---

void SupportTicketCreateScreen::pickFiles() {
    // Checked again here, although render() already takes the button's action away in these
    // states.
    if (submitting_ || recording_) return;
    fireAndForget(picking(), QStringLiteral("support pick files"));
}

QCoro::Task<> SupportTicketCreateScreen::picking() {
    QPointer<SupportTicketCreateScreen> self(this);
    // This shared pointer keeps the dialog service alive while its dialog is open, even if the
    // form is destroyed in the meantime.
    const std::shared_ptr<FileDialogService> dialogs = fileDialogs_;
    OpenFilesRequest request;
    request.extensions = support_form::pickerExtensions();
    request.multiple = true;
    request.withBytes = true;
    std::optional<QString> failure;
    QStringList refused;
    try {
        auto opening = dialogs->openFiles(std::move(request));
        const std::vector<PickedFile> picked = co_await std::move(opening);
        // The check is needed inside the try block too, as the loop below writes to the form's
        // attachments.
        if (!self) co_return;
        for (const PickedFile& file : picked) {
            // The path is cut off, so the checks and the ticket work with the bare file name.
            const QString name = QFileInfo(file.name).fileName();
            if (!support_form::isAllowedAttachment(name)) {
                refused << name;
                continue;
            }
            // Files count as the same by name alone. If "scan.png" is already held, a second
            // "scan.png" from another folder is passed over without a message, and so is a repeat
            // within one selection.
            const bool known = std::any_of(attachments_.begin(), attachments_.end(),
                                           [&](const SupportAttachmentFile& held) { return held.name == name; });
            if (known) continue;
            attachments_.push_back({name, file.bytes});
        }
    } catch (...) {
        // Files added before an exception stay in the list, and the tiles are redrawn below in
        // either case.
        failure = errorText(std::current_exception());
    }
    if (!self) co_return;
    renderTiles();
    if (failure) showSnack(this, NuvraSnackBarType::error, message::pickFailed + *failure);
    // A name typed past the dialog's filter: the file is left out, and the form says which and why.
    if (!refused.isEmpty() && !failure) {
        // The refused names share one message. The files that were allowed have been added by
        // then, so a mixed selection is partly taken.
        showSnack(this, NuvraSnackBarType::error,
                  message::pickFailed + support_form::notAllowedText(refused.join(QStringLiteral(", ")), arabic()));
    }
}

void SupportTicketCreateScreen::pasteImage() {
    // This client's clipboard reader gives no image, so the paste always ends here.
    showSnack(this, NuvraSnackBarType::info, message::noClipboardImage);
}

// --- The voice note ---

void SupportTicketCreateScreen::startRecording() {
    // Keeps a second recording from being started, and a recording from running alongside the
    // sending.
    if (recording_ || submitting_) return;
    fireAndForget(startingRecording(), QStringLiteral("support start recording"));
}

QCoro::Task<> SupportTicketCreateScreen::startingRecording() {
    QPointer<SupportTicketCreateScreen> self(this);
    std::optional<QString> failure;
    try {
        auto starting = voice_.startRecording();
        co_await std::move(starting);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // The form was closed while the recorder was starting. Its destructor saw recording_ still
    // false and released nothing, so a recording that did start has to be ended here.
    if (!self) {
        // No recording outlives the form.
        if (!failure) co_await releaseVoice(true, false);
        co_return;
    }
    if (failure) {
        showSnack(this, NuvraSnackBarType::error, message::startRecordingFailed + *failure);
        co_return;
    }
    // Set only after the recorder has started, so a failed start leaves the form as it was.
    recording_ = true;
    recordingSeconds_ = 0;
    // With reduced animations the dot stands still, and the running time alone shows that the
    // recording goes on.
    if (!design::controlThemeFor(this).reduceAnimations) pulse_->start();
    // Drops a tick left from before, so that one chain of ticks counts and the seconds do not run
    // at double speed.
    stopTimer();
    scheduleTick();
    render();
}

// Books a single call one second ahead, and the call books the next, which makes a chain that
// stopTimer() can break at any point. Only the time label is written, so the whole form is not
// rendered once a second.
void SupportTicketCreateScreen::scheduleTick() {
    timer_ = clock_->callAfter(std::chrono::seconds(1), this, [this] {
        // This call has been used up; clearing its handle first keeps stopTimer() from cancelling
        // it afterwards.
        timer_.reset();
        ++recordingSeconds_;
        recordingTime_->setText(support_form::formatDuration(recordingSeconds_));
        scheduleTick();
    });
}

void SupportTicketCreateScreen::stopTimer() {
    // May be called with no tick pending, as the destructor does when nothing was recorded.
    if (timer_) clock_->cancelCall(*timer_);
    timer_.reset();
}

// Leaves the counted seconds alone and does not render. The callers do that themselves, after
// setting whatever else belongs to their outcome.
void SupportTicketCreateScreen::endRecordingState() {
    recording_ = false;
    savingRecording_ = false;
    pulse_->stop();
}

void SupportTicketCreateScreen::finishRecording() {
    // Saving needs a running recording and may go on once at a time.
    if (savingRecording_ || !recording_) return;
    fireAndForget(finishingRecording(), QStringLiteral("support finish recording"));
}

QCoro::Task<> SupportTicketCreateScreen::finishingRecording() {
    // The count stops at the press, before the wait, so the time shown does not run on while the
    // recording is being saved.
    stopTimer();
    savingRecording_ = true;
    render();
    QPointer<SupportTicketCreateScreen> self(this);
    std::optional<QString> failure;
    QByteArray bytes;
    try {
        auto stopping = voice_.stopRecording();
        bytes = co_await std::move(stopping);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    // C++ does not allow co_await inside a catch handler, so the failure is carried out of it and
    // the recorder is released here.
    if (failure) {
        co_await releaseVoice(true, false);
        // The release above runs whether or not the form still exists; what follows touches its
        // members.
        if (!self) co_return;
        endRecordingState();
        recordingSeconds_ = 0;
        render();
        showSnack(this, NuvraSnackBarType::error, message::saveRecordingFailed + *failure);
        co_return;
    }
    if (!self) co_return;
    endRecordingState();
    // The name is built from the clock's present time in milliseconds, and the note joins the list
    // as an ordinary attachment.
    attachments_.push_back({support_form::voiceNoteName(clock_->now().toMSecsSinceEpoch()), bytes});
    // Adds the new tile and, through render(), hides the recording panel.
    renderTiles();
    showSnack(this, NuvraSnackBarType::success, message::voiceNoteAdded, 3);
}

void SupportTicketCreateScreen::cancelRecording() {
    fireAndForget(cancellingRecording(), QStringLiteral("support cancel recording"));
}

QCoro::Task<> SupportTicketCreateScreen::cancellingRecording() {
    stopTimer();
    QPointer<SupportTicketCreateScreen> self(this);
    // recording_ stays set until the recorder has let go, so a new recording cannot be started in
    // between. Nothing is added to the attachments.
    co_await releaseVoice(true, false);
    if (!self) co_return;
    endRecordingState();
    recordingSeconds_ = 0;
    render();
}

void SupportTicketCreateScreen::toggleAudioPreview(int index) {
    fireAndForget(previewing(index), QStringLiteral("support voice preview"));
}

QCoro::Task<> SupportTicketCreateScreen::previewing(int index) {
    QPointer<SupportTicketCreateScreen> self(this);
    // The index was fixed when the tile was made and the list may have changed since, so it is
    // checked before use.
    if (index < 0 || index >= int(attachments_.size())) co_return;
    // Pressing the note that is playing stops it and starts nothing new.
    if (playing_ == index) {
        co_await releaseVoice(false, true);
        if (!self) co_return;
        playing_.reset();
        renderTiles();
        co_return;
    }
    // Copied, because the list may change or disappear with the form during the waits below.
    const SupportAttachmentFile file = attachments_[index];
    // The number marks this playback. If note A started as 1 and note B as 2, a late end signal
    // from A finds 2 instead of 1 and leaves B's playing mark alone.
    const quint64 generation = ++playGeneration_;
    std::optional<QString> failure;
    try {
        // Whatever was playing before is stopped first, so two notes do not sound together.
        co_await releaseVoice(false, true);
        // The end signal can come long after this coroutine has finished, or after the form has
        // closed, so it carries its own QPointer and number.
        auto ended = [self, generation] {
            if (!self || self->playGeneration_ != generation) return;
            self->playing_.reset();
            self->renderTiles();
        };
        TaskVoiceMedia media;
        auto playing = media.play(file.bytes, support_form::previewMimeType(file.name), ended);
        co_await std::move(playing);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self) co_return;
    if (failure) {
        showSnack(this, NuvraSnackBarType::error, message::playFailed + *failure);
        co_return;
    }
    // A newer press during the wait has raised the number, and that call sets the playing mark
    // instead.
    if (playGeneration_ != generation) co_return;
    playing_ = index;
    renderTiles();
}

void SupportTicketCreateScreen::removeFile(int index) {
    if (index < 0 || index >= int(attachments_.size())) return;
    if (playing_ == index) {
        // Raising the number makes the end signal of the removed note ineffective; it would
        // otherwise clear the mark of whatever plays next.
        ++playGeneration_;
        // Stopping runs on its own, so the tile disappears at once and does not wait for the
        // player.
        fireAndForget(releaseVoice(false, true), QStringLiteral("support stop preview"));
        playing_.reset();
    } else if (playing_ && *playing_ > index) {
        // The note that plays moves up with the list.
        playing_ = *playing_ - 1;
    }
    // Later files move down by one. With note 3 playing and file 1 removed, playing_ has just
    // become 2, which is where that note now stands.
    attachments_.erase(attachments_.begin() + index);
    // The remaining tiles still carry their old indices; rebuilding them makes their buttons act
    // on the right files again.
    renderTiles();
}

}  // namespace nuvra
