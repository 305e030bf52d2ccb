/*
 * Gives the autocomplete field its behaviour for an entity type T. The controller holds the query,
 * results and current value; each change it signals redraws the field through the base class,
 * which reads fieldLook and panelContent. Picks end in selectValue, which updates the controller,
 * recents, text and listener in that order, while typing goes through setAndReport and leaves the
 * text alone. Recently used entities are loaded by id and take the place of results while the
 * input is blank. Coroutines check that the widget still exists after a wait before they touch it.
 */
#pragma once

#include "platform/common/async.h"
#include "platform/design_system/components/inputs/cache/nuvra_recent_lookup_store.h"
#include "platform/design_system/components/lookup/nuvra_autocomplete_field_base.h"
#include "platform/design_system/components/lookup/nuvra_lookup_controller.h"
#include "platform/localization/localization_extension.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>

#include <memory>

namespace nuvra::design {

// The adapter is used without a null check and must be set. Recents need both entityType and idOf,
// and T needs operator== so that the panel can mark the selected row.
template <typename T>
struct NuvraEntityAutocompleteSettings {
    std::shared_ptr<NuvraLookupProvider<T>> provider;
    std::shared_ptr<const NuvraLookupPresentationAdapter<T>> adapter;
    NuvraAutocompleteSelectionPolicy selectionPolicy = NuvraAutocompleteSelectionPolicy::suggestionOnly;
    std::optional<NuvraLookupScope> scope;
    QVariantMap filters;
    std::optional<QString> initialId;
    // Takes precedence over initialId on construction: when it is set, no lookup by id is started.
    std::optional<NuvraSelectedEntity<T>> initialValue;
    std::function<void(const std::optional<NuvraAutocompleteValue<T>>&)> onChanged;
    // Offered only under the freeTextCreateable policy; an empty result means nothing was created
    // and leaves the value as it is.
    std::function<QCoro::Task<std::optional<T>>(QString)> onCreate;
    std::optional<QString> label;
    std::optional<QString> hint;
    bool required = false;
    // Besides opening on focus, this lifts the minimum query length, shows the arrow button and
    // lists search results after the recents.
    bool openOnFocus = false;
    // Compared with the trimmed text, so spaces do not count towards it.
    int minQueryLength = 0;
    std::chrono::milliseconds debounce{300};
    // Runs last in validate, after the built-in checks have passed, and also sees an empty value.
    std::function<std::optional<QString>(const std::optional<NuvraAutocompleteValue<T>>&)> validator;
    std::optional<QString> entityType;
    std::function<QString(const T&)> idOf;
    std::function<bool(const T&)> recentFilter;
    Clock* clock = nullptr;  // the system clock when none
};

// The search-and-pick form field over any entity type.
template <typename T>
class NuvraEntityAutocomplete : public NuvraAutocompleteFieldBase {
public:
    using Value = NuvraAutocompleteValue<T>;
    using Settings = NuvraEntityAutocompleteSettings<T>;

    // The controller has to exist before anything that redraws, because fieldLook and panelContent
    // read it. The initial value is shown without a call to onChanged; an initial id is resolved
    // in the background and does report.
    explicit NuvraEntityAutocomplete(Settings settings, QWidget* parent = nullptr)
        : NuvraAutocompleteFieldBase(parent), settings_(std::move(settings)) {
        controller_ = std::make_unique<NuvraLookupController<T>>(NuvraLookupControllerOptions<T>{
            settings_.provider, settings_.scope, settings_.filters,
            // Fields that open on focus search shorter texts too.
            settings_.openOnFocus ? 0 : settings_.minQueryLength, settings_.initialValue, settings_.debounce, settings_.clock});
        QObject::connect(controller_.get(), &NuvraLookupControllerSignal::changed, this, [this] { refresh(); });
        if (settings_.initialValue) {
            setInputText(settings_.adapter->title(settings_.initialValue->entity));
        } else if (settings_.initialId && !settings_.initialId->isEmpty()) {
            fireAndForget(resolveInitialEntity(*settings_.initialId), QStringLiteral("lookup initial id"));
        }
        refresh();
    }

    // Runs while this class is still whole; once the base destructor starts, its hooks can no
    // longer be answered from here.
    ~NuvraEntityAutocomplete() override {
        closePanel();
        controller_->dispose();
    }

