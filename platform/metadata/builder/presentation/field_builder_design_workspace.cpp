/*
 * Places three given panels side by side or one below the other, depending on the width of the
 * workspace. Both layouts are built once as pages of a stack, and arrange() moves the same three
 * panels into one of them and shows that page. Each resize picks the arrangement through
 * arrangementFor(), and a resize that picks the current one moves nothing.
 */
#include "platform/metadata/builder/presentation/field_builder_design_workspace.h"

#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flush_layouts.h"

#include <QHBoxLayout>
#include <QResizeEvent>
#include <QScrollArea>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace nuvra::metadata::builder {

FieldBuilderDesignWorkspace::FieldBuilderDesignWorkspace(QWidget* library, QWidget* canvas, QWidget* inspector, QWidget* parent)
    : QWidget(parent), library_(library), canvas_(canvas), inspector_(inspector) {
    setObjectName(QStringLiteral("builder_design_workspace"));
    const int gap = int(design::controlThemeFor(parent ? parent : this).spacing.md);
    pages_ = new QStackedLayout(this);
    rowPage_ = new QWidget(this);
    rowPage_->setObjectName(QStringLiteral("builder_workspace_row"));
    row_ = design::flushRow(rowPage_, gap);
    // Neither arrangement's minimum may hold the workspace wider than the
    // width it was given: that width is what chooses between them.
    rowPage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    pages_->addWidget(rowPage_);
    columnPage_ = design::makeFlatScrollArea(this, QStringLiteral("builder_workspace_column"));
    columnPage_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    columnPage_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    auto* columnContent = new QWidget;
    column_ = design::flushColumn(columnContent, gap);
    // The stretch stays last, because arrange() inserts the panels at 0, 1 and 2 in front of it.
    // Spare height therefore gathers below the panels.
    column_->addStretch(1);
    columnPage_->setWidget(columnContent);
    pages_->addWidget(columnPage_);
    arrange(WorkspaceArrangement::oneRow);
}

void FieldBuilderDesignWorkspace::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    arrange(arrangementFor(event->size().width()));
}

void FieldBuilderDesignWorkspace::arrange(WorkspaceArrangement arrangement) {
    // The flag lets the first call through whatever it asks for. arrangement_ starts as column, so
    // without the flag a first call for column would return here with the panels in no layout.
    if (arranged_ && arrangement == arrangement_) return;
    arranged_ = true;
    arrangement_ = arrangement;
    // The panels move between the two layouts; what they hold stays.
    if (arrangement == WorkspaceArrangement::oneRow) {
        library_->setFixedWidth(kLibraryWidth);
        inspector_->setFixedWidth(kInspectorWidth);
        // Adding a widget to a layout takes it out of its old one and gives it a new parent. All
        // three panels leave together, so row_ is empty here and appending gives the right order.
        row_->addWidget(library_, 0, Qt::AlignTop);
        row_->addWidget(canvas_, 1, Qt::AlignTop);
        row_->addWidget(inspector_, 0, Qt::AlignTop);
        pages_->setCurrentWidget(rowPage_);
    } else {
        for (QWidget* panel : {library_, inspector_}) {
            // setFixedWidth() set both the minimum and the maximum, so both must be lifted, or the
            // side panels would keep their row widths in the column.
            panel->setMinimumWidth(0);
            panel->setMaximumWidth(QWIDGETSIZE_MAX);
        }
        column_->insertWidget(0, library_);
        column_->insertWidget(1, canvas_);
        column_->insertWidget(2, inspector_);
        pages_->setCurrentWidget(columnPage_);
    }
}

}  // namespace nuvra::metadata::builder
