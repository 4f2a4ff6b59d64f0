// A test on a fresh desktop of its own with the program running on it, and a
// driver for the program's main window.
#pragma once

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/ProgramFixture.h"

#include <optional>

namespace e2e {

class MainWindowFixture : public ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        if (!HasFatalFailure()) {
            ui_.emplace(Screen(), Program(), pixelsPerInch_);
        }
    }

    void PrepareDesktop(Desktop& desktop) override
    {
        if (pixelsPerInch_ != kDesignPixelsPerInch) {
            desktop.SetPixelsPerInch(pixelsPerInch_);
        }
    }

    // The driver goes first: it gives back what it set up on the desktop.
    void TearDown() override
    {
        ui_.reset();
        ProgramFixture::TearDown();
    }

    MainWindowDriver& Ui() { return *ui_; }

    // The screen resolution that the program finds as it starts (Xft.dpi), which
    // a test may set before SetUp; Wine takes its own from the prefix's registry.
    int pixelsPerInch_ = kDesignPixelsPerInch;

private:
    std::optional<MainWindowDriver> ui_;
};

} // namespace e2e
