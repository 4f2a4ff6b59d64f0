// Times one action of the program as the harness's connection sees it: the
// program's beep, and its main window's paint that follows the beep (XDamage).
#pragma once

#include "tests/e2e/harness/Desktop.h"

#include <X11/extensions/Xdamage.h>

#include <memory>
#include <optional>

class PaintWatch {
public:
    // Watches window's damage through the desktop's own connection, so that the
    // bell and the damage arrive in one stream, in the order the program sent them.
    // Throws std::runtime_error without the DAMAGE extension.
    PaintWatch(e2e::Desktop& desktop, Window window);
    ~PaintWatch();
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;

    // From now on: forgets what it saw, and counts from the next beep.
    void Start();
    // Whether a beep has come and, after it, some paint of the window.
    bool PaintedAfterBeep() const;
    // Milliseconds from Start to the first beep, and to the last paint seen after it.
    double BeepMs() const;
    double LastPaintMs() const;

private:
    struct Marks {
        e2e::Clock::time_point start;
        int bellsBefore = 0;
        std::optional<e2e::Clock::time_point> beep;
        std::optional<e2e::Clock::time_point> lastPaint;
    };

    e2e::Desktop& desktop_;
    Damage damage_ = 0;
    // Shared with the connection's listener, which outlives this object.
    std::shared_ptr<Marks> marks_ = std::make_shared<Marks>();
};
