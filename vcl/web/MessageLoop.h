// The program's side of the page's events: each one taken in the wait and
// handed to its control, then where the focus went.
#pragma once

// Waits for the page's next event and handles it under the dispatch guard.
void WaitForPageEvent();
