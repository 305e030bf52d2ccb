/*
 * Shows a page of samples as a column of request groups, each with a header and, unless collapsed,
 * a table or cards, below a bar of bulk actions while samples are selected. render takes a whole
 * page and rebuilds; showChanges writes single samples into the kept page and refreshes the groups
 * they belong to. Rows are described by a key, a look string and a builder, so whatever a widget
 * shows must be in its look or be updated on the kept widget afterwards. Click handlers mostly
 * hold a key or uuid and look up the current group or sample when they run.
 */
#include "modules/laboratory/presentation/samples_hub/lab_samples_grouped_view.h"

#include "modules/laboratory/presentation/samples/lab_sample_action_eligibility.h"
#include "modules/laboratory/presentation/samples/lab_sample_status_badges.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_labels.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_hub_rules.h"
#include "modules/laboratory/presentation/samples_hub/lab_samples_register_table.h"
#include "platform/design_system/components/buttons/nuvra_button.h"
#include "platform/design_system/components/buttons/nuvra_icon_button.h"
#include "platform/design_system/components/cards/nuvra_card.h"
#include "platform/design_system/components/views/nuvra_responsive_card_grid.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/design_system/support/flat_scroll_area.h"
#include "platform/design_system/support/flow_layout.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/design_system/support/icon_view.h"
#include "platform/design_system/support/keyed_rows.h"
#include "platform/localization/platform_localization_engine.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace nuvra::lab {

namespace {

// Replaces the alpha instead of scaling it: 0.08 gives 8% opacity whatever the colour had before.
QColor tint(QColor color, double alpha) {
    color.setAlphaF(float(alpha));
    return color;
}

// Shows the group's selection; a click asks for the toggle and the next
// render shows the outcome.
class GroupCheckBox final : public QCheckBox {
public:
    GroupCheckBox(std::function<void()> toggle, QWidget* parent) : QCheckBox(parent), toggle_(std::move(toggle)) {
        // The third state shows a group of which a part is selected.
        setTristate(true);
    }

protected:
    // Qt calls this on a click to move to the next state. Without the base call the box keeps its
    // state, so it cannot run ahead of the selection; showCounts sets the state later.
    void nextCheckState() override {
        if (toggle_) toggle_();
    }

private:
    std::function<void()> toggle_;
};

// The bar shares one row list with the groups, and the leading control character keeps its key
// apart from ordinary group keys.
const QString kBulkKey = QStringLiteral("\u0001bulk");
const QString kHeaderKey = QStringLiteral("header");
const QString kTableKey = QStringLiteral("table");
const QString kCardsKey = QStringLiteral("cards");

// One digit per flag, for the look strings.
QString yes(bool on) { return on ? QStringLiteral("1") : QStringLiteral("0"); }

}  // namespace

LabSamplesGroupedByRequestView::LabSamplesGroupedByRequestView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("lab.samples.grouped"));
    column_ = design::flushColumn(this);
    scroll_ = design::makeFlatScrollArea(this);
    column_->addWidget(scroll_);
    // Created without a parent: setWidget below hands it to the scroll area, and placeContent may
    // move it out again.
    content_ = new QWidget;
    content_->setObjectName(QStringLiteral("lab.samples.grouped.content"));
    auto* list = design::flushColumn(content_, 12);
    list->addStretch();
    groupRows_ = std::make_unique<design::KeyedRows>(list);
    scroll_->setWidget(content_);
}

// Defined here, where KeyedRows is a complete type, as the unique_ptr needs to delete it.
LabSamplesGroupedByRequestView::~LabSamplesGroupedByRequestView() = default;

// Measures the window, not this view, so a narrow view in a wide window still gets the table. The
// cards mode rules the table out at any width.
bool LabSamplesGroupedByRequestView::usesTable() const {
    return state_.viewMode != NuvraWorkbenchViewMode::cards && window()->width() >= kTableFrom;
}

void LabSamplesGroupedByRequestView::render(LabSamplesGroupedViewState state, LabSamplesViewActions actions) {
    state_ = std::move(state);
    actions_ = std::move(actions);
    // The same ids as a set, since the selection is looked up for every sample and group.
    selection_ = QSet<QString>(state_.selectedIds.begin(), state_.selectedIds.end());
    // Its own copy, so that showChanges writes into it without copying the page.
    state_.samples.detach();
    groups_ = labGroupSamplesByRequest(state_.samples);
    // Both indexes hold positions, which stay right until the next render because showChanges
    // replaces samples in place and never adds, removes or moves one.
    sampleIndex_.clear();
    for (qsizetype i = 0; i < state_.samples.size(); ++i) sampleIndex_.insert(state_.samples[i].uuid, i);
    groupIndex_.clear();
    for (qsizetype i = 0; i < groups_.size(); ++i) groupIndex_.insert(groups_[i].key, i);
    rebuild();
}

