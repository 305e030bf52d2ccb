/*
 * Builds the coloured pill for a result status. The status code gives a label key and a tone, the
 * theme turns the tone into a colour, and the background is that same colour at 12% opacity.
 */
#include "modules/laboratory/presentation/result_detail/result_status_badge.h"

#include "modules/laboratory/presentation/result_detail/result_detail_rules.h"
#include "platform/design_system/support/component_tokens.h"
#include "platform/design_system/support/control_theme.h"
#include "platform/localization/localization_extension.h"

#include <QEvent>

namespace nuvra::lab {

LabStatusPillLook resultTintedPillLook(const QString& text, const QColor& color, const QString& icon) {
    LabStatusPillLook look;
    look.text = text;
    look.tone = color;
    look.background = design::withOpacity(color, 0.12);
    look.icon = icon;
    return look;
}

ResultStatusBadge::ResultStatusBadge(QString code, QWidget* parent) : LabStatusPill({}, parent), code_(std::move(code)) {
    setObjectName(QStringLiteral("result_status_badge"));
    // The look is worked out from code_ inside the callback and not stored, so setCode has nothing
    // to update but code_ before it restyles.
    followLook([this] {
        return resultTintedPillLook(nuvra::tr(resultStatusLabelKey(code_), {}, u"laboratory"),
                                    resultStatusToneColor(resultStatusTone(code_), design::controlThemeFor(this)));
    });
}

void ResultStatusBadge::setCode(QString code) {
    code_ = std::move(code);
    restyle();
}

}  // namespace nuvra::lab
