/*
 * Builds the widgets that task tabs share: a raised card around a row's content, a centred note
 * for an empty list, and a scroll area whose column holds that note and the keyed rows. The list
 * builder makes its note through the same note function as other callers.
 */
#include "platform/tasks/screens/task_detail/task_detail_rows.h"

#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/tasks/screens/task_detail/task_detail_texts.h"

#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra {

TaskKeyedList taskKeyedList(QWidget* owner, const QString& emptyKey) {
    TaskKeyedList list;
    list.scroll = new QScrollArea(owner);
    list.scroll->setWidgetResizable(true);
    list.scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget(list.scroll);
    auto* column = new QVBoxLayout(body);
    list.empty = centredNote(emptyKey, body);
    column->addWidget(list.empty, 1);
    column->addStretch(1);
    list.rows = std::make_unique<design::KeyedRows>(column, 1);
    // The scroll area takes ownership of the body here. The body already has its layout, which Qt
    // needs to be in place before this call for the content to show.
    list.scroll->setWidget(body);
    return list;
}

design::NuvraCard* taskRowCard(QWidget* content, std::function<void()> onTap) {
    return new design::NuvraCard(content, {.onTap = std::move(onTap), .style = {.variant = design::NuvraCardVariant::raised}});
}

QLabel* centredNote(const QString& key, QWidget* parent) {
    auto* note = new QLabel(task_detail_text::t(key), parent);
    note->setObjectName(QStringLiteral("task_tab_empty"));
    note->setAlignment(Qt::AlignCenter);
    note->setStyleSheet(QStringLiteral("color: #6B6B6B;"));
    return note;
}

}  // namespace nuvra
