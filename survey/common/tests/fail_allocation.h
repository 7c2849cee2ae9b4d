// Allocation failure on demand for the survey libraries' tests. The libraries
// allocate through the test program's operator new, which
// fail_allocation.cpp replaces (every form, so that all pair up): it is
// compiled into a test program (target SurveyFailAllocation), never into a
// library.
#pragma once

namespace survey_test {

// The allocation after `count` more succeed fails once (operator new throws
// std::bad_alloc, the nothrow forms give NULL); -1: none fails.
void FailAllocationAfter(long count);

// Whether the failure asked for by the last FailAllocationAfter has happened.
bool AllocationFailed();

// Runs `call` with its first allocation failing, then its second, and so on,
// calling `failed` with the result of each run that met a failure, until a
// run meets none; returns that run's result.
template <class Call, class Failed>
int UntilItSucceeds(Call call, Failed failed) {
  for (long allowed = 0;; ++allowed) {
    FailAllocationAfter(allowed);
    int result = call();
    bool met = AllocationFailed();
    FailAllocationAfter(-1);
    if (!met) return result;
    failed(result);
  }
}

}  // namespace survey_test