    NuvraLookupController<T>& controller() const { return *controller_; }
    const Settings& settings() const { return settings_; }
    const std::vector<T>& recentItems() const { return recentItems_; }

    // The recent key of this field.
    QString recentKey() const {
        return recentLookupKey(settings_.entityType.value_or(QString()),
                               settings_.scope ? lookupScopeName(*settings_.scope) : QString(), settings_.filters);
    }
    bool recentEnabled() const { return settings_.entityType.has_value() && bool(settings_.idOf); }
    bool showingRecents() const { return recentEnabled() && input()->text().trimmed().isEmpty() && !recentItems_.empty(); }

    // The one source of row order: painting, keys and clicks index into this list, so they have to
    // agree. With recents p2, p1 and results p1, p2, p3, a field that opens on focus shows p2, p1,
    // p3; without openOnFocus it shows only the recents.
    std::vector<T> displayItems() const {
        if (!showingRecents()) return controller_->results();
        std::vector<T> items = recentItems_;
        if (!settings_.openOnFocus) return items;
        QSet<QString> recentIds;
        for (const T& item : recentItems_) recentIds.insert(settings_.idOf(item));
        for (const T& result : controller_->results()) {
            if (!recentIds.contains(settings_.idOf(result))) items.push_back(result);
        }
        return items;
    }

    // Offers creation only when no result already carries the name, ignoring case and outer
    // spaces. The subtitle counts as well: the query " nurse " is not offered if a result has the
    // subtitle "Nurse".
    bool shouldShowCreateOption() const {
        if (settings_.selectionPolicy != NuvraAutocompleteSelectionPolicy::freeTextCreateable || !settings_.onCreate) {
            return false;
        }
        const QString query = controller_->query().trimmed().toLower();
        if (query.isEmpty()) return false;
        for (const T& result : controller_->results()) {
            if (settings_.adapter->title(result).trimmed().toLower() == query) return false;
            const auto subtitle = settings_.adapter->subtitle(result);
            if (subtitle && subtitle->trimmed().toLower() == query) return false;
        }
        return true;
    }

    // The form's check of this field; shows and returns its error.
    std::optional<QString> validate() {
        // The error is kept until the next validate; typing or picking in between does not clear
        // it.
        error_ = computeValidation();
        refresh();
        return error_;
    }

    // A new configuration of the same field (other settings keep their first values).
    void reconfigure(std::optional<QString> initialId, std::optional<NuvraSelectedEntity<T>> initialValue) {
        if (initialId != settings_.initialId && initialId && !initialId->isEmpty()) {
            settings_.initialId = initialId;
            fireAndForget(resolveInitialEntity(*initialId), QStringLiteral("lookup initial id"));
            return;
        }
        settings_.initialId = initialId;
        // Compared with the last configured value, not with the current one, so passing the same
        // configuration again does not overwrite what the user has picked since.
        if (initialValue != settings_.initialValue) {
            settings_.initialValue = initialValue;
            controller_->selectValue(initialValue ? std::optional<Value>(Value(*initialValue)) : std::nullopt);
            setInputText(initialValue ? settings_.adapter->title(initialValue->entity) : QString());
        }
    }

