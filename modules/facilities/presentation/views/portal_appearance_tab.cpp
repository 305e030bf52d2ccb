/*
 * Shows the choices for a portal's look: cards of ready-made templates, an undo button, and a grid
 * of theme tiles painted by hand. The constructor builds both grids once; after that render()
 * copies the shared studio state into the undo button's visibility and the tiles' selection.
 * Clicks go the other way, into the state, and do not call render() themselves, so it has to
 * follow a change of state. Applying a template runs as a coroutine that waits for a confirmation
 * dialog.
 */
#include "modules/facilities/presentation/views/portal_appearance_tab.h"

#include "modules/facilities/presentation/views/portal_label.h"
#include "modules/facilities/presentation/views/portal_studio_state.h"
#include "platform/common/async.h"
#include "platform/common/clock.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/dialogs/nuvra_confirmation_dialog.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/icons.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

namespace nuvra::facilities {

namespace {

constexpr int kSwatch = 36;

QWidget* raisedCard(QWidget* body) {
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    return new design::NuvraCard(body, card);
}

// A label that ends with an ellipsis within `lines` lines.
QLabel* elidedLabel(const QString& text, int lines, int width, bool bold = false, double scale = 1.0) {
    QLabel* label = portalLabel(text, bold, scale);
    // Measured on the label's own font, after portalLabel has been given the weight and scale, so
    // the cut falls where the drawn text needs it.
    const QFontMetrics metrics(label->font());
    label->setToolTip(text);
    // `width` counts only for a single line, and is a fixed pixel limit, not the label's later
    // width. With more lines the text wraps and the height is capped: two lines at a spacing of 17
    // give 36.
    if (lines == 1) {
        label->setText(metrics.elidedText(text, Qt::ElideRight, width));
    } else {
        label->setWordWrap(true);
        label->setMaximumHeight(metrics.lineSpacing() * lines + 2);
    }
    return label;
}

}  // namespace

PortalThemeTile::PortalThemeTile(PortalTheme theme, QWidget* parent) : QAbstractButton(parent), theme_(std::move(theme)) {
    setObjectName(QStringLiteral("portalThemeTile_") + theme_.code);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(theme_.label);
}

// Kept apart from the button's own checked state: a click does not select the tile, the tab's
// render() does.
void PortalThemeTile::setSelectedTheme(bool selected) {
    selected_ = selected;
    update();
}

QSize PortalThemeTile::sizeHint() const { return {220, 76}; }

void PortalThemeTile::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const design::ControlTheme theme = design::controlThemeFor(this);
    QColor fill = selected_ ? theme_.colour : theme.cardBackground;
    if (selected_) fill.setAlphaF(0.08);
    const QColor border = selected_ ? theme_.colour : theme.border;
    const qreal stroke = selected_ ? 2 : 1;
    painter.setPen(QPen(border, stroke));
    painter.setBrush(fill);
    // A pen is centred on its path, so the rectangle is drawn in by half the stroke: 1 pixel for
    // the selected stroke of 2, 0.5 for the plain one. Without that the widget's edge would cut
    // the outline.
    painter.drawRoundedRect(QRectF(rect()).adjusted(stroke / 2, stroke / 2, -stroke / 2, -stroke / 2), 10, 10);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // Painting coordinates do not mirror by themselves, so the swatch is placed by hand: in a tile
    // 220 wide it starts at 12, or at 220 - 12 - 36 = 172 when right to left.
    const QRect swatch(rtl ? width() - 12 - kSwatch : 12, (height() - kSwatch) / 2, kSwatch, kSwatch);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme_.colour);
    painter.drawRoundedRect(swatch, 8, 8);
    // The inset of 6 on each side leaves 36 - 12 = 24, the size the icon is asked for.
    if (selected_) painter.drawPixmap(swatch.adjusted(6, 6, -6, -6), design::iconPixmap(QStringLiteral("check"), 24, Qt::white));

    // The text keeps 10 pixels from the swatch and 12 from the far edge. QRect::right() is the
    // last pixel inside, so in a tile 220 wide, left to right, the swatch ends at 47 and the text
    // runs from 57 for 220 - 47 - 22 = 151 pixels.
    const QRect text = rtl ? QRect(12, 8, swatch.left() - 22, height() - 16)
                           : QRect(swatch.right() + 10, 8, width() - swatch.right() - 22, height() - 16);
    QFont label = font();
    label.setBold(selected_);
    painter.setFont(label);
    painter.setPen(theme.textPrimary);
    const QFontMetrics metrics(label);
    // Room for two lines is set aside even when the label needs one, so the code below sits at the
    // same height in tiles of equal size and font.
    const QRect labelRect(text.left(), text.top(), text.width(), metrics.lineSpacing() * 2);
    painter.drawText(labelRect, Qt::AlignLeading | Qt::AlignTop | Qt::TextWordWrap, theme_.label);
    QFont code = font();
    code.setPointSizeF(code.pointSizeF() * 0.8);
    painter.setFont(code);
    painter.setPen(theme.textSecondary);
    painter.drawText(QRect(text.left(), labelRect.bottom(), text.width(), text.bottom() - labelRect.bottom()),
                     Qt::AlignLeading | Qt::AlignVCenter, theme_.code);
}

