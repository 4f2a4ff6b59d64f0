// Starts the program that ctest names (HEX2ASCII_EXE, under Wine in
// HEX2ASCII_WINE_PREFIX if that is set) on a desktop of its own.
#include "tests/e2e/harness/ProgramFixture.h"

namespace e2e {

void ProgramFixture::SetUp()
{
    ProgramCommand command = ProgramFromEnvironment();
    desktop_ = std::make_unique<Desktop>(Manager());
    session_ = std::make_unique<ProgramSession>(*desktop_, command);
    PrepareDesktop();
    program_ = std::make_unique<ProgramUnderTest>(*session_, command);
}

void ProgramFixture::TearDown()
{
    program_.reset();
    if (session_) {
        RestoreDesktop();
    }
    session_.reset();
    desktop_.reset();
}

}  // namespace e2e
