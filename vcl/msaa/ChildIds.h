// The child ids that the bridge's events name: one for each model object told
// of, so that a reader finds the object again from its form's client object.
#pragma once

// The ids are negative and never given twice, as a form's own children are
// named by their place from 1 and an object that went must not be mistaken for
// one that came later. None is given before the first event.

class TAccessible;

// object's id, given on first use.
long ChildIdOf(TAccessible& object);
// The object that id was given to, or null.
TAccessible* ObjectOfChildId(long id);
// object is going: its id names nothing from now on. The id it had, or 0 for none.
long ForgetChildId(TAccessible& object);
