/*
 * Draws one version of a theme as a card with a badge, texts and buttons. The constructor first
 * creates the widgets, then places them in a compact or a wide layout, wraps them in a card and
 * finally styles them. Whether the version is active and which layout is used are settled at
 * construction; only colours and fonts are refreshed afterwards. The buttons do no work themselves
 * but hand the version to the caller's actions.
 */
#include "modules/enterprise_admin/theme/presentation/theme_version_card.h"
#include "platform/design_system/support/flush_layouts.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/label_style.h"
#include "platform/design_system/support/restyle_hook.h"

#include <QBoxLayout>
#include <QLabel>

namespace nuvra {

namespace {

// An author "Sara" and a note "First" give the status name followed by " • Sara • First". Only the
// data pointer of the name is passed, without a length, so the name has to be null terminated. An
// empty author or note still leaves its separator.
QString statusLine(const ThemeVersionViewModel& entry) {
    return QString::fromLatin1(theme::wireName(entry.status).data()) + QStringLiteral(" • ") + entry.author +
           QStringLiteral(" • ") + entry.note;
}

}  // namespace

// Both actions are called without a test for being empty, so the caller has to pass callable ones.
// onRevert is used only for a version that is not active.
ThemeVersionCard::ThemeVersionCard(const ThemeVersionViewModel& entry, bool compact, Action onRestore, Action onRevert,
                                   QWidget* parent)
    : QWidget(parent) {
    setObjectName(QStringLiteral("theme_version.") + entry.version);
    auto* body = new QWidget;
    auto* badge = design::makePlainLabel(entry.version, body);
    badge->setObjectName(QStringLiteral("theme_version_badge"));
    badge->setAlignment(Qt::AlignCenter);
    badge->setFixedSize(44, 44);
    auto* title = design::makePlainLabel(QStringLiteral("Version ") + entry.version, body);
    title->setObjectName(QStringLiteral("theme_version_title"));
    // Stays null for a version that is not active; the layout and the restyling below both test
    // for that.
    QLabel* chip = nullptr;
    if (entry.isActive) {
        chip = design::makePlainLabel(QStringLiteral("Active Pointer (نشط)"), body);
        chip->setObjectName(QStringLiteral("theme_version_active_chip"));
    }
    auto* status = design::makePlainLabel(statusLine(entry), body);
    status->setObjectName(QStringLiteral("theme_version_status"));
    status->setWordWrap(true);

    // The button callbacks run long after the constructor has returned, when the entry reference
    // may no longer be valid, so they capture this copy.
    const QString version = entry.version;
    design::NuvraButtonParams restoreParams;
    restoreParams.label = QStringLiteral("استعادة إلى مسودة");
    restoreParams.icon = QStringLiteral("restore");
    restoreParams.variant = design::NuvraButtonVariant::outlined;
    restoreParams.onPressed = [onRestore, version] { onRestore(version); };
    auto* restore = new design::NuvraButton(restoreParams, body);
    restore->setObjectName(QStringLiteral("theme_version_restore"));
    // The active version gets no revert button, as the active pointer is already on it. An entry
    // therefore has either the chip or this button, never both.
    design::NuvraButton* revert = nullptr;
    if (!entry.isActive) {
        design::NuvraButtonParams revertParams;
        revertParams.label = QStringLiteral("الرجوع بالإصدار النشط");
        revertParams.icon = QStringLiteral("published_with_changes");
        revertParams.onPressed = [onRevert, version] { onRevert(version); };
        // A raised button in dark orange with white text: the running theme
        // with that primary pair, for this button only.
        auto* holder = new QWidget(body);
        auto* holderLine = design::flushRow(holder);
        design::ControlTheme orange = design::controlThemeFor(body);
        orange.primary = revertColour();
        orange.onPrimary = Qt::white;
        design::setControlThemeOverride(holder, std::make_shared<const design::ControlTheme>(orange));
        // Created under the holder, which already carries the override, so that the orange pair
        // applies to it. Restore is a child of the body and keeps the normal theme.
        revert = new design::NuvraButton(revertParams, holder);
        revert->setObjectName(QStringLiteral("theme_version_revert"));
        holderLine->addWidget(revert);
    }

    auto* titleLine = new QHBoxLayout;
    titleLine->setSpacing(8);
    titleLine->addWidget(title);
    if (chip) titleLine->addWidget(chip);
    // Pushes the title and chip together at the leading edge instead of spreading them over the
    // line.
    titleLine->addStretch(1);
    if (compact) {
        // Badge, title and chip on one line; the status; the buttons wrapped.
        auto* column = design::flushColumn(body, 8);
        auto* head = new QHBoxLayout;
        head->setSpacing(12);
        head->addWidget(badge);
        head->addLayout(titleLine, 1);
        column->addLayout(head);
        column->addWidget(status);
        auto* buttons = new design::FlowLayout(nullptr, 8, 8);
        buttons->addWidget(restore);
        // The holder is placed, not the button: adding the button itself would move it out of the
        // holder and so away from the orange theme.
        if (revert) buttons->addWidget(revert->parentWidget());
        column->addLayout(buttons);
    } else {
        // Wide: everything stands on one row, and only the texts stretch, which pushes the buttons
        // to the trailing edge.
        auto* row = design::flushRow(body, 16);
        row->addWidget(badge, 0, Qt::AlignVCenter);
        auto* texts = new QVBoxLayout;
        texts->setSpacing(4);
        texts->addLayout(titleLine);
        texts->addWidget(status);
        row->addLayout(texts, 1);
        row->addWidget(restore, 0, Qt::AlignVCenter);
        if (revert) row->addWidget(revert->parentWidget(), 0, Qt::AlignVCenter);
    }

    design::NuvraCardParams params;
    params.padding = QMargins(16, 12, 16, 12);
    params.style.variant = design::NuvraCardVariant::raised;
    auto* card = new design::NuvraCard(body, params, this);
    // The 12 pixels at the bottom lie outside the card and form the gap to the next one, since the
    // list that holds the cards adds no spacing.
    auto* frame = design::paddedColumn(this, QMargins(0, 0, 0, 12));
    frame->addWidget(card);

    // Holds plain pointers to the labels, which live inside this widget, and is hooked to this
    // same widget. The chip pointer may be null.
    auto restyle = [this, badge, title, chip, status, compact] {
        const design::ControlTheme theme = design::controlThemeFor(this);
        // A compact card asks for weight 700; a wide one passes no weight and leaves it to the
        // theme's type style.
        QFont titleFont = design::themeFont(theme, theme.type.titleMedium, compact ? std::optional<int>(700) : std::nullopt);
        design::applyLabelStyle(title, titleFont, theme.onSurface);
        design::applyLabelStyle(status, design::themeFont(theme, theme.type.bodySmall), theme.textSecondary);
        design::applyLabelStyle(badge, design::themeFont(theme, theme.type.labelSmall, 600), theme.onPrimary);
        // The radius of 22 is half of the badge's fixed 44 pixels, which makes it a circle; the
        // two numbers must change together.
        badge->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 22px; }")
                                 .arg(theme.primary.name(), theme.onPrimary.name()));
        if (chip) {
            // Fill and text colour are chosen as a pair. With a primaryContainer the chip is that
            // colour with onSurface text; without one it is primary with onPrimary text. Changing
            // only one of the two lines could leave text that is hard to read.
            const QColor fill = theme.primaryContainer.value_or(theme.primary);
            const QColor text = theme.primaryContainer ? theme.onSurface : theme.onPrimary;
            design::applyLabelStyle(chip, design::themeFont(theme, theme.type.labelSmall), text);
            chip->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 8px; padding: 2px 8px; }")
                                    .arg(fill.name(), text.name()));
        }
    };
    design::watchRestyle(this, restyle);
    // The hook serves later changes; this call gives the card its first look.
    restyle();
}

}  // namespace nuvra
