/*
 * Builds the field picker's two-level model, entities with their members below, and filters it by
 * search text. The model is built from the whole selection with an empty search; searching then
 * happens in the proxy, so typing does not rebuild items or lose ticks. Each member item carries
 * its lower-level data in roles, and the proxy reads the joined search texts from there.
 */
#include "platform/reporting/presentation/simple_builder/field_picker_model.h"

#include "platform/design_system/support/icons.h"
#include "platform/reporting/models/label_map.h"
#include "platform/reporting/presentation/filter_editor/filter_editor_rules.h"
#include "platform/reporting/presentation/query_builder/catalog_search.h"
#include "platform/reporting/presentation/query_builder/query_member_rules.h"

namespace nuvra::reporting {

namespace {

// Joins a member's search texts, so one search looks at one string.
constexpr QChar kTextSeparator(0x1f);

struct MemberIcons {
    QIcon measure, field, locked;
};

// Returns an item without an owner; the caller passes it on by appending it to a group.
QStandardItem* memberItem(const StatisticalSemanticMember& member, bool ticked, const QString& languageCode,
                          const FieldPickerLook& look, const MemberIcons& icons) {
    const QString label = displayLabel(member.labels, languageCode, member.code);
    auto* item = new QStandardItem;
    item->setData(QStringLiteral("simple-member-%1-%2").arg(member.entityCode, member.code), FieldPickerRoles::key);
    item->setData(member.code, FieldPickerRoles::memberCode);
    item->setData(catalogSearchTexts(member.code, member.labels, member.description).join(kTextSeparator),
                  FieldPickerRoles::searchTexts);
    // Clicks are handled by the dialog, so the tick box never flips alone.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    if (member.selectable) {
        item->setText(label);
        const bool measure = member.kind == QLatin1String("MEASURE");
        item->setIcon(measure ? icons.measure : icons.field);
    } else {
        item->setText(label + QLatin1Char('\n') + FilterEditorRules::builderText(u"report_query_unselectable_field"));
        item->setIcon(icons.locked);
        item->setForeground(look.muted);
        // Replaces the flags set above, so a locked member can be neither clicked nor selected. It
        // is still listed, with the reason on a second line.
        item->setFlags(Qt::NoItemFlags);
    }
    setFieldPickerTicked(item, ticked);
    return item;
}

}  // namespace

// Sets tick and font weight together, so a later change of the tick must come through here to keep
// the two in step.
void setFieldPickerTicked(QStandardItem* item, bool ticked) {
    item->setData(ticked ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    QFont font = item->font();
    font.setWeight(ticked ? QFont::Bold : QFont::Medium);
    item->setFont(font);
}

std::unique_ptr<QStandardItemModel> buildFieldPickerModel(const StatisticalSemanticCatalog& catalog,
                                                          const QStringList& selectedEntities, const QSet<QString>& ticked,
                                                          const QString& languageCode, const FieldPickerLook& look) {
    auto model = std::make_unique<QStandardItemModel>();
    // Created once and shared by all member items.
    const MemberIcons icons{design::themedIcon(QStringLiteral("functions"), 18, look.primary),
                            design::themedIcon(QStringLiteral("data_object"), 18, look.muted),
                            design::themedIcon(QStringLiteral("lock"), 18, look.muted)};
    for (const QueryMemberRules::PickerGroup& group : QueryMemberRules::pickerGroups(catalog, selectedEntities, QString())) {
        const StatisticalSemanticEntity* entity = catalog.entityByCode(group.entityCode);
        // An entity the catalog does not know is titled with its code.
        auto* groupItem = new QStandardItem(entity ? displayLabel(entity->labels, languageCode, entity->code) : group.entityCode);
        groupItem->setData(QStringLiteral("picker-entity-") + group.entityCode, FieldPickerRoles::key);
        // Enabled but not selectable, so a group heading cannot become the selection.
        groupItem->setFlags(Qt::ItemIsEnabled);
        QFont bold = groupItem->font();
        bold.setBold(true);
        groupItem->setFont(bold);
        QList<QStandardItem*> rows;
        rows.reserve(group.members.size());
        for (const StatisticalSemanticMember* member : group.members)
            rows.append(memberItem(*member, ticked.contains(member->code), languageCode, look, icons));
        // Ownership moves along here: the group takes its rows, and the model then takes the
        // group.
        groupItem->appendRows(rows);
        model->appendRow(groupItem);
    }
    return model;
}

FieldPickerFilterProxy::FieldPickerFilterProxy(QObject* parent) : QSortFilterProxyModel(parent) {
    // Without this, a search would hide the groups and every match inside them, because
    // filterAcceptsRow rejects groups during a search.
    setRecursiveFilteringEnabled(true);
}

void FieldPickerFilterProxy::setSearchText(const QString& text) {
    const QString query = catalogSearchQuery(text);
    // Compares the normalised query, so a change that leaves it the same does not filter again.
    if (query == query_) return;
    query_ = query;
    invalidateFilter();
}

bool FieldPickerFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const {
    // A group stands on its own only while nothing is searched; otherwise a
    // matching member keeps it (recursive filtering).
    if (!sourceParent.isValid()) return query_.isEmpty();
    // Member rows are matched on the texts stored when the model was built, so a changed label or
    // description needs a new model.
    const QString texts = sourceModel()->index(sourceRow, 0, sourceParent).data(FieldPickerRoles::searchTexts).toString();
    // A query holding the separator could match across two texts: it is looked for in each.
    if (query_.contains(kTextSeparator)) return catalogSearchTextsMatch(texts.split(kTextSeparator), query_);
    // A query without the separator cannot span two joined texts, so one look at the whole string
    // is enough.
    return query_.isEmpty() || texts.contains(query_);
}

}  // namespace nuvra::reporting
