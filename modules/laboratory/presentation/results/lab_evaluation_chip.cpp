/*
 * Draws an evaluation outcome as a rounded, tinted chip and, when given a callback, lets the user
 * pick another outcome from a menu. One style lookup maps an outcome to label key, icon and
 * colour, and the chip's text, menu entries and painting draw on it. The menu is built once
 * without texts; a separate pass fills in texts and icons and runs again when language or palette
 * change. A choice is reported through the callback and leaves the chip's own status as it was, so
 * the owner has to show the new one.
 */
#include "modules/laboratory/presentation/results/lab_evaluation_chip.h"

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>

namespace nuvra::lab {

namespace {

// Shared by the size calculation and the painting. Both must count the same paddings and icons, or
// the text is cut.
constexpr double kPadH = 8;
constexpr double kPadV = 3;
constexpr double kIcon = 14;
constexpr double kGap = 4;

QString labText(const QString& key) { return nuvra::tr(key, {}, u"laboratory"); }

// Lower-cases the wire string for object names: CRITICAL_LOW gives critical_low.
QString keySuffix(LabEvaluationStatus::Value status) { return LabEvaluationStatus::toWireString(status).toLower(); }

}  // namespace

// A passed outcome is labelled with the "normal" key. The expected status leaves the switch and
// shares the last return, "not evaluated", with a value that no case names.
LabEvaluationStyle labEvaluationStyle(LabEvaluationStatus::Value status, const design::ControlTheme& theme) {
    switch (status) {
    case LabEvaluationStatus::low: return {QStringLiteral("lbl_eval_low"), QStringLiteral("arrow_downward"), theme.warning};
    case LabEvaluationStatus::high: return {QStringLiteral("lbl_eval_high"), QStringLiteral("arrow_upward"), theme.warning};
    case LabEvaluationStatus::criticalLow:
        return {QStringLiteral("lbl_eval_critical_low"), QStringLiteral("keyboard_double_arrow_down"), theme.danger};
    case LabEvaluationStatus::criticalHigh:
        return {QStringLiteral("lbl_eval_critical_high"), QStringLiteral("keyboard_double_arrow_up"), theme.danger};
    case LabEvaluationStatus::pass: return {QStringLiteral("lbl_eval_normal"), QStringLiteral("check_circle"), theme.success};
    case LabEvaluationStatus::fail: return {QStringLiteral("lbl_eval_fail"), QStringLiteral("cancel"), theme.danger};
    case LabEvaluationStatus::inconclusive:
        return {QStringLiteral("lbl_eval_inconclusive"), QStringLiteral("question_mark"), theme.info};
    case LabEvaluationStatus::expected: break;
    }
    return {QStringLiteral("lbl_eval_not_evaluated"), QStringLiteral("remove"), theme.muted};
}

const QList<LabEvaluationStatus::Value>& labManualEvaluationChoices() {
    // The order here is the menu order. The expected and inconclusive statuses can be displayed
    // but are not offered as manual choices.
    static const QList<LabEvaluationStatus::Value> choices{LabEvaluationStatus::pass,         LabEvaluationStatus::low,
                                                           LabEvaluationStatus::high,         LabEvaluationStatus::criticalLow,
                                                           LabEvaluationStatus::criticalHigh, LabEvaluationStatus::fail};
    return choices;
}

LabEvaluationChip::LabEvaluationChip(LabEvaluationStatus::Value status, bool isManual, ChangeCallback onChange, QWidget* parent)
    : QToolButton(parent), status_(status), isManual_(isManual), onChange_(std::move(onChange)) {
    setObjectName(QStringLiteral("lab_eval_chip_") + keySuffix(status));
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    setAutoRaise(true);
    // Whether the chip can be changed is settled here for its lifetime. The menu has to exist
    // before retranslate runs below, because that call gives the actions their texts.
    if (onChange_) {
        buildMenu();
        setPopupMode(QToolButton::InstantPopup);
        setCursor(Qt::PointingHandCursor);
    } else {
        // Without a menu there is nothing to activate, so the chip stays out of the tab order.
        setFocusPolicy(Qt::NoFocus);
    }
    retranslate();
}

void LabEvaluationChip::buildMenu() {
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("lab_eval_menu"));
    QAction* automatic = menu->addAction(QString());
    automatic->setObjectName(QStringLiteral("lab_eval_choice_auto"));
    // The data string is how retranslate recognises an action later. AUTO is the menu's own marker
    // for "no manual outcome", which the callback receives as nullopt.
    automatic->setData(QStringLiteral("AUTO"));
    connect(automatic, &QAction::triggered, this, [this] { onChange_(std::nullopt); });
    menu->addSeparator();
    for (const LabEvaluationStatus::Value choice : labManualEvaluationChoices()) {
        QAction* action = menu->addAction(QString());
        action->setObjectName(QStringLiteral("lab_eval_choice_") + keySuffix(choice));
        action->setData(LabEvaluationStatus::toWireString(choice));
        connect(action, &QAction::triggered, this, [this, choice] { onChange_(choice); });
    }
    setMenu(menu);
}