    // The common end of picking, creating, clearing and leaving. A disabled entity is refused
    // before anything changes, and the panel then stays open.
    void selectValue(std::optional<Value> value) {
        if (value) {
            if (const auto* selected = std::get_if<NuvraSelectedEntity<T>>(&*value)) {
                if (!settings_.adapter->isEnabled(selected->entity)) return;
            }
        }
        controller_->selectValue(value);
        if (value && recentEnabled()) {
            if (const auto* selected = std::get_if<NuvraSelectedEntity<T>>(&*value)) {
                const QString id = settings_.idOf(selected->entity);
                // Caching the entity now means the next load of recents needs no lookup for it.
                recentCache_.insert_or_assign(id, selected->entity);
                fireAndForget(NuvraRecentLookupStore::shared().record(recentKey(), id), QStringLiteral("recent lookup"));
            }
        }
        // An empty value leaves the text alone, so callers that want a blank input must clear it
        // themselves.
        if (value) setInputText(settings_.adapter->displayText(*value));
        // Reported after the controller and the text are updated, so a listener that reads the
        // field sees the new state.
        report(value);
        closePanel();
    }

protected:
    // First brings the value in line with the text, then decides what to search and show. With
    // "Carla Diaz" selected, deleting the last letter makes the text differ, so the entity is
    // dropped: freeTextAllowed reports the text "Carla Dia", the other policies report no value.
    void onUserEdited(const QString& text) override {
        const QString trimmed = text.trimmed();
        const auto& value = controller_->value();
        const bool freeTextAllowed = settings_.selectionPolicy == NuvraAutocompleteSelectionPolicy::freeTextAllowed;
        if (!value) {
            if (freeTextAllowed && !trimmed.isEmpty()) setAndReport(Value(NuvraFreeText<T>{trimmed}));
        } else if (settings_.adapter->displayText(*value) != text) {
            if (freeTextAllowed && !trimmed.isEmpty())
                setAndReport(Value(NuvraFreeText<T>{trimmed}));
            else
                setAndReport(std::nullopt);
        }
        // Without recents, blank text is handled like any other query; with them, it continues
        // below to the recent list.
        if (!recentEnabled() || !trimmed.isEmpty()) {
            if (trimmed.size() >= settings_.minQueryLength || settings_.openOnFocus) {
                controller_->onQueryChanged(text);
                openPanel();
            } else {
                controller_->clearResults();
                closePanel();
            }
            return;
        }
        // A field that opens on focus also queries for blank text, because displayItems appends
        // those results to the recents.
        if (settings_.openOnFocus)
            controller_->onQueryChanged(text);
        else
            controller_->clearResults();
        if (!recentItems_.empty()) {
            openPanel();
        } else {
            closePanel();
            // loadRecent opens the panel itself if it finds something and the input is still
            // focused and blank.
            fireAndForget(loadRecent(), QStringLiteral("recent lookups"));
        }
        refresh();
    }

    // With a minimum of 2 and no openOnFocus, a blank field starts no search and opens only once
    // its recents have arrived. With a minimum of 0 it opens at once.
    void onFocusGained() override {
        const QString text = input()->text();
        if (recentEnabled() && text.trimmed().isEmpty()) fireAndForget(loadRecent(), QStringLiteral("recent lookups"));
        if (!settings_.openOnFocus && text.trimmed().size() < settings_.minQueryLength) return;
        controller_->onQueryChanged(text, true);
        openPanel();
    }

    // Covers a tap on an input that already has focus, for example after Escape closed the panel,
    // when no new focus event comes.
    void onInputTapped() override {
        if (isPanelOpen()) return;
        if (settings_.openOnFocus || input()->text().trimmed().size() >= settings_.minQueryLength) {
            controller_->onQueryChanged(input()->text(), true);
            openPanel();
        }
    }

    // The text is cleared by hand because selectValue leaves it alone for an empty value.
    void onClearPressed() override {
        setInputText(QString());
        selectValue(std::nullopt);
        controller_->clearResults();
    }

    void onArrowPressed() override {
        if (isPanelOpen()) {
            closePanel();
            return;
        }
        // Gaining focus may already run onFocusGained and request the panel; the second request
        // below is then ignored as a duplicate.
        input()->setFocus();
        controller_->onQueryChanged(input()->text(), true);
        openPanel();
    }

    void onTilePressed(int index) override {
        const auto items = displayItems();
        // The list is computed again at the click and may be shorter than the one that was drawn,
        // so the index is checked.
        if (index < 0 || index >= int(items.size())) return;
        selectValue(Value(NuvraSelectedEntity<T>{items[size_t(index)]}));
    }

    void onCreatePressed() override { fireAndForget(triggerCreateOption(), QStringLiteral("lookup create")); }

