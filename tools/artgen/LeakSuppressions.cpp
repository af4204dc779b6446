// Read by LeakSanitizer when artgen is built with it (./test --sanitize); in other builds nothing
// calls it. Pango keeps a font map per drawing thread, with the fontconfig patterns it matched,
// until the process ends, and offers no way to drop the maps of other threads. These suppressions
// live in artgen alone so that the game's own fontconfig set-up is still checked.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpangoft2-1.0.so\n"
           "leak:libfontconfig.so\n";
}