// Returns false when a sample is not on this page or now belongs to another group, since the kept
// groups cannot show that. A sample whose selection changed has to be in the list too, even if
// nothing else about it did: groups without a listed sample are not refreshed.
bool LabSamplesGroupedByRequestView::showChanges(const QList<LabSampleDTO>& samples, const QStringList& selectedIds) {
    // All samples are checked before the first write, so a false return leaves the view exactly as
    // it was.
    for (const LabSampleDTO& sample : samples) {
        const auto at = sampleIndex_.constFind(sample.uuid);
        if (at == sampleIndex_.cend() || labSampleGroupKey(state_.samples[*at]) != labSampleGroupKey(sample)) return false;
    }
    state_.selectedIds = selectedIds;
    selection_ = QSet<QString>(selectedIds.begin(), selectedIds.end());
    // The groups in the order first met, without repeats: samples from groups 2, 0 and 2 give
    // touched 2, 0, and changedOf holds two samples for group 2.
    QList<qsizetype> touched;
    QHash<qsizetype, QList<LabSampleDTO>> changedOf;
    for (const LabSampleDTO& sample : samples) {
        state_.samples[sampleIndex_.value(sample.uuid)] = sample;
        const qsizetype g = groupIndex_.value(labSampleGroupKey(sample));
        // The groups keep their own copies of the samples, so a change has to be written here as
        // well as into the page.
        for (LabSampleDTO& kept : groups_[g].samples) {
            if (kept.uuid == sample.uuid) kept = sample;
        }
        if (!changedOf.contains(g)) touched.push_back(g);
        changedOf[g].push_back(sample);
    }
    // The new selection may bring, drop or change the bulk bar even when the groups stay as they
    // are.
    applyGroupRows();
    for (const qsizetype g : touched) {
        LabSampleRequestGroup& group = groups_[g];
        // The header's details are read again from the first sample, which may be one of the
        // changed ones. This has to precede fillGroup, which compares the header's look.
        labHeadGroup(group, group.samples.front());
        fillGroup(group, &changedOf[g]);
    }
    return true;
}

void LabSamplesGroupedByRequestView::toggleCollapsed(const QString& key) {
    // remove tells whether the key was there, so one line covers both directions. The set is kept
    // by group key across renders, so a group that returns with a later page is still collapsed.
    if (!collapsed_.remove(key)) collapsed_.insert(key);
    rebuild();
}

void LabSamplesGroupedByRequestView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // Rebuilds when the width crosses the limit between table and cards, not on every resize step.
    // Without groups there is nothing to switch.
    if (!groups_.isEmpty() && usesTable() != builtForTable_) rebuild();
}

// Null when the sample is no longer on the page. The pointer leads into the kept page, so look it
// up for each use and do not store it across a render.
const LabSampleDTO* LabSamplesGroupedByRequestView::sampleOf(const QString& uuid) const {
    const auto it = sampleIndex_.constFind(uuid);
    return it == sampleIndex_.cend() ? nullptr : &state_.samples[*it];
}

// Puts the content where the scrolling happens: inside the own scroll area, or straight in the
// column when the body is not to scroll. Calling it again with the same setting moves nothing.
void LabSamplesGroupedByRequestView::placeContent() {
    if (state_.bodyScrolls) {
        if (scroll_->widget() != content_) {
            column_->removeWidget(content_);
            scroll_->setWidget(content_);
        }
        scroll_->show();
    } else {
        // takeWidget gives up ownership without deleting the content, which the column then takes
        // over.
        if (scroll_->widget() == content_) scroll_->takeWidget();
        if (column_->indexOf(content_) < 0) column_->addWidget(content_);
        scroll_->hide();
    }
    // Changing a widget's parent hides it, so it is shown again after a move in either direction.
    content_->show();
}

// Brings every group in line with the stored state. The order matters: the shared looks come first
// because the rows compare them, then the group frames, and last the contents, which need the
// GroupParts that groupFrame creates.
void LabSamplesGroupedByRequestView::rebuild() {
    // Decided once, so that all groups use the same form and resizeEvent can tell when it no
    // longer fits.
    builtForTable_ = usesTable();
    // What every look shares, read once a render.
    language_ = PlatformLocalizationEngine::currentLanguage();
    // The primary colour stands for the theme: "#336699" with language "en" gives "#336699en". A
    // change of either builds the headers, tables and cards again.
    tableLook_ = design::controlThemeFor(this).primary.name() + language_;
    headerShared_ =
        QStringList{tableLook_, yes(state_.capabilities.contains(QStringLiteral("laboratory.sample.accept")))}.join(QChar(u' '));
    // Cards gone with their group or page leave nothing to update.
    cardParts_.removeIf([](const auto& entry) { return !entry.value().check && !entry.value().button; });
    placeContent();
    bulkLook_ = QString(u'\u0002');  // none yet: the rows are applied
    applyGroupRows();
    // Runs after the rows are applied, when a group that left the page has no widget any more and
    // its parts can go.
    for (auto it = groupParts_.begin(); it != groupParts_.end();) {
        it = groupRows_->widget(it->first) ? std::next(it) : groupParts_.erase(it);
    }
    for (const LabSampleRequestGroup& group : groups_) fillGroup(group);
}

