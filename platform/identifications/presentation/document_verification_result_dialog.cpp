/*
 * Shows the result of a document verification in a modal dialog and, on request, goes on to the
 * document that replaced it. build creates the widgets and translated texts, and restyle then
 * applies colours and fonts, so a theme change needs restyle alone while a language change needs
 * both. The buttons only close the dialog with a result code. The static show awaits that code,
 * verifies the successor's token if asked to, and calls itself for the next result.
 */
#include "platform/identifications/presentation/document_verification_result_dialog.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/dialogs/dialog_task.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"
#include "platform/identifications/presentation/dialog_divider.h"
#include "platform/identifications/services/platform_identification_facade.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::identifications {
namespace {

// The #name selector keeps the rule on the box itself, so labels inside do not pick up its border
// or background. The box therefore needs its object name before this call.
void styleBox(QWidget* box, const design::ControlTheme& theme, bool bordered) {
    box->setStyleSheet(QStringLiteral("#%1 { background: %2; border-radius: %3px; border: %4; }")
                           .arg(box->objectName(), theme.canvas.name())
                           .arg(theme.radius.sm)
                           .arg(bordered ? QStringLiteral("1px solid ") + theme.outlineVariant.name() : QStringLiteral("none")));
}

}  // namespace

VerificationStatusLook verificationStatusLook(const QString& status) {
    if (status == QLatin1String("VALID")) {
        return {VerificationStatusKind::valid, QStringLiteral("idv_doc_ver_valid"), QStringLiteral("verified")};
    }
    if (status == QLatin1String("REVOKED")) {
        return {VerificationStatusKind::revoked, QStringLiteral("idv_doc_ver_revoked"), QStringLiteral("cancel")};
    }
    if (status == QLatin1String("SUPERSEDED")) {
        return {VerificationStatusKind::superseded, QStringLiteral("idv_doc_ver_superseded"), QStringLiteral("update")};
    }
    // Every other text lands here, the empty one included. Expired shares its icon with
    // superseded, so the text and the colour tell them apart.
    return {VerificationStatusKind::expired, QStringLiteral("idv_doc_ver_expired"), QStringLiteral("update")};
}

// look_ is computed from verification_, not from the moved-from parameter. This relies on
// verification_ being declared before look_ in the class, because members are initialised in
// declaration order.
DocumentVerificationResultDialog::DocumentVerificationResultDialog(DocumentVerificationDTO verification, QWidget* parent)
    : QDialog(parent), verification_(std::move(verification)), look_(verificationStatusLook(verification_.status)) {
    setObjectName(QStringLiteral("idv_doc_ver_dialog"));
    setModal(true);
    setFixedWidth(520);
    // Must come before restyle(), which dereferences the widget pointers that build() fills in.
    build();
    design::watchRestyle(this, [this] { restyle(); });
    restyle();
}

bool DocumentVerificationResultDialog::offersSuperseding() const {
    // A superseded document without a successor token gets no button, because show() would have
    // nothing to verify.
    return verification_.isSuperseded() && verification_.supersededByToken.has_value();
}

QList<QPair<QString, QString>> DocumentVerificationResultDialog::detailRows() const {
    QList<QPair<QString, QString>> rows;
    // Rows with an empty value are dropped, so the list has one to four entries. The version row
    // is always present, because its value starts with "v": version 4 gives "v4". The date is
    // passed on as the text that was received.
    const auto add = [&](const char* key, const QString& value) {
        if (!value.isEmpty()) rows.append(qMakePair(QString::fromLatin1(key), value));
    };
    add("idv_doc_ver_doc_number", verification_.documentNumber);
    add("idv_doc_ver_issuer", verification_.issuerDisplayName);
    add("idv_doc_ver_date", verification_.issuedAt);
    add("idv_doc_ver_version", QStringLiteral("v") + QString::number(verification_.version));
    return rows;
}

QColor DocumentVerificationResultDialog::statusColor() const {
    // The colour is looked up on each call instead of being stored in look_, so a new theme takes
    // effect at the next restyle().
    const design::ControlTheme theme = design::controlThemeFor(this);
    switch (look_.kind) {
    case VerificationStatusKind::valid: return theme.success;
    case VerificationStatusKind::revoked: return theme.error;
    case VerificationStatusKind::superseded: return theme.warning;
    case VerificationStatusKind::expired: return theme.muted;
    }
    // Reached only if the kind holds a value outside the enumerators.
    return theme.muted;
}

