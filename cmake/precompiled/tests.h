// The test programs' precompiled headers: the common set, the test frameworks
// and QTest, whose content follows the Qt modules every test program links
// through the test support library.
#pragma once

#include "cmake/precompiled/common.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>
