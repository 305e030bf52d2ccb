/*
 * Turns the shell's current history entry into a form widget. The tenant, facility and user come
 * from the shell state, and an optional request is decoded from the entry's arguments by way of
 * JSON text, since the two JSON libraries share no types.
 */
#include "modules/laboratory/presentation/request_form/lab_request_create_page.h"

#include "modules/laboratory/presentation/request_form/lab_request_create_screen.h"
#include "modules/laboratory/presentation/shell/state/lab_shell_state.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace nuvra::lab {

std::optional<LaboratoryRequestDTO> labRequestFromPageArgument(const QVariant& argument) {
    QJsonObject object;
    if (argument.typeId() == QMetaType::QVariantMap) {
        object = QJsonObject::fromVariantMap(argument.toMap());
    } else if (argument.typeId() == QMetaType::QJsonObject) {
        object = argument.toJsonObject();
    } else {
        return std::nullopt;
    }
    const QByteArray bytes = QJsonDocument(object).toJson(QJsonDocument::Compact);
    // With exceptions switched off, a parse failure gives a discarded value, which the is_object()
    // test turns into none.
    const Json json = Json::parse(bytes.constData(), bytes.constData() + bytes.size(), nullptr, false);
    if (!json.is_object()) return std::nullopt;
    try {
        // An object can still lack what the record needs, so a throw here also becomes none.
        return LaboratoryRequestDTO::fromJson(json);
    } catch (...) {
        return std::nullopt;
    }
}

QWidget* labRequestCreatePage(QWidget* parent, LabShellState& state) {
    LabRequestCreateScreenParams params;
    params.inputs.tenantId = state.tenantId();
    params.inputs.facilityId = state.facilityId();
    params.inputs.userId = state.userId();
    const auto& current = state.history().current();
    if (current && current->args)
        params.inputs.request = labRequestFromPageArgument(current->args->value(QStringLiteral("request")));
    return new LabRequestCreateScreen(std::move(params), parent);
}

}  // namespace nuvra::lab
