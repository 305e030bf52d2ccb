/*
 * Turns the asynchronous runJavaScript call into a blocking one: it waits until the callback has
 * stored the text, and records a test failure if ten seconds pass without it.
 */
#pragma once

#include "testing/run_task.h"

#include <QString>
#include <QVariant>
#include <QWebEnginePage>

#include <gtest/gtest.h>

#include <chrono>

namespace nuvra::testing {

// What a page script evaluates to, as text.
inline QString evaluate(QWebEnginePage* page, const QString& script) {
    QString result;
    bool done = false;
    page->runJavaScript(script, [&](const QVariant& value) {
        result = value.toString();
        done = true;
    });
    EXPECT_TRUE(waitUntil([&] { return done; }, std::chrono::seconds(10))) << script.toStdString();
    return result;
}

}  // namespace nuvra::testing
