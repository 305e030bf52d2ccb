/*
 * Describes the samples table as data: painted cells, sort keys, row actions and tap handling,
 * plus an event filter for clicks on request numbers. labSamplesTableParams gathers these pieces
 * into one parameter object whose closures hold their own copies of the capabilities and
 * callbacks, so a change in either needs new parameters. Eligibility is evaluated per sample when
 * an action list is built or a row is tapped. LabSamplesTableLinks works beside the table on its
 * viewport and records that a link was hit, which the code that opens rows has to query through
 * takeLinkPress.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_table.h"

#include "modules/laboratory/presentation/hubs/lab_table_column.h"
#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "modules/laboratory/presentation/samples/lab_sample_type_resolver.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "platform/design_system/components/tables/data_table_model.h"

#include <QAbstractItemView>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTableView>
#include <QTimer>

namespace nuvra::lab {

namespace {

using Cell = design::NuvraTableCell;
using Column = design::NuvraTableColumn<LabSampleDTO>;
using design::NuvraTableAlignment;

// Shared by the sort keys and the link filter. The id given in columns() must stay equal to it, or
// request cells would lose both their sort key and their clicks.
const QString kRequestColumn = QStringLiteral("related_request");

QFont weighted(QFont font, int weight, bool underline = false) {
    font.setWeight(QFont::Weight(weight));
    font.setUnderline(underline);
    return font;
}

// Makes a one-line text cell. The preferred width is measured up front with the default font plus
// 4 pixels, so a text 96 wide asks for 100 by 18. The colour is a function because the theme is
// only known when painting.
Cell line(QString text, int weight, std::function<QColor(const design::ControlTheme&)> color, bool underline = false) {
    const double width = QFontMetricsF(weighted(QFont(), weight)).horizontalAdvance(text) + 4;
    return Cell::painted(
        [text, weight, color, underline](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.save();
            const QFont font = weighted(painter.font(), weight, underline);
            // Elision below measures with this same font, so the shortened text matches what is
            // drawn even where the painter's font differs from the default one.
            painter.setFont(font);
            painter.setPen(color(theme));
            const Qt::Alignment side = painter.layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
            painter.drawText(rect, side | Qt::AlignVCenter | Qt::TextSingleLine,
                             QFontMetricsF(font).elidedText(text, Qt::ElideRight, rect.width()));
            painter.restore();
        },
        QSizeF(width, 18));
}

// Paints a sample's status pills side by side. The looks are computed once here and copied into
// the painter closure, so painting does not need the sample again.
Cell badges(const LabSampleDTO& sample) {
    QList<LabStatusPillLook> looks;
    for (const LabSampleBadgeFace& face :
         labSampleBadgeFaces(LabSampleStatus::toWireString(sample.status), sample.testingState, sample.dispositionType())) {
        looks.push_back(labSampleBadgeLook(face, nullptr));
    }
    constexpr double kGap = 4;
    double width = 0;
    double height = 0;
    for (const LabStatusPillLook& look : looks) {
        const QSizeF size = labStatusPillSize(look, QFont());
        // The gap is added only from the second pill on: pills of 60 and 80 give 60 + 4 + 80 =
        // 144.
        width += size.width() + (width > 0 ? kGap : 0);
        height = std::max(height, size.height());
    }
    return Cell::painted(
        [looks](QPainter& painter, const QRectF& rect, const design::ControlTheme&) {
            // A narrow column shows what fits, never over its neighbours.
            painter.save();
            painter.setClipRect(rect);
            double total = 0;
            QList<QSizeF> sizes;
            for (const LabStatusPillLook& look : looks) {
                // Sizes are taken again because the painter's font may differ from the default
                // font used for the preferred size.
                sizes.push_back(labStatusPillSize(look, painter.font()));
                total += sizes.back().width();
            }
            // The lower bound of zero keeps an empty list from producing a negative total of one
            // gap.
            total += kGap * std::max<qsizetype>(0, looks.size() - 1);
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            // Pills that fit are centred: a total of 144 in a cell from 0 to 200 starts at 28 and
            // ends at 172, and right-to-left layout starts at 172 instead. Pills that do not fit
            // start at the leading edge, so the first one stays visible and the last ones are
            // clipped.
            double x =
                total > rect.width() ? (rtl ? rect.right() : rect.left()) : rect.center().x() + (rtl ? total / 2 : -total / 2);
            for (qsizetype i = 0; i < looks.size(); ++i) {
                const double w = sizes[i].width();
                // In right-to-left layout x is the pill's right edge, so the box extends to the
                // left of it and the next step moves further left.
                const QRectF box(rtl ? x - w : x, rect.top(), w, rect.height());
                paintLabStatusPill(painter, box, looks[i], painter.font());
                x += rtl ? -(w + kGap) : (w + kGap);
            }
            painter.restore();
        },
        QSizeF(width, std::max(height, 18.0)));
}

// Each column takes its sort key from labSampleSortValue under its own id, so a new column also
// needs a branch there; without one its key is empty.
Column column(const char* id, const char* headerKey, double weight, NuvraTableAlignment alignment,
              std::function<Cell(const LabSampleDTO&)> cell) {
    Column c = labTableColumn<LabSampleDTO>(id, samplesHubText(headerKey), weight, alignment, std::move(cell));
    sortByColumnKey<LabSampleDTO>(c, labSampleSortValue);
    return c;
}

QList<Column> columns(const QSet<QString>& capabilities) {
    const bool viewer = capabilities.contains(QStringLiteral("laboratory.sample.view"));
    const auto primary = [](const design::ControlTheme& t) { return t.primary; };
    const auto secondary = [](const design::ControlTheme& t) { return t.textSecondary; };
    const auto normal = [](const design::ControlTheme& t) { return t.textPrimary; };
    return {
        column(
            "barcode", "col_sample_barcode", 2.2, NuvraTableAlignment::start,
            [viewer, primary, secondary](const LabSampleDTO& s) { return line(s.barcode, 700, viewer ? primary : secondary); }),
        column("related_request", "col_related_request", 2.0, NuvraTableAlignment::start,
               [capabilities, primary, secondary](const LabSampleDTO& s) {
                   // The same test guards the click in eventFilter, so a cell looks like a link
                   // exactly when it can act as one, provided both were given the same
                   // capabilities.
                   const bool link = labSampleRequestIsLink(s, capabilities);
                   return line(s.displayRequestNumber(), 400, link ? primary : secondary, link);
               }),
        column("requester", "col_requesting_facility", 2.2, NuvraTableAlignment::start,
               [normal](const LabSampleDTO& s) {
                   // The facility name stands in only when the requester's display name is unset.
                   // labSampleSortValue repeats this choice so that rows sort by the text they
                   // show; change both together.
                   return line(labCleanSampleText(s.requesterDisplayName ? s.requesterDisplayName : s.requestingFacilityName),
                               400, normal);
               }),
        column("project", "col_project_name", 2.0, NuvraTableAlignment::start,
               [normal](const LabSampleDTO& s) { return line(labCleanSampleText(s.projectName), 400, normal); }),
        column("sample_type", "col_sample_type", 1.8, NuvraTableAlignment::start,
               [normal](const LabSampleDTO& s) { return line(LabSampleTypeResolver::resolve(s.sampleTypeCode), 400, normal); }),
        column("status", "col_sample_status", 2.4, NuvraTableAlignment::center, &badges),
        column("date", "col_received_date", 1.6, NuvraTableAlignment::center,
               [](const LabSampleDTO& s) { return Cell::plain(labSampleTableDate(s)); }),
    };
}

// The closure owns copies of the callback and the sample, so the action still works after the
// table's rows have been replaced. An unset callback leaves the entry in place but makes it do
// nothing.
design::NuvraRowAction rowAction(const char* id, const char* labelKey, const char* icon, bool destructive,
                                 const LabSampleCallback& callback, const LabSampleDTO& sample) {
    return design::NuvraRowAction{QString::fromLatin1(id),
                                  samplesHubText(labelKey),
                                  QString::fromLatin1(icon),
                                  design::NuvraButtonVariant::primary,
                                  destructive,
                                  [callback, sample] {
                                      if (callback) callback(sample);
                                  }};
}

}  // namespace

// Types sort by their resolved label rather than their code, while statuses sort by wire value,
// not by the badge text. A sample without a request number sorts as an empty string.
std::optional<design::NuvraSortValue> labSampleSortValue(const LabSampleDTO& sample, const QString& columnId) {
    if (columnId == QLatin1String("barcode")) return sample.barcode;
    if (columnId == kRequestColumn) return sample.requestNumber.value_or(QString());
    if (columnId == QLatin1String("requester"))
        return labCleanSampleText(sample.requesterDisplayName ? sample.requesterDisplayName : sample.requestingFacilityName);
    if (columnId == QLatin1String("project")) return labCleanSampleText(sample.projectName);
    if (columnId == QLatin1String("sample_type")) return LabSampleTypeResolver::resolve(sample.sampleTypeCode);
    if (columnId == QLatin1String("status")) return LabSampleStatus::toWireString(sample.status);
    if (columnId == QLatin1String("date")) return labSampleTableDate(sample);
    return std::nullopt;
}

std::optional<design::NuvraRowAction> labSamplePrimaryAction(const LabSampleDTO& sample, const QSet<QString>& capabilities,
                                                             const LabSamplesViewActions& actions) {
    const LabSampleActionEligibility can = LabSampleActionEligibility::evaluate(sample, capabilities);
    // Accepting wins over receiving: a sample eligible for both offers only the accept button.
    // Receiving is toned down to the secondary variant, since rowAction makes every action
    // primary.
    if (can.canAccept) return rowAction("accept", "btn_accept_sample", "", false, actions.accept, sample);
    if (can.canReceive) {
        design::NuvraRowAction receive = rowAction("receive", "btn_receive_sample", "", false, actions.receive, sample);
        receive.variant = design::NuvraButtonVariant::secondary;
        return receive;
    }
    return std::nullopt;
}

QList<design::NuvraRowAction> labSampleOverflowActions(const LabSampleDTO& sample, const QSet<QString>& capabilities,
                                                       const LabSamplesViewActions& actions) {
    const LabSampleActionEligibility can = LabSampleActionEligibility::evaluate(sample, capabilities);
    // Assigning is the one entry that also needs its callback to be set, along with all three
    // capabilities. The others depend on eligibility alone.
    const bool mayAssign = actions.assignTask && capabilities.contains(QStringLiteral("assignments.task.create")) &&
                           capabilities.contains(QStringLiteral("assignments.task.assign")) &&
                           capabilities.contains(QStringLiteral("laboratory.sample.view"));
    QList<design::NuvraRowAction> entries;
    if (can.canViewDetails)
        entries.push_back(rowAction("detail", "btn_view_details", "visibility", false, actions.openSample, sample));
    if (mayAssign)
        entries.push_back(rowAction("assign_task", "btn_assign_task", "assignment_ind", false, actions.assignTask, sample));
    // Entries keep this fixed order whichever are left out: a sample that may be viewed, consumed
    // and rejected gets detail, consume, reject. Only disposing and rejecting are marked
    // destructive.
    if (can.canRetain) entries.push_back(rowAction("retain", "btn_retain_sample", "archive", false, actions.retain, sample));
    if (can.canConsume) entries.push_back(rowAction("consume", "btn_consume_sample", "science", false, actions.consume, sample));
    if (can.canDispose) entries.push_back(rowAction("dispose", "btn_dispose_sample", "delete", true, actions.dispose, sample));
    if (can.canReject) entries.push_back(rowAction("reject", "btn_reject_sample", "cancel", true, actions.reject, sample));
    if (can.canGoToExecution)
        entries.push_back(rowAction("execution", "btn_go_to_execution", "play_arrow", false, actions.goToExecution, sample));
    return entries;
}

design::NuvraDataTableParams<LabSampleDTO> labSamplesTableParams(QList<LabSampleDTO> samples, const QSet<QString>& capabilities,
                                                                 std::optional<design::NuvraTableSort> sort,
                                                                 const LabSamplesViewActions& actions) {
    design::NuvraDataTableParams<LabSampleDTO> params;
    params.tableId = QStringLiteral("lab.samples");
    params.rows = std::move(samples);
    params.columns = columns(capabilities);
    params.sort = std::move(sort);
    params.sortMode = design::NuvraTableSortMode::client;
    params.onSortChanged = actions.sortChanged;
    params.rowKey = [](const LabSampleDTO& s) { return s.uuid; };
    // Eligibility is checked at the tap as well, so a row whose details may not be viewed ignores
    // it.
    params.onRowTap = [capabilities, open = actions.openSample](const LabSampleDTO& s) {
        if (open && LabSampleActionEligibility::evaluate(s, capabilities).canViewDetails) open(s);
    };
    params.primaryActionBuilder = [capabilities, actions](const LabSampleDTO& s) {
        return labSamplePrimaryAction(s, capabilities, actions);
    };
    params.overflowActionsBuilder = [capabilities,
                                     actions](const LabSampleDTO& s) -> std::optional<QList<design::NuvraRowAction>> {
        QList<design::NuvraRowAction> entries = labSampleOverflowActions(s, capabilities, actions);
        // No entries are reported as an absent value rather than as an empty list.
        if (entries.isEmpty()) return std::nullopt;
        return entries;
    };
    params.minTableWidth = 900;
    params.actionsColumnWidth = design::NuvraColumnWidth::flex(2.0);
    return params;
}

// Mouse events of an item view arrive at its viewport, so the filter is installed there and not on
// the table. The table is not owned and must outlive the use of this object.
LabSamplesTableLinks::LabSamplesTableLinks(LabSamplesTable* table, QObject* parent) : QObject(parent), table_(table) {
    table_->view()->viewport()->installEventFilter(this);
}

// Until this is called with a callback, clicks on request cells count as ordinary row clicks. The
// capabilities should be those the columns were built with, so that look and behaviour agree.
void LabSamplesTableLinks::setState(QSet<QString> capabilities, std::function<void(const QString&)> openRequest) {
    capabilities_ = std::move(capabilities);
    openRequest_ = std::move(openRequest);
}

// Reads and clears in one step: after a link click the first call returns true and the next one
// false.
bool LabSamplesTableLinks::takeLinkPress() { return std::exchange(linkPressed_, false); }

bool LabSamplesTableLinks::eventFilter(QObject* watched, QEvent* event) {
    // A new press drops a mark that nobody collected, so an old link click cannot suppress a later
    // row click.
    if (event->type() == QEvent::MouseButtonPress) linkPressed_ = false;
    if (event->type() != QEvent::MouseButtonRelease) return QObject::eventFilter(watched, event);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    const QModelIndex index = table_->view()->indexAt(mouse->position().toPoint());
    // Column ids and the row mapping are only available from this model type; with another model
    // no click is treated as a link.
    const auto* model = dynamic_cast<const design::DataTableModel*>(table_->view()->model());
    if (!index.isValid() || !model) return false;
    const design::DataTableColumn* column = model->columnAt(index.column());
    if (!column || column->id != kRequestColumn) return false;
    // Sorting happens in the table, so the row on screen may differ from the position in rows():
    // the top row can be the fourth sample loaded. The range check below guards the lookup.
    const int row = model->sourceRow(index.row());
    if (row < 0 || row >= table_->rows().size()) return false;
    const LabSampleDTO& sample = table_->rows()[row];
    if (!labSampleRequestIsLink(sample, capabilities_) || !openRequest_) return false;
    // Set before the view handles the release, since a filter runs first, so the row handler can
    // already see it. The deferred call copies the callback and the reference because the rows may
    // be gone by then, and it is dropped if this object is destroyed first.
    linkPressed_ = true;
    // Opening may replace the page: not inside the table's own event.
    QTimer::singleShot(0, this, [open = openRequest_, reference = labSampleRequestReference(sample)] { open(reference); });
    // The release is not swallowed even for a link, so the view still finishes its own press
    // handling.
    return false;
}

}  // namespace nuvra::lab
