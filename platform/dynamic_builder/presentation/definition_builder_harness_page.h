#pragma once

#include "platform/dynamic_builder/presentation/dynamic_definition_builder_page.h"

#include <QMap>
#include <QStringList>
#include <QWidget>

#include <QCoro/QCoroTask>

namespace nuvra::dynamic_builder {

// How a host step of the stand-alone page ends.
enum class HarnessOutcome { succeed, fail, wait };

// The builder over the demo definition with a host kept in memory, until the
// laboratory's own host page takes the builder: every step is recorded, and
// succeeds, fails or waits for release() as set per step ("saveDraft",
// "publish", "rename", "deprecate", "reactivate").
class DefinitionBuilderHarnessPage final : public QWidget {
    Q_OBJECT
public:
    struct Options {
        bool canSaveDraft = true;
        bool canPublish = true;
        std::function<void()> onBack;
        Clock* clock = nullptr;
    };

    explicit DefinitionBuilderHarnessPage(Options options, QWidget* parent = nullptr);

    DynamicDefinitionBuilderPage* builder() const { return builder_; }
    void setOutcome(const QString& step, HarnessOutcome outcome) { outcomes_.insert(step, outcome); }
    // Ends the steps that wait.
    void release();
    // The steps the builder asked for, in order.
    const QStringList& calls() const { return calls_; }
    // The definition of the last step that succeeded.
    const std::optional<DynamicDefinitionDTO>& stored() const { return stored_; }

signals:
    void released();

private:
    QCoro::Task<> step(QString name, std::optional<DynamicDefinitionDTO> definition);

    DynamicDefinitionBuilderPage* builder_;
    QMap<QString, HarnessOutcome> outcomes_;
    QStringList calls_;
    std::optional<DynamicDefinitionDTO> stored_;
};

}  // namespace nuvra::dynamic_builder
