#pragma once

#include <clocale>
#include <string>

#include <gtest/gtest.h>

// Switches the process to a comma-decimal locale for one test, as Qt does from
// the environment, and puts the previous one back.
class CommaDecimalLocale : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_previous = std::setlocale(LC_ALL, nullptr);
        ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
            << "the de_DE.UTF-8 locale is missing; scripts/install-deps generates it";
    }
    void TearDown() override { std::setlocale(LC_ALL, m_previous.c_str()); }

private:
    std::string m_previous;
};
