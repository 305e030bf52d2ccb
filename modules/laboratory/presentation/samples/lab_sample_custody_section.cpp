/*
 * Shows a sample's custody log as a heading with a count above a card of numbered events.
 * LabSampleCustodySection makes the heading and hands the same log to LabCustodyChainWidget, so
 * the count and the rows agree. The chain turns each entry into a row through eventRow, which
 * takes its title from labCustodyEventTitleKey. The widgets are filled at construction and do not
 * follow later changes to the log.
 */
#include "modules/laboratory/presentation/samples/lab_sample_custody_section.h"

#include "modules/laboratory/presentation/samples/lab_sample_detail_parts.h"
#include "modules/laboratory/presentation/samples/lab_sample_detail_text.h"
#include "modules/laboratory/presentation/samples/lab_sample_reception_presentation.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/localization/localization_extension.h"
#include "platform/theme/applier/visual_theme_applier.h"

#include <QBoxLayout>

namespace nuvra::lab {

namespace {

// The radius of 14 is half the fixed size of 28, which makes the label round; change both
// together.
QLabel* positionCircle(int position, QWidget* parent) {
    QLabel* circle = labAccentLabel(QString::number(position), 0.15f, QStringLiteral("border-radius: 14px;"), parent);
    circle->setObjectName(QStringLiteral("lab.custody.position"));
    circle->setAlignment(Qt::AlignCenter);
    circle->setFixedSize(28, 28);
    return circle;
}

// Puts the number at the left and a column beside it: title and time, then the facts, then the
// notes. The title and the actor are present in each row, the other parts only when the entry has
// them.
QWidget* eventRow(const LabCustodyLogDTO& entry, int position, QWidget* parent) {
    auto* row = new QWidget(parent);
    row->setObjectName(QStringLiteral("lab.custody.event"));
    QHBoxLayout* line = labDetailEntryLine(row);
    line->addWidget(positionCircle(position, row), 0, Qt::AlignTop);
    auto* column = new QVBoxLayout;
    column->setSpacing(4);
    auto* title = new QHBoxLayout;
    title->addWidget(labDetailLabel(nuvra::tr(labCustodyEventTitleKey(entry), {}, u"laboratory"), LabTextRole::bold, row), 1);
    const QString when = nuvra::formatDateTime(entry.timestamp, QString());
    // With no time label the title has the whole line to itself.
    if (!when.isEmpty()) title->addWidget(labDetailLabel(when, LabTextRole::muted, row));
    column->addLayout(title);
    auto* facts = new QWidget(row);
    auto* wrap = new design::FlowLayout(facts, 16, 2);
    wrap->setContentsMargins(0, 0, 0, 0);
    wrap->addWidget(labDetailLabel(text("lbl_actor") + QStringLiteral(": ") + labCustodyActor(entry), LabTextRole::muted, facts));
    // An absent code and an empty one are treated alike, so no bare caption is left standing.
    if (entry.locationCode && !entry.locationCode->isEmpty()) {
        wrap->addWidget(
            labDetailLabel(text("lbl_storage_location") + QStringLiteral(": ") + *entry.locationCode, LabTextRole::muted, facts));
    }
    column->addWidget(facts);
    if (entry.notes && !entry.notes->isEmpty()) {
        QLabel* notes = labDetailLabel(*entry.notes, LabTextRole::italic, row);
        // Lets a long note grow downwards instead of forcing the row wider.
        notes->setWordWrap(true);
        column->addWidget(notes);
    }
    line->addLayout(column, 1);
    return row;
}

}  // namespace

QString labCustodyEventTitleKey(const LabCustodyLogDTO& entry) {
    const QString action = entry.action.isEmpty() ? QStringLiteral("EVENT") : entry.action;
    // "RECEIVED" gives "status_received", the same key the status pill uses, so a changed
    // translation shows in both places; an empty action gives "status_event".
    return QStringLiteral("status_") + action.toLower();
}

LabCustodyChainWidget::LabCustodyChainWidget(const std::vector<LabCustodyLogDTO>& logs, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.custody.chain"));
    auto* outer = design::flushColumn(this);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 4);
    // An empty log still gets a card, holding the placeholder alone.
    if (logs.empty()) {
        QLabel* empty = labDetailLabel(text("empty_custody_logs"), LabTextRole::muted, body);
        empty->setAlignment(Qt::AlignCenter);
        column->addWidget(empty);
    }
    for (size_t i = 0; i < logs.size(); ++i) {
        if (i > 0) column->addWidget(labDivider(body));
        // Positions count from 1 and follow the vector, so the entry at index 0 is shown as 1;
        // nothing is sorted here.
        column->addWidget(eventRow(logs[i], int(i) + 1, body));
    }
    outer->addWidget(new design::NuvraCard(body, {}, this));
}

LabSampleCustodySection::LabSampleCustodySection(const std::vector<LabCustodyLogDTO>& logs, QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.custody.section"));
    auto* column = design::flushColumn(this, 8);
    auto* head = new QHBoxLayout;
    auto* icon = new design::IconView(this);
    // The colour is read once from the parent's theme while the section is being built.
    icon->setIcon(QStringLiteral("timeline"), 20, design::controlThemeFor(parent).primary);
    head->addWidget(icon);
    head->addWidget(labDetailLabel(text("lbl_custody_chain"), LabTextRole::title, this), 1);
    QLabel* count =
        labDetailLabel(QString::number(logs.size()) + QLatin1Char(' ') + text("lbl_events_count"), LabTextRole::small, this);
    count->setObjectName(QStringLiteral("lab.custody.count"));
    head->addWidget(count);
    column->addLayout(head);
    column->addWidget(new LabCustodyChainWidget(logs, this));
}

}  // namespace nuvra::lab
