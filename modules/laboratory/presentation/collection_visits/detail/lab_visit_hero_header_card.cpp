/*
 * Lays out the top card of a visit: number and status first, then the request link and project,
 * plus one button for booking or rebooking. The content is made anew from the stored visit
 * whenever the card's width crosses the compact limit, so build() runs once from the constructor
 * and again from resizeEvent. The button and link pointers belong to the latest content only, and
 * a copy kept by a caller goes stale at the next rebuild. The link copies the request number,
 * while the button forwards to the callback given at construction.
 */
#include "modules/laboratory/presentation/collection_visits/detail/lab_visit_hero_header_card.h"

#include "modules/laboratory/presentation/collection_visits/detail/lab_detail_blocks.h"
#include "modules/laboratory/presentation/hubs/lab_card_parts.h"
#include "modules/laboratory/presentation/request_status/request_status_badge.h"
#include "platform/common/ui/clipboard.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/feedback/nuvra_snack_bar.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/line_limited_label.h"

#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// A square tinted badge holding the visit icon.
class HeroBadge final : public QWidget {
public:
    // The size is tied to the icon rectangle in paintEvent: 12 + 28 + 12 = 52 keeps the icon
    // centred, so change the two together.
    explicit HeroBadge(QWidget* parent) : QWidget(parent) { setFixedSize(52, 52); }

protected:
    void paintEvent(QPaintEvent*) override {
        const design::ControlTheme theme = design::controlThemeFor(this);
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(detailColorAt(theme.primary, 0.2), 1));
        painter.setBrush(detailColorAt(theme.primary, 0.08));
        // A one-pixel pen is centred on its path, so the half-pixel inset keeps the whole outline
        // inside the widget and on whole pixels.
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), theme.radius.md, theme.radius.md);
        design::paintIcon(painter, QRectF(12, 12, 28, 28), QStringLiteral("commute"), theme.primary);
    }
};

// A row that reacts to a click.
class ClickableRow final : public QWidget {
public:
    ClickableRow(std::function<void()> onClick, QWidget* parent) : QWidget(parent), onClick_(std::move(onClick)) {
        setCursor(Qt::PointingHandCursor);
        // A plain widget takes no focus by default; without this the row could not be reached by
        // Tab and keyPressEvent would not run.
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Acting on a release inside the row lets the user cancel by dragging off it before
        // letting go.
        if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) onClick_();
    }
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter || event->key() == Qt::Key_Space) {
            onClick_();
            return;
        }
        QWidget::keyPressEvent(event);
    }

private:
    std::function<void()> onClick_;
};

QWidget* iconText(const QString& icon, const QString& text, const QColor& color, int weight, QWidget* parent) {
    auto* row = new QWidget(parent);
    QHBoxLayout* layout = labIconRow(row, icon, 14, color, 4);
    auto* label = detailLabel(text, 12, weight, color, row, 1);
    keepTextWidth(label, 320, true);
    layout->addWidget(label, 1);
    return row;
}

}  // namespace

// No layout has sized the card yet, so the parent's width picks the first form; without a parent,
// 1000 gives the wide one. With a parent of 660 and a card of 630 the guess is wide, and the first
// resizeEvent turns it compact.
LabVisitHeroHeaderCard::LabVisitHeroHeaderCard(CollectionVisitRequestDTO visit, std::function<void()> onSchedule, QWidget* parent)
    : LabDetailCard(parent), visit_(std::move(visit)), onSchedule_(std::move(onSchedule)) {
    setObjectName(QStringLiteral("lab_visit_hero_header_card"));
    build(labHeroIsCompact(parent ? parent->width() : 1000));
}

void LabVisitHeroHeaderCard::copyRequestNumber() {
    const QString text = detailText("lbl_request_number") + QStringLiteral(": ") + visit_.laboratoryRequestNumber;
    // Only the bare number goes to the clipboard; the label is just for the message.
    Clipboard::current().setText(visit_.laboratoryRequestNumber);
    design::NuvraSnackBar::show(this, design::NuvraSnackBarType::success, text);
}

