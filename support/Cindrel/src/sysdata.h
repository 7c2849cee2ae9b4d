// The record database of the current part system.
#pragma once

// Its handle; NULL when the application, the system data or the database
// is missing.
void* CurrentSystemDatabase();
