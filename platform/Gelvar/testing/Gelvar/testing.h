// Test controls of the Gelvar stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Gelvar_testing); a deliverable never does.
#pragma once
