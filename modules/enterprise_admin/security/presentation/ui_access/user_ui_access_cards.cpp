/*
 * Shows access decisions for screens as counter tiles and one detailed card per screen, filled
 * from JSON. The tiles and the card's fixed widgets are built once in the constructors;
 * setSummary() and setScreen() then only change their contents, so the same widgets can be filled
 * again and again. Only the permission chips are rebuilt each time. Colours come from the control
 * theme, and where text or icons are placed by hand the right-to-left case is handled explicitly.
 */
#include "modules/enterprise_admin/security/presentation/ui_access/user_ui_access_cards.h"

#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_preview_rules.h"
#include "modules/enterprise_admin/security/presentation/ui_access/ui_access_widgets.h"
#include "platform/design_system/components/cards/nuvra_badge.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/clear_layout.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/fixed_pitch_font.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/localization/platform_localization_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

namespace nuvra::ui_access {

namespace {

QFont monospace() {
    QFont font = nuvra::design::fixedPitchFont(QFont());
    font.setPixelSize(12);
    return font;
}

// A line of text behind an icon on a light tint of `colour`, filling `box`.
QLabel* tintedNote(QWidget* box, const QString& icon, QColor colour) {
    box->setAutoFillBackground(true);
    QPalette tint = box->palette();
    QColor fill = colour;
    // 24 of 255 is about 9 percent opacity, so whatever lies behind shows through. The palette
    // colour is painted only because autoFillBackground is set above.
    fill.setAlpha(24);
    tint.setColor(QPalette::Window, fill);
    box->setPalette(tint);
    auto* row = design::paddedRow(box, QMargins(8, 6, 8, 6));
    auto* iconView = new design::IconView(box);
    iconView->setIcon(icon, 16, colour);
    row->addWidget(iconView);
    QLabel* text = plainLabel({}, box);
    text->setWordWrap(true);
    row->addWidget(text, 1);
    return text;
}

}  // namespace

// The tile paints its texts itself and has no child labels, so the label is also given as the
// accessible name. The value reads "0" until setValue() is called.
UserUIAccessStatCard::UserUIAccessStatCard(QString icon, QColor color, QString label, QWidget* parent)
    : QWidget(parent), icon_(std::move(icon)), color_(std::move(color)), label_(std::move(label)), value_(QStringLiteral("0")) {
    setFixedSize(sizeHint());
    setAccessibleName(label_);
}

void UserUIAccessStatCard::setValue(const QString& value) {
    value_ = value;
    // The number exists only as painted pixels, so assistive tools get it from this description;
    // it has to change together with value_.
    setAccessibleDescription(value);
    update();
}

void UserUIAccessStatCard::paintEvent(QPaintEvent*) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    // Drawn one pixel inside the widget so that the smoothed border is not cut off at the edges.
    shape.addRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 12, 12);
    p.fillPath(shape, theme.cardBackground);
    p.setPen(theme.border);
    p.drawPath(shape);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    const QRect line(12, 10, width() - 24, 28);
    // Painting does not mirror by itself, so the icon's place is worked out for both directions.
    // At a width of 200 the line runs from x = 12 to 187: the icon starts at 12 left to right and
    // at 163 right to left.
    const QRect iconRect = rtl ? QRect(line.right() - 24, line.top() + 2, 24, 24) : QRect(line.left(), line.top() + 2, 24, 24);
    design::paintIcon(p, iconRect, icon_, color_);
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(20);
    p.setFont(bold);
    p.setPen(color_);
    // AlignAbsolute makes left and right mean the physical sides. Without it Qt may swap them for
    // right-to-left text and put the number on top of the icon.
    p.drawText(line, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignLeft : Qt::AlignRight), value_);
    // Starts again from the widget's font, so the label does not inherit the bold of the number.
    QFont small = font();
    small.setPixelSize(12);
    p.setFont(small);
    p.setPen(theme.textSecondary);
    // The label's band begins at y = 42, four pixels below the upper line, which covers 10 to 38.
    // A label too long for the width is shortened with an ellipsis.
    const QRect below(12, 42, width() - 24, 20);
    p.drawText(below, Qt::AlignVCenter | Qt::AlignAbsolute | (rtl ? Qt::AlignRight : Qt::AlignLeft),
               QFontMetrics(small).elidedText(label_, Qt::ElideRight, below.width()));
}

