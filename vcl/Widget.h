// The FLTK widget behind a control's peer, for the class library's .cpp files
// only: no public header includes this one, and it names no FLTK header itself.
#pragma once

class Fl_Widget;
class TControlPeer;

// Every peer is also an FLTK widget (each control's .cpp derives it from both).
Fl_Widget* WidgetOf(TControlPeer* peer);
