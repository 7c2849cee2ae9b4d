// Defines the StubControl that controls.cpp calls; it returns a constant.
int StubControl() { return 1; }
