/*
 * Maps lookup keys to widget builders in one process-wide table and builds the field widget that
 * looks its key up there. The lookup happens once, in the widget's constructor, so a builder has
 * to be registered before the field is created. When no view results, a disabled text field takes
 * its place and a warning is logged.
 */
#include "platform/design_system/components/lookup/nuvra_lookup_field_registry.h"

#include "platform/design_system/components/inputs/nuvra_text_field.h"
#include "platform/design_system/support/flush_layouts.h"
#include "platform/logging/nuvra_logger.h"

#include <QHash>
#include <QLineEdit>
#include <QVBoxLayout>

namespace nuvra::design {

namespace {
// A function-local static is built on first use, so even a registration made during static
// initialisation finds the map ready.
QHash<QString, NuvraLookupFieldRegistry::Builder>& builders() {
    static QHash<QString, NuvraLookupFieldRegistry::Builder> map;
    return map;
}
}  // namespace

void NuvraLookupFieldRegistry::registerBuilder(const QString& key, Builder builder) {
    builders().insert(key, std::move(builder));
}

std::optional<NuvraLookupFieldRegistry::Builder> NuvraLookupFieldRegistry::resolve(const QString& key) {
    const auto found = builders().constFind(key);
    // An empty std::function stored under the key counts as unregistered, since calling it would
    // throw.
    if (found == builders().cend() || !*found) return std::nullopt;
    return *found;
}

void NuvraLookupFieldRegistry::resetForTesting() { builders().clear(); }

NuvraRegisteredLookupField::NuvraRegisteredLookupField(QString lookupKey, NuvraLookupFieldRequest request, QWidget* parent)
    : QWidget(parent), key_(std::move(lookupKey)) {
    auto* layout = design::flushColumn(this);
    if (const auto builder = NuvraLookupFieldRegistry::resolve(key_)) {
        registered_ = true;
        content_ = (*builder)(this, request);
    }
    // Also reached when a builder returned null, which is why registered_ is taken back.
    if (!content_) {
        registered_ = false;
        NuvraLogger::warning(QStringLiteral("NuvraRegisteredLookupField: no module registered lookup ") + key_);
        NuvraTextFieldParams params;
        params.label = request.label.value_or(QString());
        params.hint = request.hint;
        params.readOnly = true;
        auto* field = new NuvraTextField(std::move(params), this);
        field->setObjectName(QStringLiteral("unregistered_lookup_field"));
        field->setEnabled(false);
        content_ = field;
    }
    layout->addWidget(content_);
}

}  // namespace nuvra::design