void DocumentVerificationResultDialog::build() {
    // Clears an earlier build, and does nothing on the first call. The old layout has to go first,
    // since Qt does not install a second layout on a widget that has one. Deleting a layout leaves
    // its widgets alive, so the direct children are deleted separately and take their own children
    // with them.
    delete layout();
    qDeleteAll(findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly));
    // The pairs point to labels that were just deleted. The other widget pointers are overwritten
    // further down.
    rows_.clear();
    auto* column = design::paddedColumn(this, QMargins(24, 20, 24, 20), 12);

    auto* header = new QHBoxLayout;
    icon_ = new design::IconView;
    icon_->setObjectName(QStringLiteral("idv_doc_ver_icon"));
    auto* titles = new QVBoxLayout;
    title_ = design::makePlainLabel(nuvra::tr("idv_doc_ver_title"));
    status_ = design::makePlainLabel(nuvra::tr(look_.textKey));
    status_->setObjectName(QStringLiteral("idv_doc_ver_status"));
    titles->addWidget(title_);
    titles->addWidget(status_);
    auto* close = new design::NuvraButton({.label = nuvra::tr("action_close"),
                                           .onPressed = [this] { done(QDialog::Rejected); },
                                           .variant = design::NuvraButtonVariant::text,
                                           .icon = QStringLiteral("close"),
                                           .isIconOnly = true});
    close->setObjectName(QStringLiteral("idv_doc_ver_close_icon"));
    header->addWidget(icon_);
    header->addLayout(titles, 1);
    header->addWidget(close, 0, Qt::AlignTop);
    column->addLayout(header);
    column->addWidget(dialogDivider());

    for (const auto& [key, value] : detailRows()) {
        auto* row = new QHBoxLayout;
        QLabel* label = design::makePlainLabel(nuvra::tr(key));
        QLabel* shown = design::makePlainLabel(value);
        // The translation key doubles as the object name of the value label, so a value can be
        // found by its key.
        shown->setObjectName(key);
        // Trailing follows the layout direction: the value sits at the right edge in English and
        // at the left edge in Arabic.
        shown->setAlignment(Qt::AlignTrailing | Qt::AlignVCenter);
        row->addWidget(label);
        row->addWidget(shown, 1);
        column->addLayout(row);
        rows_.append(qMakePair(label, shown));
    }

    fingerprintLabel_ = design::makePlainLabel(nuvra::tr("idv_doc_ver_fingerprint"));
    column->addWidget(fingerprintLabel_);
    fingerprintBox_ = new QWidget;
    fingerprintBox_->setObjectName(QStringLiteral("idv_doc_ver_fingerprint_box"));
    // Lets the background that styleBox sets in the style sheet be painted on this plain widget.
    fingerprintBox_->setAttribute(Qt::WA_StyledBackground);
    auto* fingerprintLayout = design::paddedColumn(fingerprintBox_, QMargins(10, 8, 10, 8));
    fingerprint_ = design::makePlainLabel(verification_.fingerprint.isEmpty() ? QStringLiteral("SHA-256 Verified")
                                                                              : verification_.fingerprint);
    fingerprint_->setObjectName(QStringLiteral("idv_doc_ver_fingerprint_value"));
    fingerprint_->setWordWrap(true);
    fingerprintLayout->addWidget(fingerprint_);
    column->addWidget(fingerprintBox_);

    noticeBox_ = new QWidget;
    noticeBox_->setObjectName(QStringLiteral("idv_doc_ver_notice_box"));
    noticeBox_->setAttribute(Qt::WA_StyledBackground);
    auto* noticeLayout = design::paddedRow(noticeBox_, QMargins(10, 8, 10, 8));
    shield_ = new design::IconView;
    notice_ = design::makePlainLabel(nuvra::tr("idv_doc_ver_safe_notice"));
    notice_->setWordWrap(true);
    noticeLayout->addWidget(shield_, 0, Qt::AlignTop);
    noticeLayout->addWidget(notice_, 1);
    column->addWidget(noticeBox_);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    if (offersSuperseding()) {
        // The button closes the dialog with code 2, which differs from Rejected (0) and Accepted
        // (1). The request for the successor is made in show(), after the dialog has closed.
        auto* follow = new design::NuvraButton({.label = nuvra::tr("idv_doc_ver_view_superseding"),
                                                .onPressed = [this] { done(kFollowSuperseding); },
                                                .variant = design::NuvraButtonVariant::outlined,
                                                .icon = QStringLiteral("open_in_new")});
        follow->setObjectName(QStringLiteral("idv_doc_ver_view_superseding"));
        buttons->addWidget(follow);
    }
    auto* closeButton = new design::NuvraButton({.label = nuvra::tr("action_close"),
                                                 .onPressed = [this] { done(QDialog::Rejected); },
                                                 .variant = design::NuvraButtonVariant::primary});
    closeButton->setObjectName(QStringLiteral("idv_doc_ver_close"));
    buttons->addWidget(closeButton);
    column->addLayout(buttons);
}

