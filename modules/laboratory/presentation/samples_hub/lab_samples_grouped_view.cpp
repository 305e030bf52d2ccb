#include "modules/laboratory/presentation/samples_hub/lab_samples_grouped_view.h"

#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_labels.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/platform_localization_engine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

QColor tint(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

// Shows the group's selection; a click asks for the toggle and the next
// render shows the outcome.
class GroupCheckBox final : public QCheckBox {
public:
    GroupCheckBox(std::function<void()> toggle, QWidget* parent) : QCheckBox(parent), toggle_(std::move(toggle)) {
        setTristate(true);
    }

protected:
    void nextCheckState() override {
        if (toggle_) toggle_();
    }

private:
    std::function<void()> toggle_;
};

}  // namespace

LabSamplesGroupedByRequestView::LabSamplesGroupedByRequestView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.samples.grouped"));
    column_ = new QVBoxLayout(this);
    column_->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setWidgetResizable(true);
    scroll_->setFrameShape(QFrame::NoFrame);
    column_->addWidget(scroll_);
}

bool LabSamplesGroupedByRequestView::usesTable() const {
    return state_.viewMode != NuvraWorkbenchViewMode::cards && window()->width() >= kTableFrom;
}

void LabSamplesGroupedByRequestView::render(LabSamplesGroupedViewState state, LabSamplesViewActions actions) {
    state_ = std::move(state);
    actions_ = std::move(actions);
    selection_ = QSet<QString>(state_.selectedIds.begin(), state_.selectedIds.end());
    groups_ = labGroupSamplesByRequest(state_.samples);
    rebuild();
}

void LabSamplesGroupedByRequestView::toggleCollapsed(const QString& key) {
    if (!collapsed_.remove(key)) collapsed_.insert(key);
    rebuild();
}

void LabSamplesGroupedByRequestView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    if (content_ && usesTable() != builtForTable_) rebuild();
}

void LabSamplesGroupedByRequestView::rebuild() {
    // Called from the views' own handlers: the old content goes later.
    if (content_) {
        if (scroll_->widget() == content_) scroll_->takeWidget();
        content_->hide();
        content_->deleteLater();
    }
    builtForTable_ = usesTable();
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("lab.samples.grouped.content"));
    auto* list = new QVBoxLayout(content_);
    list->setContentsMargins(0, 0, 0, 0);
    list->setSpacing(12);
    const bool mayAccept = state_.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    if (mayAccept && !state_.selectedIds.isEmpty()) list->addWidget(bulkBar());
    for (const LabSampleRequestGroup& group : groups_) list->addWidget(groupFrame(group));
    list->addStretch();
    if (state_.bodyScrolls) {
        if (column_->indexOf(scroll_) < 0) column_->addWidget(scroll_);
        scroll_->show();
        scroll_->setWidget(content_);
    } else {
        scroll_->hide();
        column_->addWidget(content_);
    }
}

QWidget* LabSamplesGroupedByRequestView::bulkBar() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("samples_bulk_action_bar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    bar->setStyleSheet(QStringLiteral("#samples_bulk_action_bar{background:%1;border:1px solid %2;border-radius:10px;}")
                           .arg(rgba(tint(theme.primary, 0.08)), rgba(tint(theme.primary, 0.3))));
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(12, 8, 12, 8);
    auto* icon = new design::IconView(bar);
    icon->setIcon(QStringLiteral("checklist"), 18, theme.primary);
    row->addWidget(icon);
    const QString count = QString::number(state_.selectedIds.size());
    row->addWidget(
        textLabel(samplesHubText("lbl_samples_selected_count", QStringLiteral("count"), count), bar, theme.primary, 600));
    row->addStretch(1);
    const bool running = state_.actionRunning;
    const auto button = [&](const char* key, const QString& label, const char* icon, design::NuvraButtonVariant variant,
                            const std::function<void()>& callback, bool loading) {
        design::NuvraButtonParams params;
        params.label = label;
        params.icon = QString::fromLatin1(icon);
        params.variant = variant;
        params.isLoading = loading && running;
        params.isCompact = true;
        if (!running && callback) params.onPressed = callback;
        auto* b = new design::NuvraButton(std::move(params), bar);
        b->setObjectName(QString::fromLatin1(key));
        row->addWidget(b);
    };
    button("btn_bulk_accept_selected", samplesHubText("btn_bulk_accept_selected", QStringLiteral("count"), count), "check_circle",
           design::NuvraButtonVariant::primary, actions_.acceptSelected, true);
    button("btn_print_selected_labels", samplesHubText("btn_print_selected_labels"), "qr_code_2",
           design::NuvraButtonVariant::outlined, actions_.printSelected, false);
    button("btn_clear_sample_selection", samplesHubText("btn_clear_selection"), "close", design::NuvraButtonVariant::outlined,
           actions_.clearSelection, false);
    return bar;
}

