/*
 * Defines the interface's constructor and virtual destructor, both with default behaviour.
 */
#include "Delvar/delvar.h"

CDelvar::CDelvar() = default;
CDelvar::~CDelvar() = default;