void DocumentVerificationResultDialog::restyle() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor color = statusColor();
    QColor tint = color;
    // The disc behind the icon uses the status colour at 12 percent opacity.
    tint.setAlphaF(0.12);
    icon_->setIcon(look_.icon, 28, color);
    icon_->setDisc(tint, 10);
    design::applyLabelStyle(title_, design::themeFont(theme, theme.type.titleMedium, 700), theme.onSurface);
    design::applyLabelStyle(status_, design::themeFont(theme, theme.type.bodyMedium, 600), color);
    for (const auto& [label, value] : rows_) {
        design::applyLabelStyle(label, design::themeFont(theme, theme.type.bodyMedium), theme.muted);
        design::applyLabelStyle(value, design::themeFont(theme, theme.type.bodyMedium, 600), theme.onSurface);
    }
    design::applyLabelStyle(fingerprintLabel_, design::themeFont(theme, theme.type.labelSmall), theme.muted);
    // The same font is applied to the label and measured for its height limit. With a line spacing
    // of 15 pixels the limit is 32, and wrapped text beyond that is cut off.
    QFont mono = nuvra::design::fixedPitchFont();
    mono.setPointSize(11);
    design::applyLabelStyle(fingerprint_, mono, theme.onSurface);
    // At most two lines.
    fingerprint_->setMaximumHeight(QFontMetrics(mono).lineSpacing() * 2 + 2);
    QFont small = design::themeFont(theme, theme.type.bodySmall);
    small.setPointSize(11);
    design::applyLabelStyle(notice_, small, theme.onSurface);
    shield_->setIcon(QStringLiteral("shield"), 18, theme.primary);
    styleBox(fingerprintBox_, theme, true);
    styleBox(noticeBox_, theme, false);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, theme.surface);
    setPalette(palette);
    setAutoFillBackground(true);
}

void DocumentVerificationResultDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Texts are translated while building, so a new language needs new widgets, and these
        // start unstyled. Pointers to child widgets taken before this event are invalid
        // afterwards.
        build();
        restyle();
    }
    QDialog::changeEvent(event);
}

QCoro::Task<> DocumentVerificationResultDialog::show(QWidget* context, DocumentVerificationDTO verification,
                                                     std::optional<PlatformApiClient> client) {
    // The context may be destroyed while the dialog is open or the request is running. The raw
    // pointer is used only before the first await, and the guarded one after it.
    QPointer<QWidget> screen(context);
    // The dialog gets a copy, because the successor token is read from this coroutine's own record
    // after the dialog has closed.
    auto* dialog = new DocumentVerificationResultDialog(verification, context ? context->window() : nullptr);
    if (context) dialog->setLayoutDirection(context->layoutDirection());
    auto opening = design::openDialog(dialog);
    const int code = co_await std::move(opening);
    if (code != kFollowSuperseding || !verification.supersededByToken) co_return;
    // The facade is a local of the coroutine, so it stays alive until the awaited request has
    // finished.
    PlatformIdentificationFacade facade(client ? *client : PlatformApiClient());
    auto verifying = facade.verifyDocument(*verification.supersededByToken);
    const std::optional<DocumentVerificationDTO> next = co_await std::move(verifying);
    // The follow-up opens over the screen only while that screen still exists.
    if (!next || !screen) co_return;
    // The next document may itself be superseded, so the steps repeat. For a chain of three
    // documents each call waits for the one it started, and the first task completes when the last
    // dialog is closed.
    auto following = show(screen, *next, client);
    co_await std::move(following);
}

}  // namespace nuvra::identifications
