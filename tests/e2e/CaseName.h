// Names a parameterised end-to-end test by its case's own name field, so that
// ctest lists "…/SeparatorAfterTheFirstDigit" rather than a number.
#pragma once

#include <gtest/gtest.h>

#include <string>

namespace e2e {

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info)
{
    return info.param.name;
}

} // namespace e2e
