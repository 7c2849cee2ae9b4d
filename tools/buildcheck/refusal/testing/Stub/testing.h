/*
 * Declares StubControl for controls.cpp; the definition in stub.cpp must match.
 */
#pragma once

int StubControl();
