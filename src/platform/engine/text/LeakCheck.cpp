// Fontconfig loses track of some of the patterns it builds while matching fonts, and keeps the
// fonts it scanned until the process ends. The leak checker of sanitised builds is told to look
// past memory that fontconfig allocated, so that it keeps reporting the game's own leaks.

#if defined(__SANITIZE_ADDRESS__)
extern "C" const char* __lsan_default_suppressions();
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
#endif
