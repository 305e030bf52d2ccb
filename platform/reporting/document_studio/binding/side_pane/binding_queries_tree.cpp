/*
 * Shows the catalogue's saved queries as a two-column tree: column 0 holds text painted in two
 * lines, column 1 holds real button widgets. render() rebuilds the whole model from a catalogue
 * and a search text, lays the buttons over the finished rows and reopens the queries that were
 * open. A button press goes straight to a callback in actions_. The delegate reads the second line
 * through kQueryTreeSubtitleRole, so render() has to set that role on query and field rows alike.
 */
#include "platform/reporting/document_studio/binding/side_pane/binding_queries_tree.h"

#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/reporting/document_studio/binding/authoring/document_studio_authoring_catalogue.h"
#include "platform/reporting/document_studio/binding/side_pane/side_pane_rows.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QPainter>
#include <QSet>
#include <QStandardItemModel>

namespace nuvra::reporting {

using design::NuvraButton;
using design::NuvraButtonVariant;

void BindingQueriesDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    QStyleOptionViewItem base = option;
    initStyleOption(&base, index);
    const QString title = base.text;
    // The style draws the row without its text, because the title is taken out of the copied
    // option first; left in, it would appear twice, once from the style and once from the bold
    // line below.
    base.text.clear();
    QStyle* style = option.widget ? option.widget->style() : nullptr;
    if (style) style->drawControl(QStyle::CE_ItemViewItem, &base, painter, option.widget);
    const design::ControlTheme theme = design::controlThemeFor(option.widget);
    const QRect box = option.rect.adjusted(4, 2, -4, -2);
    const Qt::Alignment align = Qt::AlignVCenter | (option.direction == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    painter->save();
    QFont bold = option.font;
    bold.setBold(true);
    painter->setFont(bold);
    painter->setPen(theme.textPrimary);
    // In a row 40 pixels high the box is 36 high, so the title and the second line get 18 each.
    const QRect top(box.left(), box.top(), box.width(), box.height() / 2);
    painter->drawText(top, align, option.fontMetrics.elidedText(title, Qt::ElideRight, top.width()));
    painter->setFont(option.font);
    painter->setPen(theme.textSecondary);
    const QRect bottom(box.left(), box.top() + box.height() / 2, box.width(), box.height() / 2);
    painter->drawText(
        bottom, align,
        option.fontMetrics.elidedText(index.data(kQueryTreeSubtitleRole).toString(), Qt::ElideRight, bottom.width()));
    painter->restore();
}

QSize BindingQueriesDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const QSize base = QStyledItemDelegate::sizeHint(option, index);
    // Two lines plus 8 pixels, of which paint() spends 4 on its margins, with a floor of 40: a
    // font height of 15 gives 38 and so 40, a height of 18 gives 44. The width stays that of the
    // base class's hint.
    return {base.width(), std::max(40, option.fontMetrics.height() * 2 + 8)};
}

