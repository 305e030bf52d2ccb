#pragma once

#include "sandbox/sandbox_forward.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace nuvra::sandbox::laboratory {

// The catalog version whose demo template is published from the start.
inline constexpr char kDemoTemplateVersionId[] = "6f1c2a10-0000-4000-8000-0000000c1010";

// Demo Word templates: one whose placeholders every version offers (with a
// token split over runs, as Word writes it), one with placeholders no
// version offers.
QByteArray demoValidTemplate();
QByteArray demoInvalidTemplate();

// Publishes the demo template of kDemoTemplateVersionId once.
void seedReportTemplateDemo(SandboxServer& server);

// Writes demo-template-valid.docx and demo-template-invalid.docx into
// `folder`; gives the paths written.
QStringList writeDemoReportTemplates(const QString& folder);

}  // namespace nuvra::sandbox::laboratory
