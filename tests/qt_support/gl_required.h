#pragma once

#include <cstdlib>

#include <gtest/gtest.h>

// Whether this run can make an OpenGL context (a compatibility-profile one,
// as the program's panes ask for). Tried once per run.
bool GLContextAvailable();

// In a test that needs OpenGL: without a context the test is skipped, except
// in continuous integration (CI set), where a missing X server or driver
// must fail rather than pass unseen.
#define TESKRA_REQUIRE_GL()                                                                  \
  do {                                                                                        \
    if (!GLContextAvailable()) {                                                              \
      if (std::getenv("CI") != nullptr) FAIL() << "no OpenGL context (is the X server up?)"; \
      GTEST_SKIP() << "no OpenGL context";                                                    \
    }                                                                                         \
  } while (false)