QWidget* LabSamplesGroupedByRequestView::countChip(const QString& text, const QColor& color, QWidget* parent) {
    auto* chip = textLabel(text, parent, color, 600, 0.9);
    chip->setStyleSheet(
        QStringLiteral("color:%1;background:%2;border-radius:9px;padding:2px 8px;").arg(rgba(color), rgba(tint(color, 0.12))));
    return chip;
}

QWidget* LabSamplesGroupedByRequestView::groupFrame(const LabSampleRequestGroup& group) {
    const QList<LabSampleDTO> acceptable = labAcceptableSamples(group.samples, state_.capabilities);
    auto* inner = new QWidget;
    auto* column = new QVBoxLayout(inner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    column->addWidget(groupHeader(group, acceptable));
    if (!collapsed_.contains(group.key)) column->addWidget(builtForTable_ ? groupTable(group) : groupCards(group));
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    params.padding = QMargins(0, 0, 0, 0);
    auto* frame = new design::NuvraCard(inner, std::move(params));
    frame->setObjectName(QStringLiteral("sample_request_group_") + group.key);
    return frame;
}

QWidget* LabSamplesGroupedByRequestView::groupHeader(const LabSampleRequestGroup& group, const QList<LabSampleDTO>& acceptable) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool mayAccept = state_.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    const bool running = state_.actionRunning;
    const bool expanded = !collapsed_.contains(group.key);
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("sample_request_group_header"));
    header->setAttribute(Qt::WA_StyledBackground);
    header->setStyleSheet(QStringLiteral("#sample_request_group_header{background:%1;%2border-top-left-radius:10px;"
                                         "border-top-right-radius:10px;}")
                              .arg(rgba(tint(theme.primary, 0.04)),
                                   expanded ? QStringLiteral("border-bottom:1px solid %1;").arg(rgba(theme.border)) : QString()));
    auto* flow = new QHBoxLayout(header);
    flow->setContentsMargins(12, 8, 12, 8);
    flow->setSpacing(8);

    auto* start = new QWidget(header);
    auto* startRow = new QHBoxLayout(start);
    startRow->setContentsMargins(0, 0, 0, 0);
    startRow->setSpacing(8);
    if (mayAccept && !acceptable.isEmpty()) {
        auto* box = new GroupCheckBox(
            [toggle = actions_.toggleGroup, acceptable] {
                if (toggle) toggle(acceptable);
            },
            start);
        box->setObjectName(QStringLiteral("chk_group_") + group.key);
        box->setToolTip(samplesHubText("tooltip_select_all_in_request"));
        box->setCheckState(labGroupCheckState(acceptable, selection_));
        box->setEnabled(!running);
        startRow->addWidget(box);
    }
    auto* icon = new design::IconView(start);
    icon->setIcon(group.isStandalone() ? QStringLiteral("biotech") : QStringLiteral("assignment"), 18, theme.primary);
    startRow->addWidget(icon);
    auto* titles = new QVBoxLayout;
    titles->setSpacing(2);
    QLabel* title = nullptr;
    if (group.isStandalone()) {
        title = textLabel(samplesHubText("lbl_standalone_samples_group"), start, theme.textPrimary, 700);
    } else {
        const QString text = labRequestGroupTitle(group);
        title = new QLabel(
            QStringLiteral("<a href=\"#\" style=\"color:%1;\">%2</a>").arg(theme.primary.name(), text.toHtmlEscaped()), start);
        QFont font = title->font();
        font.setWeight(QFont::Bold);
        title->setFont(font);
        title->setCursor(Qt::PointingHandCursor);
        connect(title, &QLabel::linkActivated, this, [open = actions_.openRequest, uuid = group.requestUuid] {
            if (open) open(uuid);
        });
    }
    title->setObjectName(QStringLiteral("sample_request_group_title"));
    titles->addWidget(title);
    QStringList details;
    for (const std::optional<QString>& part : {group.requester, group.project}) {
        if (part && !part->trimmed().isEmpty()) details.push_back(part->trimmed());
    }
    if (!details.isEmpty())
        titles->addWidget(textLabel(details.join(QStringLiteral(" \u2022 ")), start, theme.textSecondary, 400, 0.9));
    startRow->addLayout(titles);
    flow->addWidget(start);
    flow->addStretch(1);

    auto* end = new QWidget(header);
    auto* endRow = new QHBoxLayout(end);
    endRow->setContentsMargins(0, 0, 0, 0);
    endRow->setSpacing(6);
    endRow->addWidget(
        countChip(samplesHubText("lbl_group_samples_count", QStringLiteral("count"), QString::number(group.samples.size())),
                  theme.secondary, end));
    if (!acceptable.isEmpty()) {
        endRow->addWidget(
            countChip(samplesHubText("lbl_group_received_count", QStringLiteral("count"), QString::number(acceptable.size())),
                      theme.primary, end));
    }
    if (!group.samples.isEmpty()) {
        design::NuvraIconButtonParams print;
        print.icon = QStringLiteral("qr_code_2");
        print.tooltip = samplesHubText("btn_print_request_labels");
        print.color = theme.primary;
        if (!running && actions_.printRequest) {
            print.onPressed = [p = actions_.printRequest, uuid = group.requestUuid, samples = group.samples] {
                p(uuid, samples);
            };
        }
        auto* printButton = new design::NuvraIconButton(std::move(print), end);
        printButton->setObjectName(QStringLiteral("btn_print_request_labels_") + group.key);
        endRow->addWidget(printButton);
    }
    if (mayAccept && !acceptable.isEmpty() && !group.isStandalone()) {
        design::NuvraButtonParams accept;
        accept.label = samplesHubText("btn_accept_all_request_samples");
        accept.icon = QStringLiteral("done_all");
        accept.isCompact = true;
        accept.isLoading = running;
        if (!running && actions_.acceptRequest) {
            accept.onPressed = [a = actions_.acceptRequest, uuid = group.requestUuid, t = labRequestGroupTitle(group),
                                n = int(acceptable.size())] { a(uuid, t, n); };
        }
        auto* acceptButton = new design::NuvraButton(std::move(accept), end);
        acceptButton->setObjectName(QStringLiteral("btn_accept_all_request_") + group.key);
        endRow->addWidget(acceptButton);
    }
    design::NuvraIconButtonParams toggle;
    toggle.icon = expanded ? QStringLiteral("expand_less") : QStringLiteral("expand_more");
    toggle.tooltip = samplesHubText(expanded ? "btn_collapse_group" : "btn_expand_group");
    toggle.onPressed = [this, key = group.key] { toggleCollapsed(key); };
    auto* toggleButton = new design::NuvraIconButton(std::move(toggle), end);
    toggleButton->setObjectName(QStringLiteral("btn_toggle_group_") + group.key);
    endRow->addWidget(toggleButton);
    flow->addWidget(end);
    return header;
}

