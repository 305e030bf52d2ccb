#include "platform/tasks/my_work_page/my_work_page.h"

#include "platform/common/async.h"
#include "platform/common/preference_store.h"
#include "platform/design_system/components/cards/nuvra_empty_state.h"
#include "platform/localization/platform_localization_engine.h"
#include "platform/tasks/my_work/my_work_controller.h"
#include "platform/tasks/my_work/ui/my_work_cards_grid.h"
#include "platform/tasks/my_work/ui/my_work_saved_views_menu.h"
#include "platform/tasks/my_work/ui/my_work_table.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace nuvra {
namespace {

QString translateKey(const QString& key, const QMap<QString, QString>& args) {
    TranslationArgs pairs;
    for (auto it = args.begin(); it != args.end(); ++it) pairs.emplace_back(it.key(), it.value());
    return PlatformLocalizationEngine::translate(key, u"platform", pairs);
}

MyWorkControllerOptions defaultOptions() { return {nullptr, std::make_shared<SettingsPreferenceStore>()}; }

}  // namespace

MyWorkPage::MyWorkPage(MyWorkConfig config, QWidget* parent) : MyWorkPage(std::move(config), defaultOptions(), parent) {}

MyWorkPage::MyWorkPage(MyWorkConfig config, MyWorkControllerOptions options, QWidget* parent)
    : QWidget(parent),
      config_(std::move(config)),
      controller_(std::make_unique<MyWorkController>(config_, TaskSavedViewService(), MyWorkService(), std::move(options))),
      title_(new QLabel(this)),
      stack_(new QStackedWidget(this)),
      empty_(new design::NuvraEmptyState({}, this)),
      cards_(nullptr),
      table_(nullptr),
      savedViews_(new MyWorkSavedViewsMenu(controller_.get(), translateKey, this)) {
    setObjectName(QStringLiteral("myWorkPage"));
    title_->setObjectName(QStringLiteral("myWorkTitle"));
    title_->setTextFormat(Qt::PlainText);
    QFont font = title_->font();
    font.setPointSizeF(font.pointSizeF() * 1.4);
    font.setBold(true);
    title_->setFont(font);
    const auto action = [this](const char* code) {
        return [this, code](const WorkItemModel& item) { runAction(item, QLatin1String(code)); };
    };
    MyWorkItemCallbacks callbacks;
    callbacks.onClaim = action("CLAIM");
    callbacks.onRelease = action("RELEASE");
    callbacks.onComplete = action("COMPLETE");
    callbacks.onWatch = action("WATCH");
    callbacks.onUnwatch = action("UNWATCH");
    cards_ = new MyWorkCardsGrid(translateKey, callbacks, this);
    table_ = new MyWorkTable(translateKey, std::move(callbacks), this);
    stack_->addWidget(empty_);
    stack_->addWidget(cards_);
    stack_->addWidget(table_);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    auto* heading = new QHBoxLayout;
    heading->addWidget(title_, 1);
    heading->addWidget(savedViews_);
    layout->addLayout(heading);
    layout->addWidget(stack_, 1);
    retranslate();
    connect(controller_.get(), &MyWorkController::changed, this, &MyWorkPage::render);
    fireAndForget(controller_->init(), QStringLiteral("my work start"));
}

MyWorkPage::~MyWorkPage() { controller_->dispose(); }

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

void MyWorkPage::render() {
    const auto& items = controller_->pageModel().items;
    if (items.empty()) {
        stack_->setCurrentWidget(empty_);
        return;
    }
    const QDateTime now = QDateTime::currentDateTimeUtc();
    if (controller_->viewMode() == NuvraWorkbenchViewMode::table) {
        table_->setItems(items, busy_, now);
        stack_->setCurrentWidget(table_);
        return;
    }
    cards_->setItems(items, busy_, now);
    stack_->setCurrentWidget(cards_);
}

// One action at a time; the inbox is reloaded fresh before the next.
void MyWorkPage::runAction(const WorkItemModel& item, const QString& action) {
    if (busy_) return;
    busy_ = true;
    render();
    QPointer<MyWorkPage> self(this);
    auto run = [](QPointer<MyWorkPage> page, WorkItemModel target, QString code) -> QCoro::Task<> {
        MyWorkService service;
        try {
            QCoro::Task<MyWorkActionResultModel> acting = service.executeAction(target, code);
            co_await std::move(acting);
        } catch (const std::exception&) {
            // The reload below shows the item as the back end has it.
        }
        if (!page) co_return;
        MyWorkController::invalidateCache();
        QCoro::Task<> reloading = page->controller_->load(true);
        co_await std::move(reloading);
        if (!page) co_return;
        page->busy_ = false;
        page->render();
    };
    fireAndForget(run(self, item, action), QStringLiteral("my work action"));
}

}  // namespace nuvra
