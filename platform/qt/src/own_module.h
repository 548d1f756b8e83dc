#pragma once
// The program's own modules (the chime, the print support) are looked for only where its
// ephemeris is (platform::FindOwnLibrary): beside the executable in the build tree,
// ../lib/sorvanta as installed. Never through the library search path or the current
// directory.

namespace platform::qt {

// dlopen's handle of the module file (for example "libsorvanta_print.so"), loaded now
// with its symbols kept to itself; null when neither folder holds a loadable one. The
// module is never closed: Qt objects it made may live to the end of the run.
void* OpenOwnModule(const char* file);

}  // namespace platform::qt