void LabEvaluationChip::retranslate() {
    // Texts and icon colours are looked up again from status_ and the action data, so this can run
    // any number of times.
    const design::ControlTheme& theme = design::controlThemeFor(this);
    const LabEvaluationStyle style = labEvaluationStyle(status_, theme);
    setText(labText(style.labelKey));
    setAccessibleName(text());
    QStringList tips;
    if (isManual_) tips.append(labText(QStringLiteral("lbl_eval_manual_hint")));
    if (onChange_) tips.append(labText(QStringLiteral("lbl_eval_change")));
    setToolTip(tips.join(QLatin1Char('\n')));
    if (QMenu* popup = menu()) {
        for (QAction* action : popup->actions()) {
            if (action->isSeparator()) continue;
            const QString wire = action->data().toString();
            // Handled before the wire string is parsed, since AUTO does not stand for an outcome.
            if (wire == QLatin1String("AUTO")) {
                action->setText(labText(QStringLiteral("lbl_eval_auto")));
                action->setIcon(design::themedIcon(QStringLiteral("autorenew"), 16, theme.textSecondary));
                continue;
            }
            const LabEvaluationStyle choice = labEvaluationStyle(LabEvaluationStatus::fromWireString(wire), theme);
            action->setText(labText(choice.labelKey));
            action->setIcon(design::themedIcon(choice.icon, 16, choice.color));
        }
    }
    // A new text can need another width, and the colours may differ even when the text does not.
    updateGeometry();
    update();
}

QSize LabEvaluationChip::sizeHint() const {
    const QFontMetricsF metrics(labStatusPillFont(font()));
    // Paddings, status icon and gap take 16 + 14 + 4 = 34 pixels. With a 40-pixel text that is 74;
    // the manual mark and the menu arrow add 18 each, giving 110, and 111 with the extra pixel
    // below.
    double width = 2 * kPadH + kIcon + kGap + metrics.horizontalAdvance(text());
    if (isManual_) width += kGap + kIcon;
    if (onChange_) width += kGap + kIcon;
    // One pixel more than the text needs, so rounding never elides it.
    return QSizeF(std::ceil(width) + 1, std::ceil(std::max(metrics.height(), kIcon) + 2 * kPadV)).toSize();
}

QSize LabEvaluationChip::minimumSizeHint() const {
    const QSize full = sizeHint();
    // 16 + 28 + 4 = 48 pixels wide: both paddings, two icons and one gap. Below the full width the
    // text is elided when painted.
    return {int(2 * kPadH + 2 * kIcon + kGap), full.height()};
}

void LabEvaluationChip::paintEvent(QPaintEvent*) {
    const design::ControlTheme& theme = design::controlThemeFor(this);
    const LabEvaluationStyle style = labEvaluationStyle(status_, theme);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset centres the one-pixel border on whole pixels inside the widget, so it
    // is neither blurred nor clipped.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(box, box.height() / 2, box.height() / 2);
    // The stronger tint under the mouse is kept for chips that can be changed.
    painter.fillPath(path, design::withOpacity(style.color, underMouse() && onChange_ ? 0.2 : 0.12));
    painter.setPen(QPen(style.color, 1));
    painter.drawPath(path);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QRectF content = QRectF(rect()).adjusted(kPadH, 0, -kPadH, 0);
    // Places an icon at one end of the remaining area and then shrinks that area by icon and gap
    // (18 pixels). A leading icon goes left in a left-to-right layout and right in a right-to-left
    // one; a trailing icon does the opposite.
    const auto takeIcon = [&](const QString& name, bool leading) {
        const bool atLeft = leading != rtl;
        const double x = atLeft ? content.left() : content.right() - kIcon;
        design::paintIcon(painter, QRectF(x, box.center().y() - kIcon / 2, kIcon, kIcon), name, style.color);
        content.adjust(atLeft ? kIcon + kGap : 0, 0, atLeft ? 0 : -(kIcon + kGap), 0);
    };
    takeIcon(style.icon, true);
    // The arrow is taken first and so sits at the outer edge, with the note icon between it and
    // the text.
    if (onChange_) takeIcon(QStringLiteral("arrow_drop_down"), false);
    if (isManual_) takeIcon(QStringLiteral("edit_note"), false);
    painter.setFont(labStatusPillFont(font()));
    painter.setPen(style.color);
    // Measured after setFont and after the icons have taken their share, so the cut matches the
    // space really left.
    const QString shown = QFontMetricsF(painter.font()).elidedText(text(), Qt::ElideRight, content.width());
    painter.drawText(content, Qt::AlignVCenter | (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::TextSingleLine, shown);
}

void LabEvaluationChip::changeEvent(QEvent* event) {
    QToolButton::changeEvent(event);
    // A palette change needs the same pass as a language change, because the menu icons were
    // tinted with the theme's colours when they were made.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange) retranslate();
}

}  // namespace nuvra::lab
