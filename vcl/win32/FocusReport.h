// The forms' view of the system's focus: which window is active and which
// control of it has the keyboard focus, told after every message of the loop.
#pragma once

void ReportFocus();