QCheckBox* LabSamplesGroupedByRequestView::sampleCheckBox(const LabSampleDTO& sample, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QStringLiteral("chk_sample_") + sample.uuid);
    box->setChecked(selection_.contains(sample.uuid));
    box->setEnabled(!state_.actionRunning);
    connect(box, &QCheckBox::clicked, this, [toggle = actions_.toggleSample, uuid = sample.uuid] {
        if (toggle) toggle(uuid);
    });
    return box;
}

QWidget* LabSamplesGroupedByRequestView::sampleActionButton(const LabSampleDTO& sample, QWidget* parent) {
    const LabSampleActionEligibility can = LabSampleActionEligibility::evaluate(sample, state_.capabilities);
    const bool running = state_.actionRunning;
    design::NuvraButtonParams params;
    params.isCompact = true;
    LabSampleCallback callback;
    const char* key = nullptr;
    bool enabled = !running;
    if (can.canAccept) {
        params.label = samplesHubText("btn_accept_sample");
        callback = actions_.accept;
        key = "btn_accept_sample";
    } else if (can.canReceive) {
        params.label = samplesHubText("btn_receive_sample");
        params.variant = design::NuvraButtonVariant::outlined;
        callback = actions_.receive;
        key = "btn_receive_sample";
    } else if (can.canGoToExecution) {
        params.label = samplesHubText("btn_go_to_execution");
        params.variant = design::NuvraButtonVariant::outlined;
        callback = actions_.goToExecution;
        key = "btn_go_to_execution";
        enabled = true;
    } else {
        return nullptr;
    }
    if (enabled && callback) params.onPressed = [callback, sample] { callback(sample); };
    auto* button = new design::NuvraButton(std::move(params), parent);
    button->setObjectName(QString::fromLatin1(key));
    return button;
}

