/*
 * Shows one sample as a raised card, built once in the constructor from the card's own copies of
 * the sample, the capabilities and the callbacks. LabSampleActionEligibility decides what is
 * offered, for the footer button directly and for the menu through labSampleCardMenuEntries. A
 * menu pick goes through choose to the matching callback, while the button, the request link and
 * the card itself call theirs directly. A callback may be empty; each is tested before it is
 * called, and the click then does nothing.
 */
#include "modules/laboratory/presentation/samples_hub/lab_sample_card.h"

#include "modules/laboratory/presentation/hubs/lab_card_parts.h"
#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "modules/laboratory/presentation/samples/lab_sample_type_resolver.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_labels.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"
#include "platform/localization/platform_localization_engine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

QLabel* cardLabel(const QString& text, QWidget* parent, int weight, const QColor& color, int lines = 1) {
    QLabel* label = labCardText(text, parent, weight, lines);
    label->setStyleSheet(QStringLiteral("color:%1;").arg(rgba(color)));
    // Lets a single-line label shrink below its text width, so a long barcode does not force the
    // card wider.
    if (lines == 1) label->setMinimumWidth(0);
    return label;
}

// Takes over the label: callers create it without a parent, and the new box becomes its parent
// here.
QWidget* iconLine(const QString& icon, QLabel* label, const QColor& color, QWidget* parent) {
    auto* box = new QWidget(parent);
    QHBoxLayout* row = labIconRow(box, icon, 16, color, 6);
    label->setParent(box);
    row->addWidget(label, 1);
    return box;
}

struct MenuEntry {
    const char* value;
    const char* labelKey;
    const char* icon;
};

// The order here is the order of the menu. It is also the index into the offered array in
// labSampleCardMenuEntries, and the values are matched by choose, so a new entry needs a change in
// all three places.
constexpr MenuEntry kEntries[] = {
    {"detail", "btn_view_details", "visibility"},
    {"retain", "btn_retain_sample", "inventory_2"},
    {"consume", "btn_consume_sample", "local_fire_department"},
    {"dispose", "btn_dispose_sample", "delete_forever"},
    {"assign_task", "btn_assign_task", "assignment_ind"},
    {"reject", "btn_reject_sample", "cancel"},
    {"execution", "btn_go_to_execution", "play_circle"},
};

}  // namespace

QStringList labSampleCardMenuEntries(const LabSampleDTO& sample, const QSet<QString>& capabilities, bool canAssign) {
    const LabSampleActionEligibility can = LabSampleActionEligibility::evaluate(sample, capabilities);
    // Assigning needs a handler, both task capabilities and the right to view the sample. With
    // only the create capability the entry is left out.
    const bool assign = canAssign && capabilities.contains(QStringLiteral("assignments.task.create")) &&
                        capabilities.contains(QStringLiteral("assignments.task.assign")) && can.canViewDetails;
    // Runs parallel to kEntries, position by position; assign is the fifth in both. The loop below
    // takes its length from kEntries, so a shorter array here would be read past its end.
    const bool offered[] = {can.canViewDetails, can.canRetain,       can.canConsume, can.canDispose, assign,
                            can.canReject,      can.canGoToExecution};
    QStringList entries;
    for (size_t i = 0; i < std::size(kEntries); ++i) {
        if (offered[i]) entries.push_back(QString::fromLatin1(kEntries[i].value));
    }
    return entries;
}

