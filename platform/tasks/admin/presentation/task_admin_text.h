#pragma once

#include "platform/localization/translation_text.h"
#include "platform/tasks/models/task_ui_labels.h"

#include <QString>

#include <functional>

namespace nuvra {

// The console's text function: a key and its arguments in, the text out.
// Its tabs, dialog and editor receive it instead of making their own.
using TaskAdminText = std::function<QString(const QString& key, const TranslationArgs& args)>;

// Translates in the namespace "platform".
TaskAdminText platformTaskAdminText();

// The same function in the form the code-label functions take.
TaskUiLabels::Translate labelTranslator(const TaskAdminText& t);

}  // namespace nuvra
