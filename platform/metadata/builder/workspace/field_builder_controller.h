#pragma once

#include "platform/common/json.h"
#include "platform/metadata/builder/builder_field.h"
#include "platform/metadata/services/dynamic_attributes_platform_service.h"

#include <QCoro/QCoroTask>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace nuvra::metadata::builder {

// The one scope the field builder edits; its scope id is always absent.
inline const QString kBuilderScope = QStringLiteral("GLOBAL");

// The first "FIELD_<n>" (n = 1, 2, ...) that no field of the list carries,
// own or inherited.
QString nextFieldCode(const QList<BuilderField>& fields);
// The changed own fields as draft field entries in list order, then a
// deletion entry for each deleted code, in order of deletion, that none of
// those entries carries.
Json workspaceDraftPayload(const QList<BuilderField>& fields, const QStringList& deletedCodes);
// Whether the workspace read back after a save holds every field the draft
// sent, in the order sent, and none it deleted.
bool draftReadBackMatches(const Json& payload, const QList<DynamicAttributeDefinitionDTO>& stored);

enum class BuilderMessageKind { success, warning, error };

// The field builder's state and operations, without widgets: the fields of
// one entity type at the global scope, read once, edited, saved as a draft
// and published. The screen draws what it holds and calls its operations.
class FieldBuilderController final : public QObject {
    Q_OBJECT
public:
    // Microseconds since the Unix epoch; a new field's id is made from it.
    using MicrosecondClock = std::function<qint64()>;

    FieldBuilderController(std::shared_ptr<DynamicAttributesPlatformService> service, QString entityType,
                           MicrosecondClock clock = {}, QObject* parent = nullptr);
    ~FieldBuilderController() override;

    const QString& entityType() const { return entityType_; }
    const QList<BuilderField>& fields() const { return fields_; }
    // In order of deletion, each code once.
    const QStringList& deletedCodes() const { return deleted_; }
    const BuilderField* selectedField() const;
    int selectedIndex() const;
    bool loading() const { return loading_; }
    bool saving() const { return saving_; }
    bool preview() const { return preview_; }
    // False while a publish runs: nothing typed then could be saved before
    // the screen closes, so the library, canvas and inspector take no edits.
    bool editable() const { return !publishing_; }

    // Reads the workspace into the list and selects its first field.
    QCoro::Task<> loadWorkspace();
    void add(DynamicFieldType type);
    void select(const QString& id);
    // Warns instead when the selected field is inherited.
    void deleteSelected();
    // One place up (-1) or down (+1); nothing at either end.
    void move(int step);
    // A drag: `to` counts places in the list without the dragged field.
    void reorder(int from, int to);
    // Applies the edit to the selected field, which becomes own and changed.
    void change(const std::function<void(BuilderField&)>& edit);
    // False, after a warning, when two own fields share a code.
    bool validateWorkspace();
    Json draftPayload() const { return workspaceDraftPayload(fields_, deleted_); }
    // True when nothing needed saving or the draft was saved.
    QCoro::Task<bool> saveDraft();
    // Saves, publishes, then asks to close with true.
    QCoro::Task<> publish();
    void togglePreview();

signals:
    void changed();
    void message(nuvra::metadata::builder::BuilderMessageKind kind, const QString& text);
    void closeRequested(bool result);

private:
    // What a save sent: each field's and each deleted code's edit count then.
    struct Pending {
        Json payload;
        QHash<QString, quint64> fieldEdits;
        QHash<QString, quint64> deletionEdits;
    };
    void touch(const QString& id);
    void orderChanged();
    void markSaved(const Pending& pending);
    QString newFieldId() const;
    BuilderField* selected();

    std::shared_ptr<DynamicAttributesPlatformService> service_;
    QString entityType_;
    MicrosecondClock clock_;
    QList<BuilderField> fields_;
    QStringList deleted_;
    std::optional<QString> selectedId_;
    bool loading_ = true;
    bool saving_ = false;
    bool publishing_ = false;
    bool preview_ = false;
    int localIds_ = 0;
    quint64 editCount_ = 0;
    QHash<QString, quint64> fieldEdits_;
    QHash<QString, quint64> deletionEdits_;
};

}  // namespace nuvra::metadata::builder
