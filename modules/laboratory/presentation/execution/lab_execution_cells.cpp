/*
 * Turns a laboratory test into the name and status contents of the worklist, once as painted table
 * cells and once as widgets. Both forms first reduce the test to plain text lines, so wording and
 * the choice of lines are decided in one place. The painted cells capture those texts by value and
 * draw them later with the theme handed to them at paint time, while their size hints are worked
 * out up front. The widget forms build small columns of labels under the given parent.
 */
#include "modules/laboratory/presentation/execution/lab_execution_cells.h"

#include "modules/laboratory/presentation/execution/lab_execution_worklist_rules.h"
#include "modules/laboratory/presentation/execution/lab_sample_id_chips.h"
#include "modules/laboratory/presentation/execution/lab_test_elapsed_label.h"
#include "modules/laboratory/presentation/execution/lab_test_status_badge.h"
#include "modules/laboratory/presentation/hubs/lab_card_parts.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/icons.h"
#include "platform/design_system/support/plain_text_label.h"

#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

constexpr double kLine = 18;
// The content height of a table row.
constexpr double kCellHeight = 32;

// Draws one elided line, with an optional icon at the leading edge. The font is put back
// afterwards but the pen is not, which is why the cell painters wrap their calls in save and
// restore.
void drawLine(QPainter& painter, QRectF box, const QString& text, const QColor& color, int weight, double pointDelta = 0,
              const QString& icon = {}) {
    const QFont before = painter.font();
    QFont font = before;
    font.setWeight(QFont::Weight(weight));
    // A font sized in pixels reports a point size of -1; the delta is then skipped, because it
    // would give an invalid size.
    if (pointDelta != 0 && font.pointSizeF() > 0) font.setPointSizeF(font.pointSizeF() + pointDelta);
    painter.setFont(font);
    const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
    if (!icon.isEmpty()) {
        const QPixmap pixmap = design::iconPixmap(icon, 14, color);
        const double left = rtl ? box.right() - 14 : box.left();
        painter.drawPixmap(QRectF(left, box.center().y() - 7, 14, 14), pixmap, QRectF(pixmap.rect()));
        // The icon takes 14 and a gap of 4, so the text box shrinks by 18 on the leading side: a
        // box 100 wide leaves 82 for text.
        box = rtl ? box.adjusted(0, 0, -18, 0) : box.adjusted(18, 0, 0, 0);
    }
    painter.setPen(color);
    painter.drawText(box, (rtl ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter | Qt::TextSingleLine,
                     QFontMetricsF(font).elidedText(text, Qt::ElideRight, box.width()));
    painter.setFont(before);
}

// Estimates a line's width for size hints, using the default font because no painter exists yet.
// The extra 22 covers the 18 an icon needs and leaves 4 spare; it is added even for empty text.
double advanceOf(const QString& text, int weight) {
    QFont font;
    font.setWeight(QFont::Weight(weight));
    return QFontMetricsF(font).horizontalAdvance(text) + 22;
}

// A pixel size of 0 writes no font size into the style, so the label keeps the one it inherits.
QLabel* textLabel(const QString& text, const QColor& color, int weight, QWidget* parent, int pixelSize = 0) {
    auto* label = design::plainText(new QLabel(text, parent));
    QString css = QStringLiteral("color:%1;font-weight:%2;").arg(color.name()).arg(weight);
    if (pixelSize > 0) css += QStringLiteral("font-size:%1px;").arg(pixelSize);
    label->setStyleSheet(css);
    return label;
}

QWidget* iconLine(const QString& icon, const QString& text, const QColor& color, int weight, QWidget* parent) {
    auto* box = new QWidget(parent);
    QHBoxLayout* row = labIconRow(box, icon, 14, color, 4);
    row->addWidget(textLabel(text, color, weight, box, 12), 1);
    return box;
}

}  // namespace

// Stages that share a code count once: codes A, A and B give 2.
int labDistinctStageCount(const LaboratoryTestDTO& test) {
    QSet<QString> codes;
    for (const LabTestWorkItemDTO& stage : test.stages) codes.insert(stage.stageCode);
    return int(codes.size());
}

// An empty project or stages text means that part is not drawn, so callers test for emptiness and
// need no further flags. The project is trimmed first, so a name made of blanks counts as empty.
LabTestNameLines labTestNameLines(const LaboratoryTestDTO& test) {
    LabTestNameLines lines;
    lines.name = labTestDisplayName(test);
    lines.project = test.projectName.value_or(QString()).trimmed();
    if (test.isMultiStage()) {
        lines.stages = labTr("lbl_stages_count", {{QStringLiteral("n"), QString::number(labDistinctStageCount(test))}});
    }
    return lines;
}