// Adds, drops or renews the bulk bar and keeps one frame per group. The bar needs the accept right
// as well as a selection; without either its look is empty.
void LabSamplesGroupedByRequestView::applyGroupRows() {
    const bool mayAccept = state_.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    const bool bulk = mayAccept && !state_.selectedIds.isEmpty();
    // The count is the bar's whole look: going from 2 to 3 selected samples turns "2" into "3" and
    // builds it again, while swapping one sample for another leaves it alone.
    const QString bulkLook = bulk ? QString::number(state_.selectedIds.size()) : QString();
    // The groups stay while the page does: only the bar can come, go or change.
    if (bulkLook == bulkLook_) return showBulkRunning();
    bulkLook_ = bulkLook;
    // The bar goes first to stand above the groups. Groups have an empty look, so a frame lives as
    // long as its key is present and fillGroup updates what is inside.
    QList<design::KeyedRows::Row> rows;
    if (bulk) rows.append({kBulkKey, bulkLook, [this] { return bulkBar(); }});
    for (const LabSampleRequestGroup& group : groups_)
        rows.append({group.key, {}, [this, key = group.key] { return groupFrame(key); }});
    groupRows_->apply(rows);
    showBulkRunning();
}

// Compares what each button shows with what it should show, and sets parameters where they differ.
// While an action runs no bulk button can be pressed, but just the one marked showsLoading
// displays it.
void LabSamplesGroupedByRequestView::showBulkRunning() {
    const bool running = state_.actionRunning;
    for (const BulkButton& each : bulkButtons_) {
        if (!each.button || (each.button->params().isLoading == (each.showsLoading && running) &&
                             bool(each.button->params().onPressed) == (!running && each.params.onPressed)))
            continue;
        // Starts from the stored idle parameters, so the callback removed during an action is back
        // once it ends.
        design::NuvraButtonParams params = each.params;
        params.isLoading = each.showsLoading && running;
        if (running) params.onPressed = {};
        each.button->setParams(std::move(params));
    }
}

// The running state is in none of the looks, so this rebuild can keep bar, headers and cards and
// switch their buttons and boxes. The tables get the state through their context.
void LabSamplesGroupedByRequestView::showActionRunning(bool running) {
    if (state_.actionRunning == running) return;
    state_.actionRunning = running;
    rebuild();
}

// Fills one group. Without `changed` everything is worked out from the group's samples; with it,
// the acceptable set and the table rows are updated for those samples alone. The group's frame
// must exist, or at() throws.
void LabSamplesGroupedByRequestView::fillGroup(const LabSampleRequestGroup& group, const QList<LabSampleDTO>* changed) {
    GroupParts& parts = groupParts_.at(group.key);
    if (changed) {
        for (const LabSampleDTO& sample : *changed) {
            // A change can go either way, so the sample is put in or taken out. Inserting an id
            // that is already there does nothing.
            if (LabSampleActionEligibility::evaluate(sample, state_.capabilities).canAccept) {
                parts.acceptable.insert(sample.uuid);
            } else {
                parts.acceptable.remove(sample.uuid);
            }
        }
    } else {
        parts.acceptable.clear();
        for (const LabSampleDTO& sample : labAcceptableSamples(group.samples, state_.capabilities))
            parts.acceptable.insert(sample.uuid);
    }
    const bool expanded = !collapsed_.contains(group.key);
    // Changed samples change the header only when it shows their request's details.
    const QString look = headerLook(group);
    // A full fill applies the rows even when the header is unchanged, because the body may have
    // switched between table and cards, which the header's look does not tell.
    if (!changed || look != parts.headerLook) {
        parts.headerLook = look;
        // This builder holds the group by reference and so must run before apply returns. The
        // lines below rely on that too, as they use the widgets the builders store in parts.
        QList<design::KeyedRows::Row> inner{{kHeaderKey, look, [this, &group] { return groupHeader(group); }}};
        // The rows and cards follow the samples; only the theme and language build their holder again.
        if (expanded && builtForTable_) {
            inner.append({kTableKey, tableLook_, [this, key = group.key] { return groupTable(key); }});
        } else if (expanded) {
            inner.append({kCardsKey, tableLook_, [this, key = group.key] { return groupCards(key); }});
        }
        // A collapsed group lists its header alone, which drops the table or the cards.
        parts.parts->apply(inner);
    }
    // Comes after apply because a newly built header has empty count chips.
    showCounts(parts, group);
    if (expanded && builtForTable_ && parts.table) {
        const LabSamplesRegisterContext context{state_.capabilities, selection_, state_.actionRunning, language_};
        // Adds up the rows the table reports as built; showCards adds its cards to the same
        // counter.
        rowsBuilt_ += changed ? parts.table->updateRows(*changed, context) : parts.table->update(group.samples, context);
    } else if (expanded && parts.cards) {
        // Takes the whole group even for a few changed samples; the looks decide which cards are
        // built again.
        showCards(parts, group);
    }
}

