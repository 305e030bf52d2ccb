/*
 * Shows the security audit log as a table, with a spinner while it is read and a retry view when
 * that fails. Opening the page, the refresh button and the retry button lead to fetchLogs(), which
 * fills logs_ and calls render(). render() swaps the widget in shown_ for one that fits the slot's
 * phase. A language change calls render() alone, so the entries already read are drawn again
 * without a request.
 */
#include "modules/enterprise_admin/security/presentation/security_audit_logs_page.h"

#include "modules/enterprise_admin/integration/enterprise_admin_facade.h"
#include "modules/enterprise_admin/integration/localization_adapter.h"
#include "modules/enterprise_admin/management/presentation/page_parts.h"
#include "modules/enterprise_admin/management/presentation/security_event_texts.h"
#include "modules/enterprise_admin/management/presentation/slot_load.h"
#include "modules/enterprise_admin/security/presentation/invitation_texts.h"
#include "modules/enterprise_admin/security/services/security_service.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/tables/nuvra_material_data_table.h"
#include "platform/design_system/components/tables/table_cell.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/retranslate_hook.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

namespace {

using TypeScale = design::ControlTheme::TypeScale;
namespace parts = page_parts;

using invitation_texts::text;

QColor atAlpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// Makes a table cell that draws the decision as a rounded badge. The painting function runs later,
// whenever the table paints, so it holds its own copy of the text. It takes its colours and font
// from the theme it is handed then, not from the one in force when the row was built.
design::NuvraTableCell decisionBadge(const QString& decision) {
    const auto paint = [decision](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
        const AuditBadgeColours colours = auditBadgeColours(decision, theme);
        QFont font = design::themeFont(theme, theme.type.labelSmall);
        const QFontMetricsF metrics(font);
        // The badge follows its text: 16 more in width and 6 more in height leave 8 at each side
        // and 3 above and below once the text is centred.
        const QSizeF size(metrics.horizontalAdvance(decision) + 16, metrics.height() + 6);
        const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
        // The badge sits at the reading start of the cell. In a cell from 100 to 200 a badge 60
        // wide starts at 100 left to right, and at 200 - 60 = 140 right to left.
        QRectF badge(QPointF(rtl ? rect.right() - size.width() : rect.left(), rect.center().y() - size.height() / 2), size);
        // The painter belongs to the caller, so pen, brush, font and render hint are put back by
        // restore() for whatever it draws next.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colours.fill);
        painter.drawRoundedRect(badge, theme.radius.sm, theme.radius.sm);
        painter.setPen(colours.text);
        painter.setFont(font);
        painter.drawText(badge, Qt::AlignCenter, decision);
        painter.restore();
    };
    return design::NuvraTableCell::painted(paint, QSizeF(96, 24));
}

}  // namespace

const QString SecurityAuditLogsPage::kTableId = QStringLiteral("admin.audit_logs");

// The match is exact and case-sensitive, so "success" or an empty decision gets the error colour.
// Alpha 38 of 255 makes the fill about 15 percent opaque.
AuditBadgeColours auditBadgeColours(const QString& decision, const design::ControlTheme& theme) {
    const QColor base = decision == QLatin1String("SUCCESS") ? theme.primary : theme.error;
    return {base, atAlpha(base, 38)};
}

bool auditPageIsCompact(int width) { return width < 768; }

// layout_ exists before the body runs, as applyMargin() and render() both use it. The read is
// started last, once the margin and the language hook are in place.
SecurityAuditLogsPage::SecurityAuditLogsPage(QWidget* parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("securityAuditLogsPage"));
    applyMargin();
    // The list is drawn again in the new language; the entries stay as read.
    design::watchRetranslate(this, [this] { render(); });
    fetchLogs();
}

// The read's outcome lands in logs_, and the show callback only tells render() to draw from there.
// Calling this again during a read is allowed: the newer read takes the slot over.
void SecurityAuditLogsPage::fetchLogs() {
    loadIntoSlot<std::vector<SecurityAuditLogDTO>>(
        this, logs_,
        {.read = [] { return EnterpriseAdminFacade::instance().security().getAuditLogs(); }, .show = [this] { render(); }},
        QStringLiteral("security audit log load"));
}

void SecurityAuditLogsPage::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // The width may have crossed 768, so the margin is chosen again on each resize.
    applyMargin();
}

void SecurityAuditLogsPage::applyMargin() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const int margin = int(auditPageIsCompact(width()) ? theme.spacing.sm : theme.spacing.lg);
    layout_->setContentsMargins(margin, margin, margin, margin);
    // Exposes the chosen margin as a dynamic property, so it can be read from outside without
    // access to the layout.
    setProperty("outerMargin", margin);
}

