// velmora-bench: every benchmark of the program links into this one binary;
// each subsystem adds its own .cpp beside this file.