    // Treats the n tiles and the optional create entry, at index n, as one ring. False lets the
    // key continue to the input.
    bool onKey(QKeyEvent* event) override {
        const auto items = displayItems();
        const int n = int(items.size());
        const bool create = shouldShowCreateOption();
        const int count = n + (create ? 1 : 0);
        const int index = highlightedIndex();
        switch (event->key()) {
        case Qt::Key_Down:
            if (count == 0) return false;
            // With 4 tiles and a create entry, count is 5: no highlight (-1) goes to 0, and the
            // create entry at 4 wraps to 0.
            setHighlightedIndex((index + 1) % count);
            return true;
        case Qt::Key_Up:
            if (count == 0) return false;
            setHighlightedIndex(((index + count - 1) % count + count) % count);
            return true;
        case Qt::Key_Enter:
        case Qt::Key_Return:
            if (index >= 0 && index < n) {
                const T& item = items[size_t(index)];
                // Enter on a disabled tile selects nothing but still counts as handled.
                if (settings_.adapter->isEnabled(item)) selectValue(Value(NuvraSelectedEntity<T>{item}));
                return true;
            }
            if (create && index == n) {
                onCreatePressed();
                return true;
            }
            return false;
        case Qt::Key_Escape: closePanel(); return true;
        default: return false;
        }
    }

    // The leaving rule. Remaining text is taken as free text when the policy is not
    // suggestionOnly; under suggestionOnly, text without a selected entity is erased. A selected
    // entity survives both cases as long as the input is not blank.
    void onPressOutside() override {
        const QString trimmed = input()->text().trimmed();
        const bool hasEntity = selectedEntityOf<T>(controller_->value()) != nullptr;
        if (!trimmed.isEmpty()) {
            if (settings_.selectionPolicy != NuvraAutocompleteSelectionPolicy::suggestionOnly) {
                if (!hasEntity) selectValue(Value(NuvraFreeText<T>{trimmed}));
                return;
            }
            if (hasEntity) return;
            setInputText(QString());
        }
        // Reached with a blank input; the test avoids reporting an empty value again when there
        // was none.
        if (controller_->value()) selectValue(std::nullopt);
    }

    AutocompleteFieldLook fieldLook() const override {
        AutocompleteFieldLook look;
        look.label = settings_.label;
        look.hint = settings_.hint;
        look.required = settings_.required;
        const T* entity = selectedEntityOf<T>(controller_->value());
        look.hasEntity = entity != nullptr;
        // Free text is not an entity, so it keeps the search icon and normal weight.
        look.prefixIcon =
            entity ? settings_.adapter->icon(*entity).value_or(QStringLiteral("check_circle")) : QStringLiteral("search");
        look.busy = controller_->isBusy();
        look.showArrow = settings_.openOnFocus;
        look.error = error_;
        return look;
    }

    AutocompletePanelContent panelContent() const override {
        AutocompletePanelContent content;
        content.busy = controller_->isBusy();
        content.recentHeader = showingRecents();
        const auto items = displayItems();
        const bool create = shouldShowCreateOption();
        // Messages appear only when there is nothing to list. A failed search behind visible
        // recents is therefore not shown, and a create entry replaces the "no results" text.
        if (!content.busy && items.empty()) {
            if (controller_->error()) {
                content.failure = nuvra::tr("autocomplete_load_failed") + QLatin1Char('\n') + *controller_->error();
            } else if (!create) {
                content.noResults = nuvra::tr("autocomplete_no_results");
            }
        }
        const T* selected = selectedEntityOf<T>(controller_->value());
        for (int i = 0; i < int(items.size()); ++i) {
            const T& item = items[size_t(i)];
            content.tiles.push_back(
                lookupTileLook(*settings_.adapter, item, selected && *selected == item, i == highlightedIndex()));
        }
        if (create) {
            content.createText =
                nuvra::tr("autocomplete_add_option").replace(QStringLiteral("{name}"), controller_->query().trimmed());
            // Matches the numbering in onKey, where the create entry follows the last tile.
            content.createHighlighted = highlightedIndex() == int(items.size());
        }
        return content;
    }

private:
    // The first failing check wins. A required field left with only spaces gets the required
    // message; under suggestionOnly, "Abb" typed without a pick gets the select message.
    std::optional<QString> computeValidation() const {
        const auto& value = controller_->value();
        const QString trimmed = input()->text().trimmed();
        if (settings_.required && !value && trimmed.isEmpty()) return nuvra::tr("autocomplete_field_required");
        if (settings_.selectionPolicy == NuvraAutocompleteSelectionPolicy::suggestionOnly && !trimmed.isEmpty() &&
            !selectedEntityOf<T>(value)) {
            return nuvra::tr("autocomplete_select_required");
        }
        if (settings_.validator) return settings_.validator(value);
        return std::nullopt;
    }