UserUIAccessStatsOverview::UserUIAccessStatsOverview(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("uiPreviewStats"));
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* flow = new design::FlowLayout(this, 12, 12);
    flow->setContentsMargins(0, 0, 0, 0);
    // The order is tied to the keys in setSummary(), which match the cards by position. A counter
    // added, removed or moved here needs the same change there.
    const struct {
        const char* icon;
        QColor color;
        const char* label;
    } counters[] = {{"dashboard", theme.primary, "eaUIPreviewStatTotal"},
                    {"check_circle_outline", theme.primary, "eaUIPreviewStatAllowed"},
                    {"security", theme.danger, "eaUIPreviewStatDeniedSecurity"},
                    {"rule_folder", theme.textSecondary, "eaUIPreviewStatDeniedRules"}};
    for (const auto& c : counters) {
        auto* card = new UserUIAccessStatCard(QString::fromLatin1(c.icon), c.color, eaTr(QString::fromLatin1(c.label)), this);
        card->setObjectName(QStringLiteral("uiPreviewStat_") + QString::fromLatin1(c.label));
        flow->addWidget(card);
        cards_ << card;
    }
}

void UserUIAccessStatsOverview::setSummary(const Json& summary) {
    const char* keys[] = {"total_screens", "allowed_count", "denied_by_security", "denied_by_role_rule"};
    // cards_ holds one card per counter in the order they were built, so cards_[0] takes
    // "total_screens" and cards_[3] "denied_by_role_rule". The loop runs by the number of cards,
    // so `keys` must have at least as many entries.
    for (int i = 0; i < cards_.size(); ++i) cards_[i]->setValue(counterText(summary, keys[i]));
}

UserUIAccessScreenCard::UserUIAccessScreenCard(QWidget* parent) : QWidget(parent) {
    auto* outer = design::flushColumn(this);
    // Made without a parent and handed to the card at the end of the constructor, once its
    // contents are in place.
    auto* inner = new QWidget;
    auto* column = design::flushColumn(inner);
    auto* first = new QHBoxLayout;
    icon_ = new design::IconView(inner);
    first->addWidget(icon_, 0, Qt::AlignTop);
    auto* titles = new QVBoxLayout;
    title_ = plainLabel({}, inner, 15, true);
    titles->addWidget(title_);
    codeLine_ = plainLabel({}, inner);
    codeLine_->setFont(monospace());
    titles->addWidget(codeLine_);
    // The stretch of 1 gives the titles the spare width, which pushes the badge to the far edge.
    first->addLayout(titles, 1);
    badge_ = new design::NuvraBadge({}, design::NuvraBadgeVariant::success, inner);
    first->addWidget(badge_, 0, Qt::AlignTop);
    column->addLayout(first);
    const design::ControlTheme theme = design::controlThemeFor(this);
    // Kept only as a local: this box stays in view for every decision, and setScreen() needs just
    // the label inside it. The refusal box below is a member because it is shown and hidden.
    auto* reasonBox = new QWidget(inner);
    reasonBox->setObjectName(QStringLiteral("uiPreviewReasonBox"));
    reason_ = tintedNote(reasonBox, QStringLiteral("info_outline"), theme.info);
    column->addWidget(reasonBox);
    // A screen shown whose data the person still may not read says so.
    dataRefusalBox_ = new QWidget(inner);
    dataRefusalBox_->setObjectName(QStringLiteral("uiPreviewDataRefusal"));
    dataRefusal_ = tintedNote(dataRefusalBox_, QStringLiteral("lock_outline"), theme.danger);
    // Hidden until setScreen() has a text for it, so a new card shows no empty red box.
    dataRefusalBox_->hide();
    column->addWidget(dataRefusalBox_);
    permissions_ = new QWidget(inner);
    permissionsLayout_ = design::flushColumn(permissions_);
    column->addWidget(permissions_);
    outer->addWidget(new design::NuvraCard(inner, {}, this));
}

// `danger` chooses the colours and the object name: missing permissions get the error look,
// required ones the neutral look.
QWidget* UserUIAccessScreenCard::chipRow(const QStringList& items, bool danger, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor fill = theme.surface;
    QColor ink = theme.textPrimary;
    QColor border = theme.border;
    if (danger) {
        QColor tint = theme.danger;
        tint.setAlphaF(0.14);
        // The theme's own error container colour is preferred; a 14 percent tint of the danger
        // colour stands in when it has none. The border takes the same colour, so no separate
        // outline is chosen for these chips.
        fill = theme.errorContainer.value_or(tint);
        ink = theme.onErrorContainer.value_or(theme.danger);
        border = fill;
    }
    QFont mono = nuvra::design::fixedPitchFont();
    mono.setPixelSize(12);
    // The colours are written as #AARRGGBB because the plain form would drop the alpha and turn
    // the light tint into a solid fill. The sheet names no font, so the one set on each chip stays
    // in force.
    const QString look = QStringLiteral(
                             "QLabel { background: %1; color: %2; border: 1px solid %3; border-radius: 12px; "
                             "padding: 3px 10px; }")
                             .arg(fill.name(QColor::HexArgb), ink.name(QColor::HexArgb), border.name(QColor::HexArgb));
    auto* row = new QWidget(parent);
    auto* flow = new design::FlowLayout(row, 6, 6);
    flow->setContentsMargins(0, 0, 0, 0);
    for (const QString& item : items) {
        QLabel* chip = plainLabel(item, row);
        chip->setObjectName(danger ? QStringLiteral("ui_access_missing_permission")
                                   : QStringLiteral("ui_access_required_permission"));
        chip->setFont(mono);
        chip->setStyleSheet(look);
        flow->addWidget(chip);
    }
    return row;
}

