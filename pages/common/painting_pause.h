#pragma once
// A fixed pause a page's action makes between two of its steps (the device
// is given time to settle), spent the way a wait for an exchange is: the
// window paints and its timers run, while the user's clicks and keys wait
// until the pause is over. Never a sleep of the GUI thread. The time is
// scaled as the module's own waits are (os::Scaled); the pause ends early
// when the program is told to end.
//
//   PausePainting(500);  // half a second after the priority's write

void PausePainting(int milliseconds);
