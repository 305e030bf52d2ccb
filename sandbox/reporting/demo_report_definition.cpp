/*
 * Loads the demo report template from the application's Qt resources and parses it afresh on each
 * call.
 */
#include "sandbox/reporting/demo_report_definition.h"

#include <QFile>

#include <stdexcept>

namespace nuvra::sandbox::reporting {

Json demoReportDefinition() {
    QFile file(QStringLiteral(":/sandbox_reporting/testing/fixtures/document-studio/demo-report-template.json"));
    if (!file.open(QIODevice::ReadOnly)) throw std::runtime_error("The demo report template is not bundled.");
    const QByteArray text = file.readAll();
    // Text that is not valid JSON makes parse throw.
    return Json::parse(text.constBegin(), text.constEnd());
}

}  // namespace nuvra::sandbox::reporting
