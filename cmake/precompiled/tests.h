// The test programs' precompiled headers beyond the common set (which the
// build lists first): the test frameworks and QTest, whose content follows the
// Qt modules every test program links through the test support library. No
// project header is included from here: the build names both files by absolute
// path, and a nested include would make the precompiled header differ between
// clones, so the compiler cache could not serve the test sources of a clone at
// another path.
#pragma once

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
