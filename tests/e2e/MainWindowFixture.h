// A test on a fresh desktop of its own with the program running on it, and a
// driver for the program's main window.
#pragma once

// GoogleTest first: the X headers' macros None and Bool would break its names.
#include <gtest/gtest.h>

#include "tests/e2e/MainWindowDriver.h"
#include "tests/e2e/harness/ProgramFixture.h"
#include "tests/e2e/harness/ScreenResolution.h"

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

    void PrepareDesktop() override
    {
        if (pixelsPerInch_ != kDesignPixelsPerInch) {
            resolution_.emplace(Session(), pixelsPerInch_);
        }
    }
    void RestoreDesktop() override
    {
        if (resolution_) {
            resolution_->Restore();
        }
    }

    // The driver goes first: it gives back what it set up on the desktop.
    void TearDown() override
    {
        ui_.reset();
        ProgramFixture::TearDown();
    }

    MainWindowDriver& Ui() { return *ui_; }
    XClient& X() { return Screen().X(); }
    Window Main() { return Program().MainWindow(); }

    // The screen resolution that the program finds as it starts (Xft.dpi, or
    // LogPixels in the Wine prefix), which a test may set before SetUp.
    int pixelsPerInch_ = kDesignPixelsPerInch;

private:
    std::optional<ScreenResolution> resolution_;
    std::optional<MainWindowDriver> ui_;
};

} // namespace e2e