// The time is passed in, so the elapsed text and the overdue flag are judged at the same moment.
// Samples-ready and elapsed can both be filled; each caller decides which to show.
LabTestStatusLines labTestStatusLines(const LaboratoryTestDTO& test, const QDateTime& nowUtc) {
    LabTestStatusLines lines;
    if (test.status == LabTestStatus::waitingSample) {
        lines.samplesReady =
            labTr("lbl_samples_ready_of", {{QStringLiteral("ready"), QString::number(test.usableSamplesCount)},
                                           {QStringLiteral("expected"), QString::number(test.expectedSamplesCount)}});
    }
    if (const std::optional<LabElapsedLabelText> elapsed = labElapsedLabelText(test, nowUtc)) {
        lines.elapsed = labTranslate(elapsed->text);
        lines.elapsedRunning = elapsed->running;
    }
    lines.overdue = test.isOverdue(nowUtc);
    return lines;
}

design::NuvraTableCell labTestNameCell(const LaboratoryTestDTO& test) {
    const LabTestNameLines lines = labTestNameLines(test);
    const bool second = !lines.project.isEmpty() || !lines.stages.isEmpty();
    return design::NuvraTableCell::painted(
        [lines, second](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.save();
            // A row has one height: the project and the stages share the second line.
            const double height = rect.height() / (second ? 2 : 1);
            QRectF line(rect.left(), rect.top(), rect.width(), height);
            drawLine(painter, line, lines.name, theme.textPrimary, 700);
            line.translate(0, height);
            double stagesWidth = 0;
            if (!lines.stages.isEmpty()) {
                QFont small = painter.font();
                small.setPointSizeF(small.pointSizeF() - 2);
                // The stages claim their width first, with 24 added for the icon and some air, but
                // never more than the line. A text 60 wide takes 84, so on a line of 200 the
                // project is left with 200 - 84 - 6 = 110.
                stagesWidth = std::min(line.width(), QFontMetricsF(small).horizontalAdvance(lines.stages) + 24);
                const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
                const QRectF end = rtl ? QRectF(line.left(), line.top(), stagesWidth, height)
                                       : QRectF(line.right() - stagesWidth, line.top(), stagesWidth, height);
                drawLine(painter, end, lines.stages, theme.info, 500, -2, QStringLiteral("account_tree"));
            }
            if (!lines.project.isEmpty()) {
                const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
                // The project takes the leading part, keeping 6 clear of the stages. The side that
                // is trimmed swaps in right-to-left layouts, otherwise the two texts would
                // overlap.
                const QRectF start = rtl ? line.adjusted(stagesWidth + 6, 0, 0, 0) : line.adjusted(0, 0, -(stagesWidth + 6), 0);
                drawLine(painter, start, lines.project, theme.textSecondary, 400, -2);
            }
            painter.restore();
        },
        QSizeF(std::max(advanceOf(lines.name, 700), advanceOf(lines.project, 400) + advanceOf(lines.stages, 500)),
               second ? kCellHeight : kLine));
}

