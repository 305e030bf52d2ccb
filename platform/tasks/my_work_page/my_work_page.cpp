#include "platform/tasks/my_work_page/my_work_page.h"

#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/localization/platform_localization_engine.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace nuvra {

MyWorkPage::MyWorkPage(MyWorkConfig config, QWidget* parent)
    : QWidget(parent), config_(std::move(config)), title_(new QLabel(this)), empty_(new design::NuvraEmptyState({}, this)) {
    setObjectName(QStringLiteral("myWorkPage"));
    title_->setObjectName(QStringLiteral("myWorkTitle"));
    title_->setTextFormat(Qt::PlainText);
    QFont font = title_->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title_->setFont(font);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(title_);
    layout->addWidget(empty_, 1);
    retranslate();
}

void MyWorkPage::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(event);
}

void MyWorkPage::retranslate() {
    title_->setText(PlatformLocalizationEngine::translate(u"myWorkTitle"));
    empty_->setParams({PlatformLocalizationEngine::translate(u"myWorkEmptyTitle"),
                       PlatformLocalizationEngine::translate(u"myWorkEmptyMessage"),
                       QStringLiteral("task_alt"),
                       {},
                       {}});
}

}  // namespace nuvra