BindingQueriesTree::BindingQueriesTree(const PlatformDocumentStudioLocalizations& texts, BindingQueriesActions actions,
                                       QWidget* parent)
    : QTreeView(parent), texts_(texts), actions_(std::move(actions)), model_(new QStandardItemModel(this)) {
    setObjectName(QStringLiteral("side_queries_tree"));
    setModel(model_);
    setItemDelegateForColumn(0, new BindingQueriesDelegate(this));
    setHeaderHidden(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    setDragEnabled(false);
    setUniformRowHeights(false);
}

// Builds the box for column 1 of a query row. It has no parent until render() passes it to
// setIndexWidget(). The presses capture queryRef by value because they run after this call has
// returned, and they call the actions unchecked, so the creator has to supply both insert
// callbacks.
QWidget* BindingQueriesTree::sourceButtons(const QString& queryRef) {
    auto* box = new QWidget;
    auto* row = new QHBoxLayout(box);
    row->setContentsMargins(0, 0, 0, 0);
    const auto add = [&](const char* key, const char* icon, std::function<void()> onPressed) {
        const QString tip = texts_.text(QString::fromLatin1(key));
        auto* button = new NuvraButton({.onPressed = std::move(onPressed),
                                        .variant = NuvraButtonVariant::text,
                                        .icon = QString::fromLatin1(icon),
                                        .isCompact = true,
                                        .tooltip = tip,
                                        .isIconOnly = true});
        button->setObjectName(QStringLiteral("%1-%2").arg(QString::fromLatin1(key), queryRef));
        row->addWidget(button);
    };
    add("insert_table_from_query", "table_chart", [this, queryRef] { actions_.insertTable(queryRef); });
    add("insert_chart_from_query", "bar_chart", [this, queryRef] { actions_.insertChart(queryRef); });
    return box;
}

QWidget* BindingQueriesTree::fieldButton() {
    const QString tip = texts_.text(QStringLiteral("insert_scalar_from_query"));
    auto* button = new NuvraButton({.onPressed = [this] { actions_.insertScalar(); },
                                    .variant = NuvraButtonVariant::text,
                                    .icon = QStringLiteral("add"),
                                    .isCompact = true,
                                    .tooltip = tip,
                                    .isIconOnly = true});
    button->setObjectName(QStringLiteral("insert_scalar_from_query"));
    return button;
}

void BindingQueriesTree::render(const DocumentStudioAuthoringCatalogue& catalogue, const QString& search) {
    // Open queries are noted by reference before the model is cleared, because clearing resets the
    // view and drops its expansion state. Row numbers would not do, as a new search or catalogue
    // can shift them.
    QSet<QString> expanded;
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QModelIndex index = model_->index(row, 0);
        if (isExpanded(index)) expanded.insert(index.data(kQueryTreeRefRole).toString());
    }
    model_->clear();
    // clear() removes the columns too, and the header calls further down need sections 0 and 1 to
    // exist even when no source passes the search.
    model_->setColumnCount(2);
    for (const StatisticalSavedQuerySource& source : catalogue.sources) {
        if (!sidePaneSourceMatches(source, search)) continue;
        const documents::CompiledOutputSchema* schema = catalogue.schemaOf(source.savedQueryRef);
        auto* item = new QStandardItem(sidePaneSourceName(source, source.code));
        item->setData(source.savedQueryRef, kQueryTreeRefRole);
        item->setData(texts_.text(QStringLiteral("query_fields"),
                                  {{QStringLiteral("code"), source.code},
                                   {QStringLiteral("count"), QString::number(schema ? schema->fields.size() : 0)}}),
                      kQueryTreeSubtitleRole);
        // A source without a schema still gets its row, with a count of 0 and no children.
        if (schema) {
            for (const documents::CompiledOutputField& field : schema->fields) {
                auto* child = new QStandardItem(QStringLiteral("[%1] %2").arg(
                    field.dataType.toUpper(), field.getLocalizedLabel(texts_.languageCode(), field.code)));
                child->setData(field.code, kQueryTreeSubtitleRole);
                // The blank second item gives the field row an index in column 1, where its button
                // goes later. The model takes ownership of both items.
                item->appendRow({child, new QStandardItem});
            }
        }
        model_->appendRow({item, new QStandardItem});
    }
    header()->setStretchLastSection(false);
    header()->setSectionResizeMode(0, QHeaderView::Stretch);
    header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // Buttons are attached in a second pass because setIndexWidget() needs indexes of rows that
    // are already in the model.
    for (int row = 0; row < model_->rowCount(); ++row) {
        const QModelIndex index = model_->index(row, 0);
        const QString ref = index.data(kQueryTreeRefRole).toString();
        setIndexWidget(model_->index(row, 1), sourceButtons(ref));
        for (int child = 0; child < model_->rowCount(index); ++child) {
            setIndexWidget(model_->index(child, 1, index), fieldButton());
        }
        if (expanded.contains(ref)) expand(index);
    }
}

}  // namespace nuvra::reporting
