// Test controls of the Pendrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Pendrel_testing); a deliverable never does.
#pragma once
