// Test controls of the win stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target win_testing); a deliverable never does.
#pragma once