// Gives null for an unknown or collapsed group and while cards are shown, whatever the stored
// pointer says.
LabSamplesRegisterTable* LabSamplesGroupedByRequestView::tableOf(const QString& groupKey) const {
    const auto it = groupParts_.find(groupKey);
    return it == groupParts_.end() || collapsed_.contains(groupKey) || !builtForTable_ ? nullptr : it->second.table.data();
}

QWidget* LabSamplesGroupedByRequestView::bulkBar() {
    const design::ControlTheme theme = design::controlThemeFor(this);
    auto* bar = new QWidget;
    bar->setObjectName(QStringLiteral("samples_bulk_action_bar"));
    bar->setAttribute(Qt::WA_StyledBackground);
    // Selected by object name, so that the background and border do not spread to the child
    // widgets.
    bar->setStyleSheet(QStringLiteral("#samples_bulk_action_bar{background:%1;border:1px solid %2;border-radius:10px;}")
                           .arg(rgba(tint(theme.primary, 0.08)), rgba(tint(theme.primary, 0.3))));
    auto* row = design::paddedRow(bar, QMargins(12, 8, 12, 8));
    auto* icon = new design::IconView(bar);
    icon->setIcon(QStringLiteral("checklist"), 18, theme.primary);
    row->addWidget(icon);
    const QString count = QString::number(state_.selectedIds.size());
    row->addWidget(
        textLabel(samplesHubText("lbl_samples_selected_count", QStringLiteral("count"), count), bar, theme.primary, 600));
    row->addStretch(1);
    // The entries belong to the bar being replaced; the new buttons are added below.
    bulkButtons_.clear();
    const auto button = [&](const char* key, const QString& label, const char* icon, design::NuvraButtonVariant variant,
                            const std::function<void()>& callback, bool loading) {
        design::NuvraButtonParams params;
        params.label = label;
        params.icon = QString::fromLatin1(icon);
        params.variant = variant;
        params.isCompact = true;
        // A missing callback leaves the button in the bar but without an action.
        if (callback) params.onPressed = callback;
        // Built idle even during an action: applyGroupRows calls showBulkRunning once the bar
        // stands.
        auto* b = new design::NuvraButton(params, bar);
        b->setObjectName(QString::fromLatin1(key));
        row->addWidget(b);
        // The idle parameters are kept beside the button, which got its own copy above, so moving
        // them here is fine.
        bulkButtons_.append({b, std::move(params), loading});
    };
    button("btn_bulk_accept_selected", samplesHubText("btn_bulk_accept_selected", QStringLiteral("count"), count), "check_circle",
           design::NuvraButtonVariant::primary, actions_.acceptSelected, true);
    button("btn_print_selected_labels", samplesHubText("btn_print_selected_labels"), "qr_code_2",
           design::NuvraButtonVariant::outlined, actions_.printSelected, false);
    button("btn_clear_sample_selection", samplesHubText("btn_clear_selection"), "close", design::NuvraButtonVariant::outlined,
           actions_.clearSelection, false);
    return bar;
}

QLabel* LabSamplesGroupedByRequestView::countChip(const QString& text, const QColor& color, QWidget* parent) {
    auto* chip = textLabel(text, parent, color, 600, 0.9);
    chip->setStyleSheet(
        QStringLiteral("color:%1;background:%2;border-radius:9px;padding:2px 8px;").arg(rgba(color), rgba(tint(color, 0.12))));
    return chip;
}

// Builds the empty shell of a group: a card around a column that fillGroup fills with header and
// body.
QWidget* LabSamplesGroupedByRequestView::groupFrame(const QString& key) {
    auto* inner = new QWidget;
    auto* column = design::flushColumn(inner, 0);
    // Starts with fresh parts, so no pointer into an earlier frame of the same key survives.
    groupParts_[key] = GroupParts{std::make_unique<design::KeyedRows>(column), {}};
    design::NuvraCardParams params;
    params.style.variant = design::NuvraCardVariant::raised;
    params.padding = QMargins(0, 0, 0, 0);
    auto* frame = new design::NuvraCard(inner, std::move(params));
    frame->setObjectName(QStringLiteral("sample_request_group_") + key);
    return frame;
}