void LabVisitHeroHeaderCard::build(bool compact) {
    compact_ = compact;
    built_ = true;
    if (content_) {
        // deleteLater waits for the event loop, so the old content is hidden and taken out of the
        // column at once; otherwise both versions could show together until then.
        content_->hide();
        column()->removeWidget(content_);
        content_->deleteLater();
    }
    const design::ControlTheme theme = design::controlThemeFor(this);
    content_ = new QWidget(body());
    column()->addWidget(content_);
    auto* outer = design::flushColumn(content_, int(theme.spacing.md));
    auto* row = new QHBoxLayout;
    row->setSpacing(int(theme.spacing.md));
    outer->addLayout(row);
    row->addWidget(new HeroBadge(content_), 0, Qt::AlignTop);

    auto* info = new QVBoxLayout;
    info->setSpacing(6);
    auto* first = new design::FlowLayout(nullptr, int(theme.spacing.sm), 4);
    auto* number = detailLabel(visit_.visitNumber, compact ? 18 : 22, 700, theme.textPrimary, content_);
    QFont numberFont = number->font();
    numberFont.setLetterSpacing(QFont::AbsoluteSpacing, -0.5);
    number->setFont(numberFont);
    keepTextWidth(number, 420, true);
    number->setObjectName(QStringLiteral("lab_visit_number"));
    first->addWidget(number);
    first->addWidget(new RequestStatusBadge(visit_.status, content_));
    info->addLayout(first);

    auto* second = new design::FlowLayout(nullptr, int(theme.spacing.md), 4);
    // The old link goes away with the old content, so the pointer is cleared first and stays null
    // when the visit has no request number.
    requestLink_ = nullptr;
    if (!visit_.laboratoryRequestNumber.isEmpty()) {
        auto* link = new ClickableRow([this] { copyRequestNumber(); }, content_);
        link->setObjectName(QStringLiteral("lab_visit_request_link"));
        auto* linkRow = design::flushRow(link);
        linkRow->addWidget(iconText(QStringLiteral("link"),
                                    detailText("lbl_request_number") + QStringLiteral(": ") + visit_.laboratoryRequestNumber,
                                    theme.primary, 600, link));
        // The row is a bare widget with no text of its own, so assistive tools need the name
        // spelled out.
        link->setAccessibleName(detailText("lbl_request_number") + QStringLiteral(": ") + visit_.laboratoryRequestNumber);
        second->addWidget(link);
        requestLink_ = link;
    }
    if (!visit_.projectName.isEmpty()) {
        second->addWidget(iconText(QStringLiteral("business"), visit_.projectName, theme.subtle, 400, content_));
    }
    info->addLayout(second);
    row->addLayout(info, 1);

    design::NuvraButtonParams params;
    // The callback is looked up at press time, and an empty one makes the press do nothing.
    params.onPressed = [this] {
        if (onSchedule_) onSchedule_();
    };
    // The status changes only the button's look and wording; both forms run the same callback.
    if (labVisitNeedsScheduling(visit_.status)) {
        params.label = detailText("btn_schedule_visit");
        params.icon = QStringLiteral("calendar_month");
        params.variant = design::NuvraButtonVariant::primary;
    } else {
        params.label = detailText("btn_reschedule");
        params.icon = QStringLiteral("edit_calendar");
        params.variant = design::NuvraButtonVariant::outlined;
    }
    params.isExpanded = compact;
    button_ = new design::NuvraButton(params, content_);
    button_->setObjectName(QStringLiteral("lab_visit_schedule_button"));
    // Compact puts the full-width button on its own line under the row; wide puts it at the end of
    // the row, level with the badge.
    if (compact) {
        outer->addWidget(button_);
    } else {
        row->addWidget(button_, 0, Qt::AlignTop);
    }
}

void LabVisitHeroHeaderCard::resizeEvent(QResizeEvent* event) {
    LabDetailCard::resizeEvent(event);
    const bool compact = labHeroIsCompact(event->size().width());
    // Rebuilds only when the limit of 650 is crossed: going from 700 to 660 keeps the content, and
    // going on to 640 rebuilds it once. build() stores the new form before adding widgets, so a
    // later resize at the same width does not build again.
    if (compact != compact_) build(compact);
}

}  // namespace nuvra::lab
