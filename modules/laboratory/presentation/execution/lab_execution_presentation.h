#pragma once

#include "modules/laboratory/contracts/tests/lab_test_statuses.h"
#include "platform/design_system/design_forward.h"
#include "platform/localization/translation_text.h"

#include <QColor>
#include <QSet>
#include <QString>

#include <chrono>

namespace nuvra::lab {

// A text to translate in the laboratory namespace, with its arguments.
struct LabText {
    QString key;
    TranslationArgs args{};
    bool operator==(const LabText&) const = default;
};
QString labTranslate(const LabText& text);
QString labTr(const char* key, const TranslationArgs& args = {});

// Whole units cut towards zero; a day or more shows whole days only.
LabText labDurationText(std::chrono::seconds duration);
QString labFormatDuration(std::chrono::seconds duration);

// Handing a test out as a task needs both task codes; administrators get
// no bypass here.
bool labCanAssignTask(const QSet<QString>& capabilities);
// The same over the signed-in person's effective permissions, read afresh.
bool labCanAssignTask();

struct LabTestStatusStyle {
    QColor color;
    QString icon;
    QString labelKey;
};
LabTestStatusStyle labTestStatusStyle(const design::ControlTheme& theme, LabTestStatus::Value status);

}  // namespace nuvra::lab