// The state is held by reference and must outlive the tab. render() comes last because it needs
// undo_ and the tiles, which the two build methods create.
PortalAppearanceTab::PortalAppearanceTab(PortalStudioState& state, std::function<void(const QString&)> notifySuccess,
                                         QWidget* parent)
    : QWidget(parent), state_(state), notifySuccess_(std::move(notifySuccess)), clock_(&SystemClock::instance()) {
    setObjectName(QStringLiteral("portalAppearanceTab"));
    auto* column = new QVBoxLayout(this);
    column->addWidget(buildTemplatesCard());
    column->addWidget(buildThemesCard());
    column->addStretch();
    render();
}

QWidget* PortalAppearanceTab::buildTemplatesCard() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    auto* heading = new QHBoxLayout;
    auto* sparkle = new QLabel;
    sparkle->setPixmap(design::iconPixmap(QStringLiteral("auto_awesome"), 22, theme.primary));
    heading->addWidget(sparkle);
    heading->addWidget(portalLabel(QStringLiteral("قوالب صفحات البوابة الجاهزة (Ready-made Templates)"), true, 1.15), 1);
    column->addLayout(heading);
    QLabel* hint =
        portalLabel(QStringLiteral("اختر قالباً جاهزاً ومصمماً باحترافية حسب تخصص منشأتك لتجهيز أقسام البوابة والسمة "
                                   "البصرية بضغطة زر واحدة."));
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(theme.textSecondary.name()));
    column->addWidget(hint);

    auto* grid = new QGridLayout;
    const std::vector<PortalTemplate>& templates = portalTemplates();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        const PortalTemplate& item = templates[i];
        auto* cardBody = new QWidget;
        // Object names count from 1 while the index passed on counts from 0: portalTemplate_3
        // belongs to templates[2], placed at row 1, column 0.
        cardBody->setObjectName(QStringLiteral("portalTemplate_") + QString::number(i + 1));
        auto* cardColumn = new QVBoxLayout(cardBody);
        auto* top = new QHBoxLayout;
        auto* icon = new QLabel;
        icon->setFixedSize(44, 44);
        icon->setAlignment(Qt::AlignCenter);
        QColor container = theme.primary;
        container.setAlpha(30);
        icon->setStyleSheet(QStringLiteral("background: %1; border-radius: 10px;").arg(container.name(QColor::HexArgb)));
        icon->setPixmap(design::iconPixmap(item.icon, 26, theme.primary));
        top->addWidget(icon);
        auto* titles = new QVBoxLayout;
        titles->addWidget(elidedLabel(item.title, 1, 300, true));
        QLabel* category = portalLabel(item.category, true, 0.85);
        category->setStyleSheet(QStringLiteral("color: %1;").arg(theme.primary.name()));
        titles->addWidget(category);
        top->addLayout(titles, 1);
        QLabel* count = portalLabel(QString::number(item.blockKinds.size()) + QStringLiteral(" كتل"), false, 0.85);
        count->setObjectName(QStringLiteral("portalTemplateCount"));
        count->setStyleSheet(
            QStringLiteral("border: 1px solid %1; border-radius: 10px; padding: 2px 8px;").arg(theme.border.name()));
        top->addWidget(count, 0, Qt::AlignTop);
        cardColumn->addLayout(top);
        cardColumn->addWidget(elidedLabel(item.description, 2, 0));
        design::NuvraButtonParams apply;
        apply.label = QStringLiteral("تطبيق هذا القالب");
        apply.icon = QStringLiteral("check");
        apply.variant = design::NuvraButtonVariant::outlined;
        apply.isCompact = true;
        // `i` is captured by value, as the press comes after the loop has ended.
        // confirmApplyTemplate looks the template up again by this index, so the list must keep
        // its order.
        apply.onPressed = [this, i] { fireAndForget(confirmApplyTemplate(i), QStringLiteral("portal template")); };
        auto* button = new design::NuvraButton(apply);
        button->setObjectName(QStringLiteral("portalTemplateApply"));
        apply_.push_back(button);
        cardColumn->addWidget(button, 0, Qt::AlignLeading);
        design::NuvraCardParams card;
        grid->addWidget(new design::NuvraCard(cardBody, card), int(i / 2), int(i % 2));
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    column->addLayout(grid);

    design::NuvraButtonParams undo;
    undo.label = QStringLiteral("تراجع عن القالب واستعد محتواي السابق");
    undo.icon = QStringLiteral("undo");
    undo.variant = design::NuvraButtonVariant::secondary;
    undo.onPressed = [this] { state_.undoTemplate(); };
    undo_ = new design::NuvraButton(undo);
    undo_->setObjectName(QStringLiteral("portalTemplateUndo"));
    column->addWidget(undo_, 0, Qt::AlignLeading);
    return raisedCard(body);
}