    // Used while typing: unlike selectValue it does not rewrite the input, which would move the
    // cursor, and it neither closes the panel nor records a recent.
    void setAndReport(std::optional<Value> value) {
        controller_->selectValue(value);
        report(value);
    }

    void report(const std::optional<Value>& value) {
        if (settings_.onChanged) settings_.onChanged(value);
    }

    // The id is taken by value because the coroutine outlives the call that started it. An id that
    // yields no entity leaves the input unchanged and reports nothing.
    QCoro::Task<> resolveInitialEntity(QString id) {
        QPointer<QWidget> self(this);
        auto resolving = controller_->resolveById(id);
        const std::optional<T> entity = co_await std::move(resolving);
        if (!self || !entity) co_return;
        setInputText(settings_.adapter->title(*entity));
        report(controller_->value());
    }

    // Closes the panel before the wait, so the entry cannot be pressed again meanwhile. The
    // created entity then goes through selectValue like a pick, and so also enters the recents.
    QCoro::Task<> triggerCreateOption() {
        if (!settings_.onCreate) co_return;
        closePanel();
        QPointer<QWidget> self(this);
        auto creating = controller_->executeCreate(settings_.onCreate);
        const std::optional<T> created = co_await std::move(creating);
        if (!self || !created) co_return;
        selectValue(Value(NuvraSelectedEntity<T>{*created}));
    }

    QCoro::Task<> loadRecent() {
        if (!recentEnabled()) co_return;
        // Numbers this load, so that of several overlapping loads only the one started last
        // publishes its list.
        const int generation = ++recentGeneration_;
        QPointer<QWidget> self(this);
        auto loading = NuvraRecentLookupStore::shared().load(recentKey());
        const QStringList ids = co_await std::move(loading);
        if (!self) co_return;
        // Every id that is not cached resolves at once; the list waits for all.
        std::vector<std::optional<T>> found(size_t(ids.size()));
        std::vector<QCoro::Task<std::optional<T>>> pending;
        // Remembers where each pending result belongs, so the stored order survives. For ids a, b,
        // c with b cached, pending holds a and c, and pendingSlots holds 0 and 2.
        std::vector<size_t> pendingSlots;
        for (int i = 0; i < ids.size(); ++i) {
            if (const auto cached = recentCache_.find(ids[i]); cached != recentCache_.end()) {
                found[size_t(i)] = cached->second;
            } else {
                pending.push_back(resolveRecent(ids[i]));
                pendingSlots.push_back(size_t(i));
            }
        }
        for (size_t k = 0; k < pending.size(); ++k) {
            std::optional<T> entity = co_await std::move(pending[k]);
            // Each wait may outlast the widget, so the test comes before any member is touched.
            if (!self) co_return;
            if (entity) {
                recentCache_.insert_or_assign(ids[int(pendingSlots[k])], *entity);
                found[pendingSlots[k]] = std::move(entity);
            }
        }
        // Checked after the cache is filled, so the lookups of an outdated load still benefit the
        // newer ones.
        if (generation != recentGeneration_) co_return;
        std::vector<T> items;
        for (auto& entity : found) {
            // An id that no longer resolves leaves an empty slot, which is dropped here without
            // disturbing the order of the rest.
            if (!entity) continue;
            if (settings_.recentFilter && !settings_.recentFilter(*entity)) continue;
            items.push_back(std::move(*entity));
        }
        recentItems_ = std::move(items);
        // The user may have typed or left during the load, so the panel opens only for a focused,
        // blank input.
        if (input()->hasFocus() && input()->text().trimmed().isEmpty() && !recentItems_.empty()) openPanel();
        refresh();
    }

    // Resolving a recent id never changes the value, also when a pick lands meanwhile.
    QCoro::Task<std::optional<T>> resolveRecent(QString id) {
        return controller_->resolveById(std::move(id), NuvraLookupController<T>::ResolveEffect::keepValue);
    }

    Settings settings_;
    std::unique_ptr<NuvraLookupController<T>> controller_;
    // The last published list, already filtered; it stays in use until a newer load replaces it.
    std::vector<T> recentItems_;
    // Lives as long as the field and is never trimmed. A cached entity is used without asking the
    // provider again, so it shows the data from when it was stored.
    std::map<QString, T> recentCache_;
    int recentGeneration_ = 0;
    std::optional<QString> error_;
};

}  // namespace nuvra::design
