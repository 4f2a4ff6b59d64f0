// Every rectangle the program draws into the window is reported (raw rectangles),
// so the last one seen after a round trip with the program ends its paint.
#include "bench/paste/PaintWatch.h"

#include <chrono>
#include <stdexcept>

namespace {

double MillisecondsBetween(e2e::Clock::time_point from, e2e::Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
}

} // namespace

PaintWatch::PaintWatch(e2e::Desktop& desktop, Window window) : desktop_(desktop)
{
    Display* display = desktop_.X().Dpy();
    int damageEventBase = 0;
    int errorBase = 0;
    if (!XDamageQueryExtension(display, &damageEventBase, &errorBase)) {
        throw std::runtime_error("the X server has no DAMAGE extension");
    }
    damage_ = XDamageCreate(display, window, XDamageReportRawRectangles);
    // The bell counter listened first, so at each event its count already includes it.
    desktop_.X().AddListener([marks = marks_, &bells = desktop_.Bells(), damageEventBase, window](const XEvent& event) {
        const auto now = e2e::Clock::now();
        if (!marks->beep && bells.Count() > marks->bellsBefore) {
            marks->beep = now;
        }
        if (marks->beep && event.type == damageEventBase + XDamageNotify &&
            reinterpret_cast<const XDamageNotifyEvent&>(event).drawable == window) {
            marks->lastPaint = now;
        }
    });
    XSync(display, False);
}

PaintWatch::~PaintWatch()
{
    XDamageDestroy(desktop_.X().Dpy(), damage_);
    XFlush(desktop_.X().Dpy());
}

void PaintWatch::Start()
{
    desktop_.X().Pump();
    *marks_ = Marks{e2e::Clock::now(), desktop_.Bells().Count(), std::nullopt, std::nullopt};
}

bool PaintWatch::PaintedAfterBeep() const
{
    return marks_->lastPaint.has_value();
}

double PaintWatch::BeepMs() const
{
    return marks_->beep ? MillisecondsBetween(marks_->start, *marks_->beep) : 0;
}

double PaintWatch::LastPaintMs() const
{
    return marks_->lastPaint ? MillisecondsBetween(marks_->start, *marks_->lastPaint) : 0;
}
