/*
 * Builds and paints a sideways scrolling row of counted scope tabs, in two labelled groups,
 * followed by an overdue toggle. The scope tables drive both construction and refresh: the
 * constructor makes a tab for each entry, and setState finds it again by its key. Clicks only
 * report through the callbacks; selection, counts and texts change when the owner answers with
 * setState. Each tab measures and paints itself from its stored state, so its size hint and its
 * painting must use the same spacing.
 */
#include "platform/tasks/my_work_page/my_work_metric_strip.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icons.h"
#include "platform/tasks/my_work_page/my_work_page_colors.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QScrollArea>
#include <QScrollBar>

namespace nuvra {
namespace {

using design::ControlTheme;

constexpr int kIconSize = 16;
constexpr int kPadding = 10;
constexpr int kGap = 6;

// One table row: the tab's object name, its icon name, the translation key of its label, and the
// scope value that is reported on a click and compared in setState.
struct Scope {
    const char* key;
    const char* icon;
    const char* label;
    const char* scope;
};

const Scope kWork[] = {{"chip_scope_all", "work", "myWorkScopeAllRequired", "ALL"},
                       {"chip_scope_personal", "person", "myWorkScopePersonal", "PERSONAL"},
                       {"chip_scope_shared", "group", "myWorkScopeShared", "SHARED"}};
const Scope kOversight[] = {{"chip_scope_assigned_by_me", "assignment", "myWorkScopeAssignedByMe", "ASSIGNED_BY_ME"},
                            {"chip_scope_watching", "visibility", "myWorkScopeWatching", "WATCHING"}};

// The last return serves WATCHING, but also any value not named above it. A new scope in the
// tables needs its own branch here, or it would show the watching count.
qint64 countOf(const MyWorkFacetsModel& facets, const QString& scope) {
    if (scope == QLatin1String("ALL")) return facets.total;
    if (scope == QLatin1String("PERSONAL")) return facets.mine;
    if (scope == QLatin1String("SHARED")) return facets.shared;
    if (scope == QLatin1String("ASSIGNED_BY_ME")) return facets.assignedByMe;
    return facets.watching;
}

}  // namespace

MyWorkMetricTab::MyWorkMetricTab(QString key, QString icon, QWidget* parent) : QAbstractButton(parent), icon_(std::move(icon)) {
    setObjectName(key);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Without an accent of its own the tab looks up the theme's primary colour on each call, so it
// stores no copy of it.
QColor MyWorkMetricTab::accent() const { return accent_.value_or(design::controlThemeFor(this).primary); }

void MyWorkMetricTab::setState(const QString& label, qint64 count, bool selected, std::optional<QColor> accent) {
    setText(label);
    // The count is painted and not part of the button's text, so it is added to the accessible
    // name for screen readers.
    setAccessibleName(label + QStringLiteral(" ") + QString::number(count));
    count_ = count;
    selected_ = selected;
    accent_ = accent;
    // Both the label and the number of digits change the width, so the layout has to ask for the
    // size again.
    updateGeometry();
    update();
}

QSize MyWorkMetricTab::sizeHint() const {
    const ControlTheme t = design::controlThemeFor(this);
    // Measured in bold even while the tab is unselected and painted lighter, so that selecting a
    // tab does not change its width and push its neighbours along.
    QFont label = design::themeFont(t, t.type.labelLarge, 700);
    QFont pill = design::themeFont(t, t.type.labelSmall, 700);
    const int textWidth = QFontMetrics(label).horizontalAdvance(text());
    const int pillWidth = QFontMetrics(pill).horizontalAdvance(QString::number(count_)) + 12;
    const int height = int(t.density.controlHeight * 0.75);
    // Adds up the same pieces that paintEvent lays out: with a label of 60 and a pill of 20 the
    // width is 10 + 16 + 6 + 60 + 6 + 20 + 10 = 128.
    return {kPadding + kIconSize + kGap + textWidth + kGap + pillWidth + kPadding, height};
}

void MyWorkMetricTab::paintEvent(QPaintEvent*) {
    const ControlTheme t = design::controlThemeFor(this);
    const QColor color = accent();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half of the thicker 1.5 pen, used in both states so that the outline does not shift on
    // selection.
    const QRectF box = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const double radius = box.height() / 2;
    painter.setBrush(selected_ ? MyWorkPageColors::tinted(color, 0.12) : t.canvas);
    painter.setPen(QPen(selected_ ? color : t.border, selected_ ? 1.5 : 1.0));
    painter.drawRoundedRect(box, radius, radius);

    const bool rtl = layoutDirection() == Qt::RightToLeft;
    QFont labelFont = design::themeFont(t, t.type.labelLarge, selected_ ? 700 : 500);
    QFont pillFont = design::themeFont(t, t.type.labelSmall, 700);
    const QString number = QString::number(count_);
    // Measured in the weight really painted, so the pill follows the text closely; for an
    // unselected tab the spare width ends up behind the pill.
    const int textWidth = QFontMetrics(labelFont).horizontalAdvance(text());
    const int pillWidth = QFontMetrics(pillFont).horizontalAdvance(number) + 12;
    const int pillHeight = QFontMetrics(pillFont).height() + 2;
    int x = kPadding;
    // Hands out slots from the leading edge, moving x on by the width and a gap, so the calls must
    // follow the reading order. At width 128 the icon starts at 10, or at 128 - 10 - 16 = 102 from
    // right to left; x is then 32 for the text.
    const auto place = [&](int width) {
        const int start = rtl ? this->width() - x - width : x;
        x += width + kGap;
        return start;
    };
    const int iconX = place(kIconSize);
    design::paintIcon(painter, QRectF(iconX, (height() - kIconSize) / 2.0, kIconSize, kIconSize), icon_,
                      selected_ ? color : t.textSecondary);
    const int textX = place(textWidth);
    painter.setFont(labelFont);
    painter.setPen(selected_ ? color : t.textPrimary);
    // AlignLeft is enough in both directions, because the rectangle is exactly as wide as the
    // text.
    painter.drawText(QRect(textX, 0, textWidth, height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    const int pillX = place(pillWidth);
    const QRectF pill(pillX, (height() - pillHeight) / 2.0, pillWidth, pillHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(selected_ ? MyWorkPageColors::tinted(color, 0.22) : t.cardBackground);
    painter.drawRoundedRect(pill, pillHeight / 2.0, pillHeight / 2.0);
    painter.setFont(pillFont);
    painter.setPen(selected_ ? color : t.textSecondary);
    painter.drawText(pill, Qt::AlignCenter, number);
    // The ring is drawn last, inside the outline, so that the fills cannot cover it.
    if (hasFocus()) {
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(t.primary, 1, Qt::DotLine));
        painter.drawRoundedRect(box.adjusted(2, 2, -2, -2), radius - 2, radius - 2);
    }
}

// The row is filled before it goes into the scroll area, which then owns it. The first setState
// comes last because it looks up every tab by key.
MyWorkMetricStrip::MyWorkMetricStrip(MyWorkTranslate translate, Callbacks callbacks, QWidget* parent)
    : QWidget(parent), translate_(std::move(translate)), callbacks_(std::move(callbacks)), row_(new QWidget) {
    setObjectName(QStringLiteral("my_work_metric_strip"));
    const ControlTheme t = design::controlThemeFor(this);
    auto* row = design::paddedRow(row_, QMargins(0, 2, 0, 2), int(t.spacing.xs) + 2);
    const auto addTabs = [&](const auto& scopes) {
        for (const Scope& s : scopes) {
            auto* tab = new MyWorkMetricTab(QLatin1String(s.key), QLatin1String(s.icon), row_);
            const QString scope = QLatin1String(s.scope);
            // Captures the scope text by value, as the handler outlives the loop that made it.
            connect(tab, &QAbstractButton::clicked, this, [this, scope] {
                if (callbacks_.onScopeChanged) callbacks_.onScopeChanged(scope);
            });
            row->addWidget(tab);
        }
    };
    row->addWidget(groupLabel(QStringLiteral("myWorkGroupWork")));
    addTabs(kWork);
    row->addWidget(divider());
    row->addWidget(groupLabel(QStringLiteral("myWorkGroupOversight")));
    addTabs(kOversight);
    row->addWidget(divider());
    auto* overdue = new MyWorkMetricTab(QStringLiteral("chip_filter_overdue"), QStringLiteral("warning"), row_);
    connect(overdue, &QAbstractButton::clicked, this, [this] {
        // Reports the opposite of the stored flag without storing it. If the owner does not answer
        // with setState, the next press reports the same value again.
        if (callbacks_.onOverdueOnlyChanged) callbacks_.onOverdueOnlyChanged(!overdueOnly_);
    });
    row->addWidget(overdue);
    row->addStretch(1);

    auto* scroll = design::makeFlatScrollArea(this, QStringLiteral("my_work_metric_scroll"));
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll->setWidget(row_);
    scroll->viewport()->setAutoFillBackground(false);
    // Must follow setWidget, which turns the widget's background fill on; set earlier, it would be
    // undone.
    row_->setAutoFillBackground(false);
    scroll->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    auto* layout = design::flushRow(this);
    layout->addWidget(scroll);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Fills in the translated texts and marks ALL as selected, so the strip is complete before the
    // owner sends real counts.
    setState(QStringLiteral("ALL"), false, {});
}

QSize MyWorkMetricStrip::sizeHint() const {
    const QScrollArea* scroll = findChild<QScrollArea*>();
    int height = row_->sizeHint().height();
    // The horizontal bar takes its height from the row. The strip's height is fixed to this hint,
    // so without the addition a visible bar would cover part of the tabs.
    if (scroll && scroll->horizontalScrollBar()->isVisible()) height += scroll->horizontalScrollBar()->sizeHint().height();
    return {row_->sizeHint().width(), height};
}

QWidget* MyWorkMetricStrip::groupLabel(const QString& key) {
    const ControlTheme t = design::controlThemeFor(this);
    auto* label = new QLabel(row_);
    label->setObjectName(QStringLiteral("group_") + key);
    // The label keeps its translation key and stays empty here; setState turns the key into text
    // each time, which also brings in a new language.
    label->setProperty("translationKey", key);
    label->setTextFormat(Qt::PlainText);
    QFont font = design::themeFont(t, t.type.labelSmall, 700);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 0.2);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, t.textSecondary);
    label->setPalette(palette);
    return label;
}

QWidget* MyWorkMetricStrip::divider() {
    const ControlTheme t = design::controlThemeFor(this);
    auto* line = new QWidget(row_);
    line->setFixedSize(1, int(t.density.controlHeight * 0.6));
    line->setAttribute(Qt::WA_StyledBackground);
    line->setStyleSheet(QStringLiteral("background: %1;").arg(t.border.name()));
    return line;
}

// Gives null for a key that no tab carries. setState uses the result unchecked, which holds as
// long as its keys are those the constructor used.
MyWorkMetricTab* MyWorkMetricStrip::tab(const QString& key) const { return row_->findChild<MyWorkMetricTab*>(key); }

void MyWorkMetricStrip::setState(const QString& scope, bool overdueOnly, const MyWorkFacetsModel& facets) {
    scope_ = scope;
    overdueOnly_ = overdueOnly;
    for (QLabel* label : row_->findChildren<QLabel*>()) {
        const QString key = label->property("translationKey").toString();
        // Labels without a key keep their text.
        if (!key.isEmpty()) label->setText(translate_(key, {}));
    }
    // The scope is compared exactly, so a value outside both tables leaves every scope tab
    // unselected.
    const auto update = [&](const auto& scopes) {
        for (const Scope& s : scopes) {
            const QString code = QLatin1String(s.scope);
            tab(QLatin1String(s.key))
                ->setState(translate_(QLatin1String(s.label), {}), countOf(facets, code), scope == code, std::nullopt);
        }
    };
    update(kWork);
    update(kOversight);
    const ControlTheme t = design::controlThemeFor(this);
    // The overdue tab is selected by its own flag, independent of the scope, so it can be lit next
    // to a scope tab. From one overdue item on, its accent is the danger colour.
    tab(QStringLiteral("chip_filter_overdue"))
        ->setState(translate_(QStringLiteral("myWorkFilterOverdue"), {}), facets.overdue, overdueOnly,
                   facets.overdue >= 1 ? t.danger : t.primary);
    updateGeometry();
}

}  // namespace nuvra
