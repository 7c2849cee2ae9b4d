// Symbol visibility. Everything is built hidden; a declaration that another
// library calls carries one of these.
#pragma once

// Declarations of the stand-in platform libraries.
#define PLATFORM_API __attribute__((visibility("default")))
// The exports of a deliverable: exactly those its interface lists.
#define SUITE_EXPORT __attribute__((visibility("default")))
