#include "host/engine/font_database_warmup.h"

#include "testing/run_task.h"

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QFontInfo>
#include <QPointer>
#include <QThread>

namespace {

TEST(FontDatabaseWarmup, ReadsTheFontsOnAWorkerThread) {
    QPointer<QThread> thread = nuvra::engine::startFontDatabaseReader();
    ASSERT_FALSE(thread.isNull());
    EXPECT_NE(thread.data(), QThread::currentThread());
    // A finished reader deletes its thread.
    ASSERT_TRUE(nuvra::testing::waitUntil([&] { return thread.isNull(); }));

    // The GUI thread finds the installed families in the database the worker filled.
    ASSERT_TRUE(QFontDatabase::families().contains(QStringLiteral("Roboto")));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("Roboto"))).family(), QStringLiteral("Roboto"));
}

TEST(FontDatabaseWarmup, StartsOnePerProcess) {
    QPointer<QThread> first = nuvra::engine::startFontDatabaseWarmup();  // or the engine started it before
    EXPECT_EQ(nuvra::engine::startFontDatabaseWarmup(), nullptr);
    EXPECT_TRUE(nuvra::testing::waitUntil([&] { return first.isNull(); }));
}

}  // namespace
