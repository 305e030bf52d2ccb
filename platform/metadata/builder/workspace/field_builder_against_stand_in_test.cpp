// The field builder against the stand-in run as its own process, as the
// platform administrator on the GLOBAL facility workspace: a field moved to
// the top is saved there and read back first.

#include "platform/metadata/builder/workspace/field_builder_controller.h"

#include "platform/network/client_test_support.h"
#include "testing/demo_account_ids.h"
#include "testing/run_task.h"
#include "testing/stand_in_process_fixture.h"

#include <QUrl>

#include <gtest/gtest.h>

#include <memory>

namespace nuvra::metadata::builder {
namespace {

using nuvra::testing::runTask;

class FieldBuilderAgainstStandIn : public nuvra::testing::StandInProcessFixture {
protected:
    FieldBuilderAgainstStandIn() : StandInProcessFixture("Builder", QStringLiteral("platform.admin@demo.nuvra.local")) {}

    // A builder of the facility workspace, read from the stand-in.
    std::unique_ptr<FieldBuilderController> openBuilder() {
        auto service =
            std::make_shared<DynamicAttributesPlatformService>(std::make_shared<ApiDynamicAttributesPlatformRepository>(
                nuvra::testing::clientOn(QUrl(standIn.origin()), token, nuvra::testing::demo_ids::organization)));
        auto controller = std::make_unique<FieldBuilderController>(service, QStringLiteral("facility"));
        QObject::connect(controller.get(), &FieldBuilderController::message,
                         [this](BuilderMessageKind kind, const QString&) { kinds.push_back(kind); });
        runTask(controller->loadWorkspace());
        return controller;
    }
    static QStringList ownCodes(const FieldBuilderController& controller) {
        QStringList codes;
        for (const BuilderField& field : controller.fields()) {
            if (!field.inherited) codes << field.attributeCode;
        }
        return codes;
    }

    std::vector<BuilderMessageKind> kinds;
};

TEST_F(FieldBuilderAgainstStandIn, AFieldMovedToTheTopIsReadBackFirst) {
    std::unique_ptr<FieldBuilderController> builder = openBuilder();
    const QStringList before = ownCodes(*builder);
    ASSERT_TRUE(before.contains(QStringLiteral("floor_area"))) << before.join(u' ').toStdString();
    ASSERT_NE(before.front(), QStringLiteral("floor_area"));
    for (const BuilderField& field : builder->fields()) {
        if (field.attributeCode == QLatin1String("floor_area")) builder->select(field.id);
    }
    for (int i = 0; i < before.size(); ++i) builder->move(-1);
    QStringList moved = before;
    moved.removeAll(QStringLiteral("floor_area"));
    moved.prepend(QStringLiteral("floor_area"));
    ASSERT_EQ(ownCodes(*builder), moved);

    EXPECT_TRUE(runTask(builder->saveDraft()));
    ASSERT_FALSE(kinds.empty());
    EXPECT_EQ(kinds.back(), BuilderMessageKind::success);

    // Opened again, the workspace shows the order that was saved.
    EXPECT_EQ(ownCodes(*openBuilder()), moved);
}

}  // namespace
}  // namespace nuvra::metadata::builder