// Lists what makes a header be built again. An open group "R1" with samples, no requester and
// project "P" gives the lines R1, an empty one, P, 0, 0 and then the shared look. Anything new
// that groupHeader draws belongs here, unless it is updated on the kept header.
QString LabSamplesGroupedByRequestView::headerLook(const LabSampleRequestGroup& group) const {
    // Counts and the group's selection are not part of it: showCounts updates them.
    return QStringList{labRequestGroupTitle(group),       group.requester.value_or(QString()),
                       group.project.value_or(QString()), yes(collapsed_.contains(group.key)),
                       yes(group.samples.isEmpty()),      headerShared_}
        .join(QChar(u'\n'));
}

// Null once the group has left the page. The pointer leads into groups_, which each render
// replaces.
const LabSampleRequestGroup* LabSamplesGroupedByRequestView::groupOf(const QString& key) const {
    for (const LabSampleRequestGroup& group : groups_) {
        if (group.key == key) return &group;
    }
    return nullptr;
}

// Updates the parts of a header that change without a rebuild: counts, visibility, running state
// and check state. The accept button and the box are hidden while no sample can be accepted.
void LabSamplesGroupedByRequestView::showCounts(GroupParts& parts, const LabSampleRequestGroup& group) {
    const QSet<QString>& acceptable = parts.acceptable;
    const auto setText = [](QLabel* label, const QString& text) {
        if (!label) return;
        if (label->text() != text) label->setText(text);
        // Fixed at its text's size, a new count of as many digits lays nothing out again.
        const QSize size = label->sizeHint();
        if (label->minimumSize() != size || label->maximumSize() != size) label->setFixedSize(size);
    };
    const auto show = [](QWidget* widget, bool on) {
        // Asks whether the widget would show within its parent, so the answer is right even while
        // the view itself is hidden, when isVisible would be false for all.
        if (widget && widget->isVisibleTo(widget->parentWidget()) != on) widget->setVisible(on);
    };
    setText(parts.samplesChip,
            samplesHubText("lbl_group_samples_count", QStringLiteral("count"), QString::number(group.samples.size())));
    setText(parts.acceptableChip,
            samplesHubText("lbl_group_received_count", QStringLiteral("count"), QString::number(acceptable.size())));
    show(parts.acceptableChip, !acceptable.isEmpty());
    show(parts.acceptAll, !acceptable.isEmpty());
    show(parts.box, !acceptable.isEmpty());
    showRunning(parts, group.key);
    // Setting the state from code does not pass through nextCheckState, so it asks for no toggle.
    if (const Qt::CheckState state = labGroupCheckState(acceptable, selection_); parts.box && parts.box->checkState() != state)
        parts.box->setCheckState(state);
}

design::NuvraButtonParams LabSamplesGroupedByRequestView::acceptAllParams(const QString& key) const {
    const bool running = state_.actionRunning;
    design::NuvraButtonParams accept;
    accept.label = samplesHubText("btn_accept_all_request_samples");
    accept.icon = QStringLiteral("done_all");
    accept.isCompact = true;
    accept.isLoading = running;
    if (!running && actions_.acceptRequest) {
        // The group as it is at the click: its header outlives renders.
        accept.onPressed = [this, key] {
            const LabSampleRequestGroup* now = groupOf(key);
            // The callback is tested again at the click, as a later render may have replaced the
            // actions. The number passed on is worked out then too: of five samples with three
            // acceptable it is 3.
            if (now == nullptr || !actions_.acceptRequest) return;
            actions_.acceptRequest(now->requestUuid, labRequestGroupTitle(*now),
                                   int(labAcceptableSamples(now->samples, state_.capabilities).size()));
        };
    }
    return accept;
}

design::NuvraIconButtonParams LabSamplesGroupedByRequestView::printParams(const QString& key) const {
    design::NuvraIconButtonParams print;
    print.icon = QStringLiteral("qr_code_2");
    print.tooltip = samplesHubText("btn_print_request_labels");
    print.color = design::controlThemeFor(this).primary;
    if (!state_.actionRunning && actions_.printRequest) {
        print.onPressed = [this, key] {
            // Hands over all samples of the group, not just the acceptable ones.
            const LabSampleRequestGroup* now = groupOf(key);
            if (now && actions_.printRequest) actions_.printRequest(now->requestUuid, now->samples);
        };
    }
    return print;
}

// Returns early when the header already shows the state, so a plain refresh of the counts does not
// touch the buttons. Otherwise the parameters are made afresh, which also removes or restores
// their callbacks.
void LabSamplesGroupedByRequestView::showRunning(GroupParts& parts, const QString& key) {
    const bool running = state_.actionRunning;
    if (parts.shownRunning == running) return;
    parts.shownRunning = running;
    if (parts.box) parts.box->setEnabled(!running);
    if (parts.acceptAll) parts.acceptAll->setParams(acceptAllParams(key));
    if (parts.print) parts.print->setIconParams(printParams(key));
}