// Builds the whole view anew on each call; nothing in the old one is updated in place.
void SecurityAuditLogsPage::render() {
    if (shown_) {
        // The old view is hidden at once but deleted later, because the call may come from a click
        // on a refresh or retry button inside it, which must outlive its own signal.
        shown_->hide();
        shown_->deleteLater();
    }
    using Phase = LoadSlot<std::vector<SecurityAuditLogDTO>>::Phase;
    switch (logs_.phase()) {
    // value() is dereferenced in this phase alone, where the slot holds a result.
    case Phase::done: shown_ = buildList(*logs_.value()); break;
    case Phase::failed: {
        shown_ = parts::failureView(
            QStringLiteral("auditLogs"), logs_.error(), text("btnRetry", "إعادة المحاولة"), [this] { fetchLogs(); }, true);
        // The title of the failure sits over its text.
        if (auto* message = shown_->findChild<QLabel*>(QStringLiteral("auditLogsFailureText"))) {
            // Relies on the failure text standing in a QVBoxLayout of its parent widget. The text
            // is found by object name; were it not found, the failure view would stay without a
            // title.
            auto* column = qobject_cast<QVBoxLayout*>(message->parentWidget()->layout());
            QLabel* title = parts::label(text("errLoadingAuditLogs", "خطأ في تحميل سجلات التدقيق"), &TypeScale::titleMedium, 600,
                                         parts::error());
            title->setObjectName(QStringLiteral("auditLogsFailureTitle"));
            title->setAlignment(Qt::AlignCenter);
            // Inserting at the text's own index pushes it down by one: with the text at 1, the
            // title takes 1 and the text moves to 2.
            column->insertWidget(column->indexOf(message), title);
        }
        break;
    }
    // Each phase other than done and failed shows the spinner.
    default: shown_ = parts::spinnerView(); break;
    }
    layout_->addWidget(shown_);
}

// Returns a widget without a parent; render() gives it one by adding it to layout_. The header
// with its refresh button is built before the entries are looked at, so an empty log can be read
// again too.
QWidget* SecurityAuditLogsPage::buildList(const std::vector<SecurityAuditLogDTO>& entries) {
    auto* body = new QWidget;
    auto* column = new QVBoxLayout(body);
    column->setSpacing(16);
    auto* header = new QHBoxLayout;
    auto* titles = new QVBoxLayout;
    titles->setSpacing(4);
    titles->addWidget(parts::label(text("secAuditLogs"), &TypeScale::titleMedium, 700, {}, body));
    QLabel* subtitle = parts::label(text("secAuditLogsSubtitle"), &TypeScale::bodySmall, {}, parts::muted(), body);
    subtitle->setWordWrap(true);
    titles->addWidget(subtitle);
    header->addLayout(titles, 1);
    design::NuvraIconButtonParams refresh;
    refresh.icon = QStringLiteral("refresh");
    refresh.tooltip = text("btnRefresh", "تحديث");
    refresh.onPressed = [this] { fetchLogs(); };
    auto* refreshButton = new design::NuvraIconButton(refresh, body);
    refreshButton->setObjectName(QStringLiteral("auditLogsRefresh"));
    header->addWidget(refreshButton, 0, Qt::AlignTop);
    column->addLayout(header);
    if (entries.empty()) {
        QLabel* empty =
            parts::label(text("eaNoDataFound", "لا توجد سجلات تدقيق حالياً."), &TypeScale::bodyMedium, {}, parts::muted(), body);
        empty->setObjectName(QStringLiteral("auditLogsEmpty"));
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
    } else {
        design::NuvraMaterialDataTableParams params;
        params.tableId = kTableId;
        params.showCheckboxColumn = false;
        // These ids, the label keys below and the cells of each row are matched by position, so a
        // column must be added, moved or removed in all three. The ids stay the same in every
        // language while the labels are translated.
        params.columnIds = QStringList{QStringLiteral("timestamp"), QStringLiteral("actor"),      QStringLiteral("action"),
                                       QStringLiteral("target"),    QStringLiteral("ip_address"), QStringLiteral("result")};
        for (const char* key : {"lblTimestamp", "lblActor", "lblAction", "lblTargetResource", "lblIpAddress", "lblResult"}) {
            params.columns.append(design::NuvraMaterialColumn{text(key), {}});
        }
        for (const SecurityAuditLogDTO& entry : entries) {
            // One entry becomes one row, in the order received; the time and the action are turned
            // into display texts, and the decision is drawn as a badge.
            design::NuvraMaterialRow row;
            row.cells = {{design::NuvraTableCell::plain(securityEventTime(entry.timestamp)), {}},
                         {design::NuvraTableCell::plain(entry.actor), {}},
                         {design::NuvraTableCell::plain(securityEventName(entry.actionType)), {}},
                         {design::NuvraTableCell::plain(entry.targetResource), {}},
                         {design::NuvraTableCell::plain(entry.ipAddress), {}},
                         {decisionBadge(entry.decision), {}}};
            params.rows.append(row);
        }
        auto* table = new design::NuvraMaterialDataTable(params, body);
        table->setObjectName(QStringLiteral("auditLogsTable"));
        column->addWidget(table, 1);
    }
    // Nests the parts from the inside out: body in the card, card in content, content in the
    // scroll area that is returned.
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::raised;
    auto* framed = new design::NuvraCard(body, card);
    auto* content = new QWidget;
    auto* outer = design::flushColumn(content);
    outer->addWidget(framed);
    auto* scroll = parts::scrollingColumn(content);
    scroll->setObjectName(QStringLiteral("auditLogsContent"));
    return scroll;
}

}  // namespace nuvra
