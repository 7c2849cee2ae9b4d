// Test controls of the Ivrel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Ivrel_testing); a deliverable never does.
#pragma once
