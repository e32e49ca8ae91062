// A library whose loading ends the process with status 1, as a library built with the sanitizer
// does in a host built without it: a host that loads it never gets back.
#include <unistd.h>

namespace {

__attribute__((constructor)) void endTheProcess() { _exit(1); }

}  // namespace