// The parameters are moved into the members, so the body must read sample_, capabilities_ and
// actions_ and not the emptied parameters.
LabSampleCard::LabSampleCard(LabSampleDTO sample, QSet<QString> capabilities, LabSamplesViewActions actions, QWidget* parent)
    : QWidget(parent), sample_(std::move(sample)), capabilities_(std::move(capabilities)), actions_(std::move(actions)) {
    setObjectName(QStringLiteral("lab.sample_card.") + sample_.uuid);
    const design::ControlTheme theme = design::controlThemeFor(this);
    const LabSampleActionEligibility can = LabSampleActionEligibility::evaluate(sample_, capabilities_);
    // Only the assign entry depends on its callback being set; the others follow from eligibility
    // alone.
    entries_ = labSampleCardMenuEntries(sample_, capabilities_, bool(actions_.assignTask));

    auto* body = new QWidget;
    auto* column = design::flushColumn(body, int(theme.spacing.sm));

    auto* header = new QHBoxLayout;
    header->addWidget(iconLine(QStringLiteral("qr_code_2"), cardLabel(sample_.barcode, nullptr, 700, theme.textPrimary),
                               theme.textSecondary, body),
                      1);
    header->addWidget(new LabSampleStatusBadges(
        {LabSampleStatus::toWireString(sample_.status), sample_.testingState, sample_.dispositionType(), false, 4, 4}, body));
    column->addLayout(header);

    const QString requestText = sample_.displayRequestNumber();
    // A lone dash stands for no request number, and the whole line is then left out.
    if (requestText != QLatin1String("-")) {
        const QString reference = labSampleRequestReference(sample_);
        // The number becomes a link only if the user may open the request and there is a reference
        // to open; otherwise it stays plain, muted text.
        const bool link = can.canOpenRequest && !reference.isEmpty();
        QLabel* label = cardLabel(requestText, nullptr, 400, link ? theme.primary : theme.textSecondary);
        if (link) {
            QFont font = label->font();
            font.setUnderline(true);
            label->setFont(font);
            label->setCursor(Qt::PointingHandCursor);
            label->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
            // The number goes into rich text, so it is escaped first: "A<1" would otherwise be
            // parsed as markup. The "#" target carries no meaning; it only makes the label emit
            // linkActivated, and the handler uses the captured reference.
            label->setText(QStringLiteral("<a href=\"#\" style=\"color:%1;\">%2</a>")
                               .arg(theme.primary.name(), requestText.toHtmlEscaped()));
            label->setTextFormat(Qt::RichText);
            connect(label, &QLabel::linkActivated, this, [this, reference] {
                if (actions_.openRequest) actions_.openRequest(reference);
            });
        }
        request_ = iconLine(QStringLiteral("assignment"), label, theme.textSecondary, body);
        request_->setObjectName(QStringLiteral("lab.sample_card.request"));
        column->addWidget(request_);
    }
    const std::optional<QString>& project = sample_.projectName;
    // A blank name or a bare uuid tells the reader nothing, so neither gets a line.
    if (project && !project->trimmed().isEmpty() && !LabSampleDTO::isUuid(project)) {
        column->addWidget(cardLabel(*project, body, 700, theme.textPrimary, 2));
    }

    auto* chips = new QWidget(body);
    chips->setObjectName(QStringLiteral("lab.sample_card.chips"));
    auto* flow = new design::FlowLayout(chips, 4, 4);
    flow->setContentsMargins(0, 0, 0, 0);
    const QString language = PlatformLocalizationEngine::currentLanguage();
    // A sample without allocations gets one chip for all tests of the request instead of none.
    // With the type and container chips below, that makes three; a sample with two allocations has
    // four.
    if (sample_.allocations.empty()) {
        flow->addWidget(chip(QStringLiteral("science"), samplesHubText("lbl_all_request_tests"), true));
    }
    for (const LabSampleAllocationDTO& allocation : sample_.allocations) {
        flow->addWidget(chip(QStringLiteral("science"), allocation.resolveDisplayName(language), true));
    }
    flow->addWidget(chip(QStringLiteral("biotech"), LabSampleTypeResolver::resolve(sample_.sampleTypeCode), false));
    flow->addWidget(chip(QStringLiteral("inventory_2"), LabContainerTypeResolver::resolve(sample_.containerTypeCode), false));
    column->addWidget(chips);
    // Pushes the footer to the bottom when the card is taller than its content.
    column->addStretch();

    auto* footer = new QHBoxLayout;
    // The time of receipt wins over the time of collection, which serves only while the sample has
    // not been received. Both sides are members, so the reference binds to one of them without a
    // copy.
    const std::optional<QString>& when = sample_.receivedAt ? sample_.receivedAt : sample_.collectedAt;
    const QString date = when ? nuvra::formatDateTime(*when, QStringLiteral("-")) : QStringLiteral("-");
    if (!date.isEmpty() && date != QLatin1String("-")) {
        QWidget* dateLine =
            iconLine(QStringLiteral("schedule"), cardLabel(date, nullptr, 400, theme.textSecondary), theme.textSecondary, body);
        dateLine->setObjectName(QStringLiteral("lab.sample_card.date"));
        footer->addWidget(dateLine, 1);
    } else {
        // Stands in for the date line, so the button and the menu stay at the right end of the
        // row.
        footer->addStretch(1);
    }
    // At most one main action is shown. If a sample could be both accepted and received, accept
    // wins in the label, the style, the callback and the object name alike.
    if (can.canAccept || can.canReceive) {
        design::NuvraButtonParams params;
        params.label = samplesHubText(can.canAccept ? "action_accept" : "action_receive");
        params.variant = can.canAccept ? design::NuvraButtonVariant::primary : design::NuvraButtonVariant::secondary;
        params.isCompact = true;
        const LabSampleCallback callback = can.canAccept ? actions_.accept : actions_.receive;
        // The handler holds its own copies of the callback and the sample, so it does not reach
        // back into the card.
        params.onPressed = [callback, s = sample_] {
            if (callback) callback(s);
        };
        action_ = new design::NuvraButton(std::move(params), body);
        action_->setObjectName(can.canAccept ? QStringLiteral("lab.sample_card.accept")
                                             : QStringLiteral("lab.sample_card.receive"));
        footer->addWidget(action_);
    }
    if (!entries_.isEmpty()) {
        menu_ = labCardMenuButton(
            QStringLiteral("lab.sample_card.menu"), samplesHubText("btn_view_details"),
            [this](QMenu& popup) {
                // Walks kEntries rather than entries_, because the label keys are stored there;
                // entries_ only decides which ones appear.
                for (const MenuEntry& entry : kEntries) {
                    const QString value = QString::fromLatin1(entry.value);
                    if (!entries_.contains(value)) continue;
                    QAction* action = popup.addAction(samplesHubText(entry.labelKey));
                    action->setData(value);
                    // The value is captured by copy, since the loop variable is gone by the time
                    // the action is triggered. With the card as context, the connection ends when
                    // the card is destroyed.
                    connect(action, &QAction::triggered, this, [this, value] { choose(value); });
                }
            },
            body);
        footer->addWidget(menu_);
    }
    column->addLayout(footer);

    // Opens the sample through the same callback as the menu's detail entry.
    labRaisedCardAround(this, body, [this] {
        if (actions_.openSample) actions_.openSample(sample_);
    });
}