// Builds the header and stores in the group's parts the widgets that showCounts and showRunning
// update later. What the rights or the group rule out is not created, so its pointer may be null.
QWidget* LabSamplesGroupedByRequestView::groupHeader(const LabSampleRequestGroup& group) {
    GroupParts& parts = groupParts_.at(group.key);
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool mayAccept = state_.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    const bool running = state_.actionRunning;
    const bool expanded = !collapsed_.contains(group.key);
    auto* header = new QWidget;
    header->setObjectName(QStringLiteral("sample_request_group_header"));
    header->setAttribute(Qt::WA_StyledBackground);
    // The bottom line parts the header from the body and is left out when the group is collapsed.
    header->setStyleSheet(QStringLiteral("#sample_request_group_header{background:%1;%2border-top-left-radius:10px;"
                                         "border-top-right-radius:10px;}")
                              .arg(rgba(tint(theme.primary, 0.04)),
                                   expanded ? QStringLiteral("border-bottom:1px solid %1;").arg(rgba(theme.border)) : QString()));
    auto* flow = design::paddedRow(header, QMargins(12, 8, 12, 8), 8);

    auto* start = new QWidget(header);
    auto* startRow = design::flushRow(start, 8);
    if (mayAccept) {
        // The group as it is at the click: its header outlives renders.
        auto* box = new GroupCheckBox(
            [this, key = group.key] {
                // The click passes the acceptable samples alone, the same set the check state is
                // worked out from.
                const LabSampleRequestGroup* now = groupOf(key);
                if (now && actions_.toggleGroup) actions_.toggleGroup(labAcceptableSamples(now->samples, state_.capabilities));
            },
            start);
        box->setObjectName(QStringLiteral("chk_group_") + group.key);
        box->setToolTip(samplesHubText("tooltip_select_all_in_request"));
        box->setEnabled(!running);
        startRow->addWidget(box);
        parts.box = box;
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
        // The title becomes rich text to act as a link, so it is escaped: an ampersand or angle
        // bracket in it would otherwise be read as markup.
        title = new QLabel(
            QStringLiteral("<a href=\"#\" style=\"color:%1;\">%2</a>").arg(theme.primary.name(), text.toHtmlEscaped()), start);
        QFont font = title->font();
        font.setWeight(QFont::Bold);
        title->setFont(font);
        title->setCursor(Qt::PointingHandCursor);
        // The "#" target leads nowhere by itself, because a QLabel does not open links unless told
        // to; the signal does the work.
        connect(title, &QLabel::linkActivated, this, [open = actions_.openRequest, uuid = group.requestUuid] {
            if (open) open(uuid);
        });
    }
    title->setObjectName(QStringLiteral("sample_request_group_title"));
    titles->addWidget(title);
    QStringList details;
    for (const std::optional<QString>& part : {group.requester, group.project}) {
        // Blank parts are skipped, so a requester of " Ward 3 " with an empty project reads "Ward
        // 3" with no bullet.
        if (part && !part->trimmed().isEmpty()) details.push_back(part->trimmed());
    }
    if (!details.isEmpty())
        titles->addWidget(textLabel(details.join(QStringLiteral(" \u2022 ")), start, theme.textSecondary, 400, 0.9));
    startRow->addLayout(titles);
    flow->addWidget(start);
    flow->addStretch(1);

    auto* end = new QWidget(header);
    auto* endRow = design::flushRow(end, 6);
    // Left without text here; showCounts sets the number and fixes the size.
    parts.samplesChip = countChip({}, theme.secondary, end);
    parts.samplesChip->setObjectName(QStringLiteral("lbl_group_samples_count_") + group.key);
    endRow->addWidget(parts.samplesChip);
    parts.acceptableChip = countChip({}, theme.primary, end);
    parts.acceptableChip->setObjectName(QStringLiteral("lbl_group_received_count_") + group.key);
    endRow->addWidget(parts.acceptableChip);
    // The buttons below are made for the current state, so showRunning has nothing to do until it
    // changes.
    parts.shownRunning = running;
    if (!group.samples.isEmpty()) {
        // The group as it is at the click: its header outlives renders.
        auto* printButton = new design::NuvraIconButton(printParams(group.key), end);
        printButton->setObjectName(QStringLiteral("btn_print_request_labels_") + group.key);
        endRow->addWidget(printButton);
        parts.print = printButton;
    }
    // Standalone samples have no request to accept as a whole; they can still be chosen with the
    // group's box.
    if (mayAccept && !group.isStandalone()) {
        auto* acceptButton = new design::NuvraButton(acceptAllParams(group.key), end);
        acceptButton->setObjectName(QStringLiteral("btn_accept_all_request_") + group.key);
        endRow->addWidget(acceptButton);
        parts.acceptAll = acceptButton;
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

// Unlike the group's box, this one flips by itself at the click.
QCheckBox* LabSamplesGroupedByRequestView::sampleCheckBox(const LabSampleDTO& sample, QWidget* parent) {
    auto* box = new QCheckBox(parent);
    box->setObjectName(QStringLiteral("chk_sample_") + sample.uuid);
    box->setChecked(selection_.contains(sample.uuid));
    box->setEnabled(!state_.actionRunning);
    // clicked comes from the user, not from setChecked, so building the box asks for no toggle.
    connect(box, &QCheckBox::clicked, this, [toggle = actions_.toggleSample, uuid = sample.uuid] {
        if (toggle) toggle(uuid);
    });
    return box;
}

// Picks the one button a card offers. The order is the priority: accept, then receive, then
// execution, so a sample that allows both of the first two shows accept. None of them gives no
// button.
std::optional<LabSamplesGroupedByRequestView::CardAction> LabSamplesGroupedByRequestView::sampleAction(
    const LabSampleDTO& sample) const {
    const LabSampleActionEligibility can = LabSampleActionEligibility::evaluate(sample, state_.capabilities);
    CardAction action;
    design::NuvraButtonParams& params = action.params;
    params.isCompact = true;
    LabSampleCallback callback;
    bool enabled = !state_.actionRunning;
    if (can.canAccept) {
        params.label = samplesHubText("btn_accept_sample");
        callback = actions_.accept;
        action.key = "btn_accept_sample";
    } else if (can.canReceive) {
        params.label = samplesHubText("btn_receive_sample");
        params.variant = design::NuvraButtonVariant::outlined;
        callback = actions_.receive;
        action.key = "btn_receive_sample";
    } else if (can.canGoToExecution) {
        params.label = samplesHubText("btn_go_to_execution");
        params.variant = design::NuvraButtonVariant::outlined;
        callback = actions_.goToExecution;
        action.key = "btn_go_to_execution";
        // Going to the execution stays possible while an action runs, unlike accept and receive.
        enabled = true;
    } else {
        return std::nullopt;
    }
    if (enabled && callback) {
        // Looks the sample up at the click, so the callback gets its current data and a sample
        // that left the page does nothing.
        params.onPressed = [this, callback, uuid = sample.uuid] {
            if (const LabSampleDTO* now = sampleOf(uuid)) callback(*now);
        };
    }
    return action;
}

void LabSamplesGroupedByRequestView::showCardsRunning(const LabSampleRequestGroup& group) {
    // Kept cards show whether an action runs without being built again.
    const bool running = state_.actionRunning;
    for (const LabSampleDTO& sample : group.samples) {
        const auto it = cardParts_.find(sample.uuid);
        // Cards just built carry the current state and are skipped, as are samples without a
        // stored card.
        if (it == cardParts_.end() || it->shownRunning == running) continue;
        it->shownRunning = running;
        if (it->check) it->check->setEnabled(!running);
        if (it->button) {
            // The allowed actions are part of cardLook, so a kept button still belongs to the
            // action worked out here.
            if (std::optional<CardAction> action = sampleAction(sample)) it->button->setParams(std::move(action->params));
        }
    }
}

// Builds an empty table and connects it; fillGroup supplies the rows. The handlers read actions_
// when they run, so a kept table follows the actions of later renders.
QWidget* LabSamplesGroupedByRequestView::groupTable(const QString& key) {
    auto* table = new LabSamplesRegisterTable;
    table->setObjectName(QStringLiteral("grouped_table_") + key);
    connect(table->registerModel(), &LabSamplesRegisterModel::toggleRequested, this, [this](const QString& uuid) {
        if (actions_.toggleSample) actions_.toggleSample(uuid);
    });
    connect(table, &LabSamplesRegisterTable::openRequested, this, [this](const QString& uuid) {
        if (const LabSampleDTO* now = sampleOf(uuid); now && actions_.openSample) actions_.openSample(*now);
    });
    connect(table, &LabSamplesRegisterTable::actionRequested, this, [this](const QString& uuid, const QString& action) {
        const LabSampleDTO* now = sampleOf(uuid);
        if (now == nullptr) return;
        // Keys other than the two named here go to the execution callback, so a new row action
        // needs its own case.
        const LabSampleCallback& callback = action == QLatin1String("btn_accept_sample")    ? actions_.accept
                                            : action == QLatin1String("btn_receive_sample") ? actions_.receive
                                                                                            : actions_.goToExecution;
        if (callback) callback(*now);
    });
    // fillGroup reads this pointer right after the rows are applied.
    groupParts_.at(key).table = table;
    return table;
}

// Lists what makes a card be built again. The three rights form one field, so a sample that can
// just be accepted gives "100". The running state is left out because showCardsRunning handles it
// on kept cards.
QString LabSamplesGroupedByRequestView::cardLook(const LabSampleDTO& sample) const {
    const LabSampleActionEligibility can = LabSampleActionEligibility::evaluate(sample, state_.capabilities);
    return QStringList{sample.barcode,
                       labGroupedSampleType(sample),
                       labGroupedAllocatedTest(sample, language_),
                       labGroupedReceivedDate(sample),
                       LabSampleStatus::toWireString(sample.status),
                       yes(selection_.contains(sample.uuid)),
                       yes(can.canAccept) + yes(can.canReceive) + yes(can.canGoToExecution),
                       headerShared_}
        .join(QChar(u'\t'));
}

QWidget* LabSamplesGroupedByRequestView::groupCards(const QString& key) {
    auto* grid = new design::NuvraResponsiveCardGrid;
    grid->setObjectName(QStringLiteral("grouped_cards_") + key);
    groupParts_.at(key).cards = grid;
    return grid;
}

void LabSamplesGroupedByRequestView::showCards(GroupParts& parts, const LabSampleRequestGroup& group) {
    design::NuvraResponsiveCardGridConfig config;
    // The grid lies in content that is scrolled as a whole, so it takes its full height and leaves
    // the gestures alone.
    config.scrollable = false;
    config.takesScrollGestures = false;
    QList<design::NuvraKeyedCard> cards;
    cards.reserve(group.samples.size());
    for (const LabSampleDTO& sample : group.samples) {
        // Finds the sample when the card is built and gives no card if it is gone.
        cards.append({sample.uuid, cardLook(sample), [this, uuid = sample.uuid](QWidget* parent) -> QWidget* {
                          const LabSampleDTO* now = sampleOf(uuid);
                          return now ? sampleCard(*now, parent) : nullptr;
                      }});
    }
    rowsBuilt_ += parts.cards->setCards(config, cards);
    // Has to follow setCards, which adds the parts of new cards to cardParts_.
    showCardsRunning(group);
}

// Builds one card and records its box and button in cardParts_ for later changes of the running
// state.
QWidget* LabSamplesGroupedByRequestView::sampleCard(const LabSampleDTO& sample, QWidget* parent) {
    const design::ControlTheme theme = design::controlThemeFor(this);
    const bool mayAccept = state_.capabilities.contains(QStringLiteral("laboratory.sample.accept"));
    const bool selected = selection_.contains(sample.uuid);
    auto* body = new QWidget;
    auto* column = design::flushColumn(body, 6);
    auto* top = new QHBoxLayout;
    QCheckBox* check = nullptr;
    // A sample that cannot be accepted gets no box, as the selection serves accepting.
    if (mayAccept && LabSampleActionEligibility::evaluate(sample, state_.capabilities).canAccept) {
        check = sampleCheckBox(sample, body);
        top->addWidget(check);
    }
    top->addWidget(textLabel(sample.barcode, body, theme.primary, 700), 1);
    top->addWidget(new SampleStatusBadge(LabSampleStatus::toWireString(sample.status), body));
    column->addLayout(top);
    column->addWidget(textLabel(labGroupedSampleType(sample), body, theme.textPrimary));
    column->addWidget(textLabel(labGroupedAllocatedTest(sample, language_), body, theme.textSecondary));
    auto* bottom = new QHBoxLayout;
    bottom->addWidget(textLabel(labGroupedReceivedDate(sample), body, theme.textSecondary), 1);
    // The reference stays valid because nothing below adds to cardParts_. The assignment also
    // drops the pointers of an earlier card for the same sample.
    CardParts& kept = cardParts_[sample.uuid];
    kept = {check, nullptr, state_.actionRunning};
    if (std::optional<CardAction> action = sampleAction(sample)) {
        kept.button = new design::NuvraButton(std::move(action->params), body);
        kept.button->setObjectName(QString::fromLatin1(action->key));
        bottom->addWidget(kept.button);
    }
    column->addLayout(bottom);
    design::NuvraCardParams card;
    card.style.variant = design::NuvraCardVariant::outlined;
    // The selection is drawn at build time, which is why cardLook includes it.
    if (selected) {
        card.style.backgroundColor = tint(theme.primary, 0.06);
        card.style.borderColor = theme.primary;
    }
    card.onTap = [this, uuid = sample.uuid] {
        if (const LabSampleDTO* now = sampleOf(uuid); now && actions_.openSample) actions_.openSample(*now);
    };
    auto* frame = new design::NuvraCard(body, std::move(card), parent);
    frame->setObjectName(QStringLiteral("grouped_sample_card_") + sample.uuid);
    return frame;
}

}  // namespace nuvra::lab
