// Test controls of the Bormel stand-in: scripting, failure on demand, reset and
// records. Only the headless host, tests, benchmarks, fuzzers and demos
// include this header (target Bormel_testing); a deliverable never does.
#pragma once