// Points at the chosen member instead of copying it. An unknown entry leaves the pointer null and
// nothing happens, so a menu value without a line here would be a dead item.
void LabSampleCard::choose(const QString& entry) {
    const LabSampleCallback* callback = nullptr;
    if (entry == QLatin1String("detail")) callback = &actions_.openSample;
    if (entry == QLatin1String("retain")) callback = &actions_.retain;
    if (entry == QLatin1String("consume")) callback = &actions_.consume;
    if (entry == QLatin1String("dispose")) callback = &actions_.dispose;
    if (entry == QLatin1String("assign_task")) callback = &actions_.assignTask;
    if (entry == QLatin1String("reject")) callback = &actions_.reject;
    if (entry == QLatin1String("execution")) callback = &actions_.goToExecution;
    if (callback && *callback) (*callback)(sample_);
}

// Tests are highlighted with the primary color and heavier text; sample type and container stay
// muted. Icon and text share one color.
QWidget* LabSampleCard::chip(const QString& icon, const QString& text, bool highlighted) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const QColor color = highlighted ? theme.primary : theme.textSecondary;
    return labCardChip(QStringLiteral("lab.sample_card.chip"), icon, cardLabel(text, nullptr, highlighted ? 600 : 500, color),
                       color, this);
}

}  // namespace nuvra::lab
