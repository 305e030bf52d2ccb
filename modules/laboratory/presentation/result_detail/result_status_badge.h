#pragma once

#include "modules/laboratory/presentation/hubs/lab_status_pill.h"

namespace nuvra::lab {

// A pill in `color` on a light tint of it.
LabStatusPillLook resultTintedPillLook(const QString& text, const QColor& color, const QString& icon = {});

// A result status code as a coloured pill; used by the result header, the
// results table and the result cards.
class ResultStatusBadge : public LabStatusPill {
    Q_OBJECT

public:
    explicit ResultStatusBadge(QString code, QWidget* parent = nullptr);
    void setCode(QString code);
    const QString& code() const { return code_; }

private:
    QString code_;
};

}  // namespace nuvra::lab
