// The accessibility module's host in the FLTK back end: the module opened,
// once the first window has painted, where a screen reader can be there; and
// the loop's wait, which watches the module's descriptors with FLTK's own.
#pragma once

// A window painted for the first time; the module is looked for soon after,
// so that start-up never waits on it.
void NoteFirstPaint();

// FLTK's wait: until an event or the module's work comes, or the module's
// next timeout. With no module, just FLTK's.
void WaitForEvents();
