// A shared library that loads but offers no component entry points.
extern "C" int plainLibraryAnswer() { return 42; }
