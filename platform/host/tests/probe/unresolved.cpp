// A library that the dynamic loader refuses: it calls a function no library
// defines, and plug-ins are bound at load.
extern "C" int HostProbeNowhere();

extern "C" __attribute__((visibility("default"))) int HostProbeCallsNowhere() { return HostProbeNowhere(); }