design::NuvraTableCell labTestStatusCell(const LaboratoryTestDTO& test, const QDateTime& nowUtc) {
    const LabTestStatusLines lines = labTestStatusLines(test, nowUtc);
    const LabTestStatus::Value status = test.status;
    // The overdue mark sits beside the badge so a row keeps to two lines.
    const QString under = !lines.samplesReady.isEmpty() ? lines.samplesReady : lines.elapsed;
    const bool underIsElapsed = lines.samplesReady.isEmpty() && !lines.elapsed.isEmpty();
    // The badge is measured here with the default theme and font, because the size hint is needed
    // before painting. The painter below reuses this size but takes its colours from the theme it
    // is given.
    const LabStatusPillLook sizing = labTestStatusPillLook(status, design::controlThemeFor(nullptr));
    const QSizeF pill = labStatusPillSize(sizing, QFont());
    const QString overdueText = lines.overdue ? labTr("lbl_stage_overdue") : QString();
    return design::NuvraTableCell::painted(
        [lines, status, pill, under, underIsElapsed, overdueText](QPainter& painter, const QRectF& rect,
                                                                  const design::ControlTheme& theme) {
            painter.save();
            // The lower line gets whatever the badge leaves: with a badge 20 high in a 32 high
            // cell, that is 12. The size hint asks for at least 12 beyond the badge so that the
            // line has room.
            const double lineHeight = under.isEmpty() ? 0 : rect.height() - pill.height();
            const double top = rect.top();
            const bool rtl = painter.layoutDirection() == Qt::RightToLeft;
            const double pillLeft = rtl ? rect.right() - pill.width() : rect.left();
            paintLabStatusPill(painter, QRectF(pillLeft, top, pill.width(), pill.height()), labTestStatusPillLook(status, theme),
                               painter.font());
            if (!overdueText.isEmpty()) {
                // The overdue mark uses the width beside the badge after a gap of 6, on the left
                // of it in right-to-left layouts. Its text is elided if that space is too narrow.
                const QRectF beside =
                    rtl ? QRectF(rect.left(), top, rect.width() - pill.width() - 6, pill.height())
                        : QRectF(rect.left() + pill.width() + 6, top, rect.width() - pill.width() - 6, pill.height());
                drawLine(painter, beside, overdueText, theme.error, 700, -2, QStringLiteral("alarm"));
            }
            if (!under.isEmpty()) {
                const QRectF line(rect.left(), top + pill.height(), rect.width(), lineHeight);
                // Only a running elapsed time gets the info colour; a stopped one and the
                // samples-ready text stay secondary.
                drawLine(painter, line, under, underIsElapsed && lines.elapsedRunning ? theme.info : theme.textSecondary, 400,
                         -2.5, underIsElapsed ? QStringLiteral("schedule") : QString());
            }
            painter.restore();
        },
        QSizeF(std::max(pill.width() + (overdueText.isEmpty() ? 0 : advanceOf(overdueText, 700)), advanceOf(under, 400)),
               under.isEmpty() ? pill.height() : std::max(kCellHeight, pill.height() + 12)));
}

design::NuvraTableCell labWeightedTextCell(const QString& text, int weight) {
    return design::NuvraTableCell::painted(
        [text, weight](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            painter.save();
            drawLine(painter, rect, text, theme.textPrimary, weight);
            painter.restore();
        },
        QSizeF(advanceOf(text, weight), kLine));
}

// The size hint and the painter use the same ids and limit, so the space asked for matches the
// chips drawn.
design::NuvraTableCell labSampleIdsCell(const QStringList& ids, int maxShown) {
    return design::NuvraTableCell::painted(
        [ids, maxShown](QPainter& painter, const QRectF& rect, const design::ControlTheme& theme) {
            paintLabSampleIdChips(painter, rect, ids, maxShown, theme);
        },
        labSampleIdChipsSize(ids, maxShown, QFont()));
}

QWidget* labTestNameView(const LaboratoryTestDTO& test, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const LabTestNameLines lines = labTestNameLines(test);
    auto* box = new QWidget(parent);
    auto* column = design::flushColumn(box, 2);
    QLabel* name = textLabel(lines.name, theme.textPrimary, 700, box);
    name->setWordWrap(true);
    column->addWidget(name);
    if (!lines.project.isEmpty()) {
        QLabel* project = textLabel(lines.project, theme.textSecondary, 400, box, 12);
        project->setWordWrap(true);
        // Caps a long project name at two lines plus 2 pixels of slack: a line spacing of 15 gives
        // 32. Text beyond that is cut off, not elided.
        project->setMaximumHeight(project->fontMetrics().lineSpacing() * 2 + 2);
        column->addWidget(project);
    }
    if (!lines.stages.isEmpty()) column->addWidget(iconLine(QStringLiteral("account_tree"), lines.stages, theme.info, 500, box));
    return box;
}

// Reads the current time itself, unlike the table cell. The overdue line is decided once here and
// stays as it is until the view is built again.
QWidget* labTestStatusView(const LaboratoryTestDTO& test, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(parent);
    const LabTestStatusLines lines = labTestStatusLines(test, QDateTime::currentDateTimeUtc());
    auto* box = new QWidget(parent);
    auto* column = design::flushColumn(box, 2);
    column->addWidget(new LabTestStatusBadge(test.status, box), 0, Qt::AlignLeading);
    if (!lines.samplesReady.isEmpty()) column->addWidget(textLabel(lines.samplesReady, theme.textSecondary, 400, box, 12));
    // The label is given the whole test, not the elapsed text worked out above, and is added only
    // when a start time exists.
    if (test.startedAt) column->addWidget(new LabTestElapsedLabel(test, box));
    if (lines.overdue) {
        const QString overdue = labTr("lbl_stage_overdue");
        column->addWidget(iconLine(QStringLiteral("alarm"), overdue, theme.error, 700, box));
    }
    return box;
}

}  // namespace nuvra::lab
