// What a fork leaves to the child: handlers run around fork() on POSIX
// (pthread_atfork), so that state kept for threads the child does not have
// can be set right; nothing on Windows, which has no fork.
#pragma once

// avant before the fork, in the forking thread; parent after it in the
// parent, enfant after it in the child (its only thread).
void SurveillerFourche(void (*avant)(), void (*parent)(), void (*enfant)());
