/*
 * Fills a page with the builder over the demo definition and plays its host. The constructor ties
 * each of the builder's host callbacks to step(), which records the name, looks up the outcome set
 * for it and then stores the definition, throws or first waits for the `released` signal. Outcomes
 * are read when a step starts, so they must be set before the builder asks for it.
 */
#include "platform/dynamic_builder/presentation/definition_builder_harness_page.h"

#include "platform/common/clock.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/dynamic_builder/capabilities/builder_capability_plugins.h"
#include "platform/dynamic_builder/presentation/demo_definition.h"

#include <QPointer>
#include <QVBoxLayout>

#include <QCoro/QCoroSignal>

#include <stdexcept>

namespace nuvra::dynamic_builder {

DefinitionBuilderHarnessPage::DefinitionBuilderHarnessPage(Options options, QWidget* parent) : QWidget(parent) {
    // Without a clock the system time is used for the demo's timestamps; the builder below still
    // receives the null clock.
    const QDateTime now = (options.clock ? options.clock->now() : QDateTime::currentDateTimeUtc()).toLocalTime();
    DynamicDefinitionBuilderParams params;
    params.definition = demoDefinition(now);
    params.plugins = builderCapabilityPlugins();
    params.onSaveDraft = [this](DynamicDefinitionDTO d) { return step(QStringLiteral("saveDraft"), std::move(d)); };
    params.onPublish = [this](DynamicDefinitionDTO d) { return step(QStringLiteral("publish"), std::move(d)); };
    // The new names are dropped and no definition is passed on, so a rename is recorded in
    // `calls_` but leaves `stored_` as it was.
    params.onRename = [this](QString, QString) { return step(QStringLiteral("rename"), std::nullopt); };
    params.onDeprecate = [this](DynamicDefinitionDTO d) { return step(QStringLiteral("deprecate"), std::move(d)); };
    params.onReactivate = [this](DynamicDefinitionDTO d) { return step(QStringLiteral("reactivate"), std::move(d)); };
    params.onBack = std::move(options.onBack);
    params.canSaveDraft = options.canSaveDraft;
    params.canPublish = options.canPublish;
    params.clock = options.clock;
    builder_ = new DynamicDefinitionBuilderPage(std::move(params), this);
    auto* column = design::flushColumn(this);
    column->addWidget(builder_);
}

void DefinitionBuilderHarnessPage::release() { emit released(); }

QCoro::Task<> DefinitionBuilderHarnessPage::step(QString name, std::optional<DynamicDefinitionDTO> definition) {
    // Taken before the step can wait: the page may be deleted meanwhile, and `stored_` may be
    // written only while it still exists.
    QPointer<DefinitionBuilderHarnessPage> self(this);
    calls_.append(name);
    const HarnessOutcome outcome = outcomes_.value(name, HarnessOutcome::succeed);
    if (outcome == HarnessOutcome::wait) {
        co_await qCoro(this, &DefinitionBuilderHarnessPage::released);
    }
    // Thrown before `stored_` is touched, so a refused step keeps the definition of the last
    // success.
    if (outcome == HarnessOutcome::fail) throw std::runtime_error("Exception: the demo host refused the step");
    if (self && definition) stored_ = std::move(definition);
}

}  // namespace nuvra::dynamic_builder