QWidget* LabSamplesGroupedByRequestView::groupTable(const LabSampleRequestGroup& group) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool mayAccept = state_.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    const QString language = PlatformLocalizationEngine::currentLanguage();
    auto* table = new QWidget;
    table->setObjectName(QStringLiteral("grouped_table_") + group.key);
    auto* rows = new QVBoxLayout(table);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    const auto rowLayout = [&](QWidget* row) {
        auto* grid = new QHBoxLayout(row);
        grid->setContentsMargins(12, 6, 12, 6);
        grid->setSpacing(8);
        return grid;
    };
    const auto fixed = [](QWidget* w, int width) {
        w->setFixedWidth(width);
        return w;
    };
    auto* head = new QWidget(table);
    head->setObjectName(QStringLiteral("grouped_table_header_") + group.key);
    QHBoxLayout* headRow = rowLayout(head);
    if (mayAccept) headRow->addWidget(fixed(new QWidget(head), 40));
    for (const char* key : {"col_sample_barcode", "col_sample_type", "col_test", "col_received_date"}) {
        headRow->addWidget(textLabel(samplesHubText(key), head, theme.textSecondary, 700, 0.9), 1);
    }
    QLabel* statusHead = textLabel(samplesHubText("col_sample_status"), head, theme.textSecondary, 700, 0.9);
    statusHead->setAlignment(Qt::AlignCenter);
    headRow->addWidget(fixed(statusHead, 130));
    headRow->addWidget(fixed(new QWidget(head), 150));
    rows->addWidget(head);
    int index = 0;
    for (const LabSampleDTO& sample : group.samples) {
        auto* divider = new QFrame(table);
        divider->setFrameShape(QFrame::HLine);
        divider->setStyleSheet(QStringLiteral("color:%1;").arg(rgba(theme.border)));
        rows->addWidget(divider);
        auto* row = new QWidget(table);
        row->setObjectName(QStringLiteral("grouped_sample_row_") + sample.uuid);
        const bool selected = selection_.contains(sample.uuid);
        row->setAttribute(Qt::WA_StyledBackground);
        if (selected || index % 2 == 1) {
            row->setStyleSheet(QStringLiteral("#grouped_sample_row_%1{background:%2;}")
                                   .arg(sample.uuid, rgba(selected ? tint(theme.primary, 0.08) : tint(theme.textPrimary, 0.03))));
        }
        QHBoxLayout* cells = rowLayout(row);
        if (mayAccept) {
            auto* cell = fixed(new QWidget(row), 40);
            auto* cellRow = new QHBoxLayout(cell);
            cellRow->setContentsMargins(0, 0, 0, 0);
            if (LabSampleActionEligibility::evaluate(sample, state_.capabilities).canAccept)
                cellRow->addWidget(sampleCheckBox(sample, cell));
            cells->addWidget(cell);
        }
        cells->addWidget(textLabel(sample.barcode, row, theme.primary, 600), 1);
        cells->addWidget(textLabel(labGroupedSampleType(sample), row, theme.textPrimary), 1);
        cells->addWidget(textLabel(labGroupedAllocatedTest(sample, language), row, theme.textSecondary), 1);
        auto* dates = new QVBoxLayout;
        dates->setSpacing(0);
        dates->addWidget(textLabel(labGroupedReceivedDate(sample), row, theme.textPrimary));
        const QString by = sample.receivedByDisplayName.value_or(QString()).trimmed();
        if (!by.isEmpty()) dates->addWidget(textLabel(by, row, theme.textSecondary, 400, 0.85));
        cells->addLayout(dates, 1);
        auto* badgeCell = fixed(new QWidget(row), 130);
        auto* badgeRow = new QHBoxLayout(badgeCell);
        badgeRow->setContentsMargins(0, 0, 0, 0);
        badgeRow->addWidget(new SampleStatusBadge(LabSampleStatus::toWireString(sample.status), badgeCell), 0, Qt::AlignCenter);
        cells->addWidget(badgeCell);
        auto* actionCell = fixed(new QWidget(row), 150);
        auto* actionRow = new QHBoxLayout(actionCell);
        actionRow->setContentsMargins(0, 0, 0, 0);
        actionRow->addStretch();
        if (QWidget* button = sampleActionButton(sample, actionCell)) actionRow->addWidget(button);
        cells->addWidget(actionCell);
        design::NuvraCardParams tap;
        tap.padding = QMargins(0, 0, 0, 0);
        tap.style.variant = design::NuvraCardVariant::flat;
        tap.onTap = [open = actions_.openSample, sample] {
            if (open) open(sample);
        };
        auto* tappable = new design::NuvraCard(row, std::move(tap), table);
        tappable->setObjectName(QStringLiteral("grouped_sample_tap_") + sample.uuid);
        rows->addWidget(tappable);
        ++index;
    }
    return table;
}

