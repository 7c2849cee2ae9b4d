// Returns a constant and calls nothing, so it links alone.
int PluginValue() { return 2; }
