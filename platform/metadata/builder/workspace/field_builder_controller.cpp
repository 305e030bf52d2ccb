/*
 * Holds the field list of one entity type and takes it through load, edit, draft save and publish.
 * Edits and deletions are stamped from one rising counter. A save snapshots payload and stamps
 * together, writes, reads the workspace back and compares codes, then clears just the marks whose
 * stamps have not moved meanwhile, so editing can go on during a plain save. A publish locks
 * editing, runs that save first and publishes after it succeeds. The coroutines check that the
 * controller still exists after a suspension before touching its members.
 */
#include "platform/metadata/builder/workspace/field_builder_controller.h"

#include "platform/common/error_text.h"
#include "platform/metadata/studio/model/forms_studio_model.h"

#include <QPointer>
#include <QSet>

#include <chrono>

namespace nuvra::metadata::builder {

namespace {

const QString kLoadFailed = QStringLiteral("تعذر تحميل مساحة العمل: ");
const QString kSaveFailed = QStringLiteral("تعذر حفظ المسودة: ");
const QString kPublishFailed = QStringLiteral("تعذر نشر الإصدار: ");
const QString kSaved = QStringLiteral("تم حفظ المسودة. الحقول المنشورة لم تتغير بعد.");
const QString kReadBackDiffers =
    QStringLiteral("لم تُحفظ المسودة كما أُرسلت: المسودة المقروءة من الخادم تختلف في الحقول أو ترتيبها.");
const QString kInheritedKept = QStringLiteral("لا يمكن حذف حقل موروث. عدّله لإنشاء تخصيص خاص بهذه المنشأة.");
const QString kDuplicateBefore = QStringLiteral("رمز الحقل مكرر: ");
const QString kDuplicateAfter = QStringLiteral(". يرجى تغيير الرمز قبل الحفظ.");

qint64 systemMicroseconds() {
    using namespace std::chrono;
    return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace

QString nextFieldCode(const QList<BuilderField>& fields) {
    QSet<QString> taken;
    for (const BuilderField& field : fields) taken.insert(field.attributeCode);
    // The list is finite, so some number is free and the loop ends. Deleted codes are not looked
    // at, so one may be handed out again.
    for (int n = 1;; ++n) {
        const QString code = QStringLiteral("FIELD_%1").arg(n);
        if (!taken.contains(code)) return code;
    }
}

Json workspaceDraftPayload(const QList<BuilderField>& fields, const QStringList& deletedCodes) {
    Json payload = Json::array();
    QSet<QString> sent;
    for (const BuilderField& field : fields) {
        if (field.inherited || !field.dirty) continue;
        payload.push_back(draftFieldEntry(field));
        sent.insert(field.attributeCode);
    }
    // A code deleted and then taken by a changed field goes out once, as the field, not as a
    // deletion too.
    for (const QString& code : deletedCodes) {
        if (!sent.contains(code)) payload.push_back(deletionEntry(code));
    }
    return payload;
}

bool draftReadBackMatches(const Json& payload, const QList<DynamicAttributeDefinitionDTO>& stored) {
    QStringList sent;
    QSet<QString> deleted;
    for (const Json& entry : payload) {
        const QString code = toQString(entry.value("attribute_code", ""));
        if (entry.value("deleted", false))
            deleted.insert(code);
        else
            sent << code;
    }
    QStringList readBack;
    for (const DynamicAttributeDefinitionDTO& definition : stored) {
        if (deleted.contains(definition.attributeCode)) return false;
        // Stored fields the draft did not send are passed over: for sent a, b a stored a, t, b
        // matches and b, a does not. A sent code stored twice fails too, as the list grows longer.
        if (sent.contains(definition.attributeCode)) readBack << definition.attributeCode;
    }
    return readBack == sent;
}

FieldBuilderController::FieldBuilderController(std::shared_ptr<DynamicAttributesPlatformService> service, QString entityType,
                                               MicrosecondClock clock, QObject* parent)
    : QObject(parent),
      service_(std::move(service)),
      entityType_(std::move(entityType)),
      clock_(clock ? std::move(clock) : MicrosecondClock(&systemMicroseconds)) {}

FieldBuilderController::~FieldBuilderController() = default;

// The selection is held as an id and looked up here, so it stays on the same field when the list
// is reordered.
int FieldBuilderController::selectedIndex() const {
    if (!selectedId_) return -1;
    for (int i = 0; i < fields_.size(); ++i) {
        if (fields_[i].id == *selectedId_) return i;
    }
    return -1;
}

// The pointer reaches into the list, so it must not be kept across an add, delete, move or load.
const BuilderField* FieldBuilderController::selectedField() const {
    const int index = selectedIndex();
    return index < 0 ? nullptr : &fields_[index];
}

BuilderField* FieldBuilderController::selected() {
    const int index = selectedIndex();
    return index < 0 ? nullptr : &fields_[index];
}

// The counter is shared and never reset, so a later edit gives a field a number no earlier
// snapshot holds for it; markSaved relies on that.
void FieldBuilderController::touch(const QString& id) { fieldEdits_[id] = ++editCount_; }

QCoro::Task<> FieldBuilderController::loadWorkspace() {
    loading_ = true;
    emit changed();
    // The coroutine's own reference keeps the service alive while suspended, even if the
    // controller is destroyed; the QPointer turns null in that case.
    const auto service = service_;
    QPointer<FieldBuilderController> self(this);
    QList<DynamicAttributeDefinitionDTO> definitions;
    std::optional<QString> failure;
    try {
        auto reading = service->getWorkspaceDefinitions(kBuilderScope, entityType_);
        definitions = co_await std::move(reading);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self) co_return;
    loading_ = false;
    if (failure) {
        emit changed();
        emit message(BuilderMessageKind::error, kLoadFailed + *failure);
        co_return;
    }
    // Own only when global without a scope id; the local ids are never sent.
    fields_ =
        studio::fieldsFromDefinitions(definitions, kBuilderScope, [this] { return QStringLiteral("local-%1").arg(++localIds_); });
    selectedId_ = fields_.isEmpty() ? std::nullopt : std::optional<QString>(fields_.first().id);
    emit changed();
}

QString FieldBuilderController::newFieldId() const {
    // Ids key the canvas rows, so two adds within one microsecond still differ.
    qint64 stamp = clock_();
    const auto taken = [this](const QString& id) {
        return std::any_of(fields_.begin(), fields_.end(), [&](const BuilderField& f) { return f.id == id; });
    };
    while (taken(QStringLiteral("new-%1").arg(stamp))) ++stamp;
    return QStringLiteral("new-%1").arg(stamp);
}

void FieldBuilderController::add(DynamicFieldType type) {
    if (!editable()) return;
    BuilderField field;
    field.id = newFieldId();
    field.attributeCode = nextFieldCode(fields_);
    field.displayNameAr = QStringLiteral("حقل جديد");
    field.displayNameEn = QStringLiteral("New field");
    field.scopeType = kBuilderScope;
    field.type = type;
    field.dirty = true;
    // The id is read here and on the next line before the field is moved into the list.
    touch(field.id);
    selectedId_ = field.id;
    fields_.append(std::move(field));
    emit changed();
}

void FieldBuilderController::select(const QString& id) {
    if (!editable()) return;
    if (!std::any_of(fields_.begin(), fields_.end(), [&](const BuilderField& f) { return f.id == id; })) return;
    if (selectedId_ == id) return;
    selectedId_ = id;
    emit changed();
}

void FieldBuilderController::deleteSelected() {
    if (!editable()) return;
    const int index = selectedIndex();
    if (index < 0) return;
    if (fields_[index].inherited) {
        emit message(BuilderMessageKind::warning, kInheritedKept);
        return;
    }
    const QString code = fields_[index].attributeCode;
    // A code deleted a second time keeps its place but gets a fresh number, so a save already
    // running does not clear the new deletion.
    if (!deleted_.contains(code)) deleted_.append(code);
    deletionEdits_[code] = ++editCount_;
    fieldEdits_.remove(fields_[index].id);
    fields_.removeAt(index);
    selectedId_ = fields_.isEmpty() ? std::nullopt : std::optional<QString>(fields_.first().id);
    emit changed();
}

void FieldBuilderController::move(int step) {
    if (!editable()) return;
    const int index = selectedIndex();
    const int target = index + step;
    // With no selection index is -1 and a step of +1 would give target 0, which looks valid; the
    // test on index itself stops that.
    if (index < 0 || target < 0 || target >= fields_.size()) return;
    fields_.move(index, target);
    orderChanged();
    emit changed();
}

void FieldBuilderController::orderChanged() {
    // The draft carries the whole order: every own field takes its new place.
    for (BuilderField& field : fields_) {
        if (field.inherited) continue;
        field.dirty = true;
        touch(field.id);
    }
}

void FieldBuilderController::reorder(int from, int to) {
    if (!editable()) return;
    if (from < 0 || from >= fields_.size() || to < 0 || to >= fields_.size() || from == to) return;
    fields_.move(from, to);
    orderChanged();
    emit changed();
}

void FieldBuilderController::change(const std::function<void(BuilderField&)>& edit) {
    if (!editable()) return;
    BuilderField* field = selected();
    if (!field) return;
    // The edit must leave the id alone: the selection and the edit numbers are keyed by it.
    // Setting the flags afterwards means the edit cannot undo them.
    edit(*field);
    field->inherited = false;
    field->dirty = true;
    touch(field->id);
    emit changed();
}

bool FieldBuilderController::validateWorkspace() {
    QSet<QString> seen;
    for (const BuilderField& field : fields_) {
        if (field.inherited) continue;
        if (seen.contains(field.attributeCode)) {
            emit message(BuilderMessageKind::warning, kDuplicateBefore + field.attributeCode + kDuplicateAfter);
            return false;
        }
        seen.insert(field.attributeCode);
    }
    return true;
}

void FieldBuilderController::markSaved(const Pending& pending) {
    // Only what was pending when the payload was built counts as saved.
    for (BuilderField& field : fields_) {
        // A field numbered 5 in the snapshot and edited to 6 meanwhile stays dirty. One added
        // during the save has no number there, so value() gives 0 and it stays dirty too.
        if (pending.fieldEdits.value(field.id) == fieldEdits_.value(field.id)) field.dirty = false;
    }
    deleted_.removeIf([&](const QString& code) {
        // The snapshot also holds the number of a deletion whose code a sent field took over, so
        // that one is dropped as well.
        return pending.deletionEdits.contains(code) && pending.deletionEdits.value(code) == deletionEdits_.value(code);
    });
}

QCoro::Task<bool> FieldBuilderController::saveDraft() {
    if (saving_) co_return false;
    if (!validateWorkspace()) co_return false;
    // Payload and numbers are taken with no suspension between them, so they describe the same
    // state.
    const Pending pending{draftPayload(), fieldEdits_, deletionEdits_};
    // Nothing to send counts as success, so a publish without changes goes straight on.
    if (pending.payload.empty()) co_return true;
    saving_ = true;
    emit changed();
    const auto service = service_;
    QPointer<FieldBuilderController> self(this);
    std::optional<QString> failure;
    try {
        auto saving = service->saveWorkspaceDraft(pending.payload, kBuilderScope, entityType_);
        co_await std::move(saving);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self) co_return false;
    if (failure) {
        saving_ = false;
        emit changed();
        emit message(BuilderMessageKind::error, kSaveFailed + *failure);
        co_return false;
    }
    // Saved only when the draft read back holds what was sent, in the order sent.
    bool matches = false;
    try {
        auto reading = service->getWorkspaceDefinitions(kBuilderScope, entityType_);
        const QList<DynamicAttributeDefinitionDTO> stored = co_await std::move(reading);
        matches = draftReadBackMatches(pending.payload, stored);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self) co_return false;
    saving_ = false;
    // A failed read-back lands here too, with matches still false. The fields stay dirty, so the
    // next save sends them again.
    if (!matches) {
        emit changed();
        emit message(BuilderMessageKind::error, failure ? kSaveFailed + *failure : kReadBackDiffers);
        co_return false;
    }
    markSaved(pending);
    emit changed();
    emit message(BuilderMessageKind::success, kSaved);
    co_return true;
}

QCoro::Task<> FieldBuilderController::publish() {
    if (saving_ || publishing_) co_return;
    // Locks editing for the whole run. saving_ must stay clear here, as saveDraft returns false at
    // once when it is set.
    publishing_ = true;
    emit changed();
    QPointer<FieldBuilderController> self(this);
    auto saving = saveDraft();
    const bool saved = co_await std::move(saving);
    // saveDraft also returns false when the controller is gone, so this check has to come before
    // the result is used.
    if (!self) co_return;
    if (!saved) {
        publishing_ = false;
        emit changed();
        co_return;
    }
    saving_ = true;
    emit changed();
    const auto service = service_;
    std::optional<QString> failure;
    try {
        auto publishing = service->publishWorkspace(kBuilderScope, entityType_);
        co_await std::move(publishing);
    } catch (...) {
        failure = errorText(std::current_exception());
    }
    if (!self) co_return;
    // Unlocks editing again. The draft is already stored by now, so a retry without new edits has
    // an empty payload and goes straight to publishing.
    if (failure) {
        saving_ = false;
        publishing_ = false;
        emit changed();
        emit message(BuilderMessageKind::error, kPublishFailed + *failure);
        co_return;
    }
    // Saving stays set: the screen closes.
    emit closeRequested(true);
}

void FieldBuilderController::togglePreview() {
    preview_ = !preview_;
    emit changed();
}

}  // namespace nuvra::metadata::builder