// May be called again on the same card. Every part is set on each call, including the empty cases,
// so nothing of an earlier decision remains.
void UserUIAccessScreenCard::setScreen(const QString& screenCode, const Json& decision) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    allowed_ = isAllowedDecision(decision);
    icon_->setIcon(allowed_ ? QStringLiteral("check_circle") : QStringLiteral("block"), 22,
                   allowed_ ? theme.primary : theme.danger);
    title_->setText(LocalizationAdapterExtension::resolveLocalizedTitle(QLocale(PlatformLocalizationEngine::currentLanguage()),
                                                                        textMember(decision, "name_ar"),
                                                                        textMember(decision, "name_en")));
    const Json* code = decision.is_object() ? findMember(decision, "screen_code") : nullptr;
    // `screenCode` is used when the decision is not an object or its member is absent or null.
    // With a null member and "EA_X" passed in, the line begins "EA_X • "; a member that is present
    // but empty is not replaced.
    const QString codeText = code && !code->is_null() ? textMember(decision, "screen_code") : screenCode;
    codeLine_->setText(codeText + QStringLiteral(" • ") + textMember(decision, "route_path"));
    // Latin codes would otherwise line up by their own direction.
    codeLine_->setAlignment(Qt::AlignVCenter | Qt::AlignAbsolute |
                            (layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft));
    badge_->setBadge(eaTr(allowed_ ? QStringLiteral("eaUIPreviewDecisionAllowed") : QStringLiteral("eaUIPreviewDecisionDenied")),
                     allowed_ ? design::NuvraBadgeVariant::success : design::NuvraBadgeVariant::error);
    reason_->setText(reasonText(textMember(decision, "reason")));
    // Asked for only when the screen is allowed. A denied screen gets an empty text, which hides
    // the box on the next line even if an earlier decision had shown it.
    dataRefusal_->setText(allowed_ ? dataRefusalText(decision) : QString());
    dataRefusalBox_->setVisible(!dataRefusal_->text().isEmpty());
    missing_ = listMember(decision, "missing_permissions");
    required_ = listMember(decision, "required_capabilities");
    // The headings and chips of the previous decision have to go first, or the new ones would be
    // added below them.
    design::clearLayout(permissionsLayout_, design::TakenWidgets::deleted, design::NestedLayouts::emptied);
    if (!missing_.isEmpty()) {
        auto* heading = plainLabel(eaTr(QStringLiteral("eaUIPreviewMissingPermissions")) + u':', permissions_, 0, true);
        QPalette palette = heading->palette();
        palette.setColor(QPalette::WindowText, theme.danger);
        heading->setPalette(palette);
        permissionsLayout_->addWidget(heading);
        permissionsLayout_->addWidget(chipRow(missing_, true, permissions_));
    }
    if (!required_.isEmpty()) {
        auto* heading = plainLabel(eaTr(QStringLiteral("eaUIPreviewRequiredPermissions")) + u':', permissions_);
        QPalette palette = heading->palette();
        palette.setColor(QPalette::WindowText, theme.textSecondary);
        heading->setPalette(palette);
        permissionsLayout_->addWidget(heading);
        permissionsLayout_->addWidget(chipRow(required_, false, permissions_));
    }
    // With neither list filled, the whole area is hidden and takes no room in the card.
    permissions_->setVisible(!missing_.isEmpty() || !required_.isEmpty());
}

QString UserUIAccessScreenCard::titleText() const { return title_->text(); }
QString UserUIAccessScreenCard::reasonShown() const { return reason_->text(); }
QString UserUIAccessScreenCard::dataRefusalShown() const {
    // isHidden() reports only whether the box itself was hidden. isVisible() would also be false
    // while the card is not yet on screen, and a refusal already set would then read as empty.
    return dataRefusalBox_->isHidden() ? QString() : dataRefusal_->text();
}

}  // namespace nuvra::ui_access
