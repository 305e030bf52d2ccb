/*
 * Turns the actions an item allows into a flow of buttons. The table kActions drives it all:
 * shownActions and the constructor both walk it and ask the item's hasAction for each code, so the
 * codes reported and the buttons built agree in content and order. styleFor derives a button's
 * look from the row's emphasis, and a click runs the callback the row points at.
 */
#include "platform/tasks/my_work/ui/my_work_item_actions.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icons.h"

#include <QPushButton>

#include <array>

namespace nuvra {
namespace {

enum class Emphasis { tonal, filled, outlined, text };

// label is a translation key and key the prefix of the button's object name. callback points to a
// member of MyWorkItemCallbacks, so the table can stay constant and is joined to a real set of
// callbacks only in the constructor.
struct ActionRow {
    const char* code;
    const char* label;
    Emphasis emphasis;
    const char* icon;
    MyWorkItemCallbacks::Call MyWorkItemCallbacks::*callback;
    const char* key;
};

// Row order is button order. A code without a row gets no button, even when the item has it.
const std::array<ActionRow, 7> kActions = {{
    {"CLAIM", "taskHubClaim", Emphasis::tonal, "pan_tool_alt", &MyWorkItemCallbacks::onClaim, "btn_claim_"},
    {"COMPLETE", "taskHubComplete", Emphasis::filled, "check_circle_outline", &MyWorkItemCallbacks::onComplete, "btn_complete_"},
    {"RELEASE", "taskHubRelease", Emphasis::outlined, "undo", &MyWorkItemCallbacks::onRelease, "btn_release_"},
    {"OPEN_SOURCE", "myWorkOpenSource", Emphasis::outlined, "launch", &MyWorkItemCallbacks::onOpenSource, "btn_open_source_"},
    {"WATCH", "taskDetailWatch", Emphasis::text, "visibility", &MyWorkItemCallbacks::onWatch, "btn_watch_"},
    {"UNWATCH", "taskDetailUnwatch", Emphasis::text, "visibility_off", &MyWorkItemCallbacks::onUnwatch, "btn_unwatch_"},
    {"VIEW_DETAILS", "myWorkViewDetails", Emphasis::text, "open_in_new", &MyWorkItemCallbacks::onOpenDetails, "btn_details_"},
}};

// The emphasis part has its own colours filled in first and then replaces %1 of base; %2 takes the
// disabled text colour.
QString styleFor(Emphasis emphasis, const design::ControlTheme& t) {
    QColor tonal = t.primary;
    tonal.setAlphaF(0.14);
    const QString base = QStringLiteral(
        "QPushButton { border-radius: 16px; padding: 4px 12px; %1 }"
        "QPushButton:disabled { color: %2; }");
    const QString muted = t.textSecondary.name();
    switch (emphasis) {
    case Emphasis::filled:
        return base.arg(QStringLiteral("background: %1; color: %2; border: none;").arg(t.primary.name(), t.onPrimary.name()),
                        muted);
    case Emphasis::tonal:
        // HexArgb keeps the alpha of the tint. Plain name() would drop it and paint solid primary,
        // the same colour as the text.
        return base.arg(
            QStringLiteral("background: %1; color: %2; border: none;").arg(tonal.name(QColor::HexArgb), t.primary.name()), muted);
    case Emphasis::outlined:
        return base.arg(
            QStringLiteral("background: transparent; color: %1; border: 1px solid %2;").arg(t.primary.name(), t.outline.name()),
            muted);
    case Emphasis::text:
        return base.arg(QStringLiteral("background: transparent; color: %1; border: none;").arg(t.primary.name()), muted);
    }
    return {};
}

}  // namespace

QStringList MyWorkItemActions::shownActions(const WorkItemModel& item) {
    QStringList codes;
    for (const ActionRow& row : kActions) {
        if (item.hasAction(QLatin1String(row.code))) codes << QLatin1String(row.code);
    }
    return codes;
}

MyWorkItemActions::MyWorkItemActions(const WorkItemModel& item, bool busy, const MyWorkTranslate& translate,
                                     const MyWorkItemCallbacks& callbacks, QWidget* parent)
    : QWidget(parent) {
    const design::ControlTheme t = design::controlThemeFor(this);
    auto* flow = new design::FlowLayout(this, int(t.spacing.sm), int(t.spacing.xs));
    flow->setContentsMargins(0, 0, 0, 0);
    for (const ActionRow& row : kActions) {
        if (!item.hasAction(QLatin1String(row.code))) continue;
        auto* button = new QPushButton(translate(QLatin1String(row.label), {}), this);
        button->setObjectName(QLatin1String(row.key) + item.id);
        // Only the filled button has primary as its background, so its icon needs onPrimary to
        // stand out.
        const QColor iconColor = row.emphasis == Emphasis::filled ? t.onPrimary : t.primary;
        button->setIcon(design::themedIcon(QLatin1String(row.icon), 18, iconColor));
        button->setIconSize(QSize(18, 18));
        button->setStyleSheet(styleFor(row.emphasis, t));
        button->setCursor(Qt::PointingHandCursor);
        button->setEnabled(!busy);
        // The callback and the item are copied into the lambda, since the references passed in may
        // be gone by the time of a click. With an empty callback the button still appears, but a
        // click does nothing.
        const MyWorkItemCallbacks::Call call = callbacks.*row.callback;
        connect(button, &QPushButton::clicked, this, [call, item] {
            if (call) call(item);
        });
        flow->addWidget(button);
    }
}

}  // namespace nuvra
