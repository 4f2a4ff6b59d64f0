// Names a parameterised test by its case's own name field, so that ctest lists
// "…/SeparatorAfterTheFirstDigit" rather than a number or a dump of the case.
#pragma once

#include <gtest/gtest.h>

#include <string>

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}