QWidget* PortalAppearanceTab::buildThemesCard() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->addWidget(portalLabel(QStringLiteral("السمات البصرية المعتمدة (Approved Themes)"), true, 1.15));
    QLabel* hint =
        portalLabel(QStringLiteral("اختر إحدى السمات البصرية المعتمدة لمنشأتك. يُمنع إدخال أكواد ألوان أو أنماط CSS "
                                   "غير محكومة وفق القواعد المعمارية."));
    hint->setWordWrap(true);
    hint->setStyleSheet(QStringLiteral("color: %1;").arg(theme.textSecondary.name()));
    column->addWidget(hint);
    auto* grid = new QGridLayout;
    const std::vector<PortalTheme>& themes = portalThemes();
    for (std::size_t i = 0; i < themes.size(); ++i) {
        auto* tile = new PortalThemeTile(themes[i]);
        // The code is copied into the handler. Only the state changes here; the highlight moves
        // when render() compares the codes again.
        connect(tile, &QAbstractButton::clicked, this, [this, code = themes[i].code] { state_.setSelectedTheme(code); });
        tiles_.push_back(tile);
        grid->addWidget(tile, int(i / 3), int(i % 3));
    }
    column->addLayout(grid);
    return raisedCard(body);
}

void PortalAppearanceTab::render() {
    undo_->setVisible(state_.templateUndo().has_value());
    for (PortalThemeTile* tile : tiles_) tile->setSelectedTheme(tile->theme().code == state_.selectedTheme());
}

QCoro::Task<> PortalAppearanceTab::confirmApplyTemplate(std::size_t index) {
    // Copied, because it is used again after the wait; at() throws on an index past the end.
    const PortalTemplate chosen = portalTemplates().at(index);
    QPointer<PortalAppearanceTab> self(this);
    design::NuvraConfirmationOptions options;
    options.icon = chosen.icon;
    auto asking =
        design::NuvraConfirmationDialog::show(this, QStringLiteral("تطبيق ") + chosen.title, portalTemplateConfirmText(chosen),
                                              QStringLiteral("نعم، تطبيق القالب"), QStringLiteral("إلغاء"), options);
    const std::optional<bool> answer = co_await std::move(asking);
    // The tab may be destroyed while the dialog is open, so `self` is tested before a member is
    // touched. An empty answer, like false, compares unequal to true and applies nothing.
    if (!self || answer != true) co_return;
    // The clock is read after the confirmation, not when the dialog opens; a test can fix the time
    // through setClock.
    state_.applyTemplate(buildPortalTemplateBlocks(chosen, clock_->now().toMSecsSinceEpoch()), chosen.themeCode);
    notifySuccess_(portalTemplateAppliedText(chosen));
}

}  // namespace nuvra::facilities
