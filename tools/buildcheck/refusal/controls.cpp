/*
 * Returns StubControl's value; linking it needs the definition in stub.cpp.
 */
#include "Stub/testing.h"

int UsesControls() { return StubControl(); }