QWidget* LabSamplesGroupedByRequestView::groupCards(const LabSampleRequestGroup& group) {
    const bool mayAccept = state_.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    const QString language = PlatformLocalizationEngine::currentLanguage();
    design::NuvraResponsiveCardGridParams<LabSampleDTO> params;
    params.items.assign(group.samples.begin(), group.samples.end());
    params.scrollable = false;
    params.takesScrollGestures = false;
    params.itemBuilder = [this, mayAccept, language](QWidget* parent, const LabSampleDTO& sample) -> QWidget* {
        const design::ControlTheme theme = design::controlThemeFor(this);
        const bool selected = selection_.contains(sample.uuid);
        auto* body = new QWidget;
        auto* column = new QVBoxLayout(body);
        column->setContentsMargins(0, 0, 0, 0);
        column->setSpacing(6);
        auto* top = new QHBoxLayout;
        if (mayAccept && LabSampleActionEligibility::evaluate(sample, state_.capabilities).canAccept)
            top->addWidget(sampleCheckBox(sample, body));
        top->addWidget(textLabel(sample.barcode, body, theme.primary, 700), 1);
        top->addWidget(new SampleStatusBadge(LabSampleStatus::toWireString(sample.status), body));
        column->addLayout(top);
        column->addWidget(textLabel(labGroupedSampleType(sample), body, theme.textPrimary));
        column->addWidget(textLabel(labGroupedAllocatedTest(sample, language), body, theme.textSecondary));
        auto* bottom = new QHBoxLayout;
        bottom->addWidget(textLabel(labGroupedReceivedDate(sample), body, theme.textSecondary), 1);
        if (QWidget* button = sampleActionButton(sample, body)) bottom->addWidget(button);
        column->addLayout(bottom);
        design::NuvraCardParams card;
        card.style.variant = design::NuvraCardVariant::outlined;
        if (selected) {
            card.style.backgroundColor = tint(theme.primary, 0.06);
            card.style.borderColor = theme.primary;
        }
        card.onTap = [open = actions_.openSample, sample] {
            if (open) open(sample);
        };
        auto* frame = new design::NuvraCard(body, std::move(card), parent);
        frame->setObjectName(QStringLiteral("grouped_sample_card_") + sample.uuid);
        return frame;
    };
    auto* grid = new design::NuvraResponsiveCardGrid(std::move(params));
    grid->setObjectName(QStringLiteral("grouped_cards_") + group.key);
    return grid;
}

}  // namespace nuvra::lab
